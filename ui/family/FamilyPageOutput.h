// SPDX-License-Identifier: GPL-3.0-or-later
// The family's page sent to a printer or saved as a PDF file, as the family
// window's "Yazdır..." and "PDF olarak kaydet..." do it: each asks the user
// first, and a page that cannot be printed or saved is reported in a message
// box over the window.
#pragma once

#include "SavedFile.h"
#include "harzel/FamilyComparison.h"
#include "harzel/FamilyTree.h"
#include "harzel/HeldFamily.h"
#include "harzel/People.h"

#include <QString>
#include <optional>

class QWidget;

// With the persons and unions the family was divided from, the page draws
// them (each person once) instead of the deceased's tree.

// Shows the page in a print preview, from which the user prints it on the
// printer he chooses.
void printFamily(QWidget* parent, const harzel::statute::FamilyTree& tree,
                 const harzel::family::FamilyComparison& comparison, const QString& deceased = {},
                 const harzel::statute::PeopleDocument* people = nullptr);

// Writes the page, dated today, as a PDF file whole or not at all; returns
// why it was not saved.
std::optional<SaveProblem> saveFamilyPdf(const QString& path,
                                         const harzel::statute::FamilyTree& tree,
                                         const harzel::family::FamilyComparison& comparison,
                                         const QString& deceased = {},
                                         const harzel::statute::PeopleDocument* people = nullptr);

// Asks where to save the PDF ("aile.pdf" offered) and saves it there; a file
// that cannot be written is reported. Returns the path saved, or an empty
// string when the user cancelled or the file was not saved.
QString saveFamilyPdfAs(QWidget* parent, const harzel::statute::FamilyTree& tree,
                        const harzel::family::FamilyComparison& comparison,
                        const QString& deceased = {},
                        const harzel::statute::PeopleDocument* people = nullptr);

// The same three for a family that waits on an heir not yet known
// (heldFamilyDocument).
void printHeldFamily(QWidget* parent, const harzel::statute::FamilyTree& tree,
                     const harzel::family::HeldFamily& held, const QString& deceased = {},
                     const harzel::statute::PeopleDocument* people = nullptr);
std::optional<SaveProblem>
saveHeldFamilyPdf(const QString& path, const harzel::statute::FamilyTree& tree,
                  const harzel::family::HeldFamily& held, const QString& deceased = {},
                  const harzel::statute::PeopleDocument* people = nullptr);
QString saveHeldFamilyPdfAs(QWidget* parent, const harzel::statute::FamilyTree& tree,
                            const harzel::family::HeldFamily& held, const QString& deceased = {},
                            const harzel::statute::PeopleDocument* people = nullptr);
