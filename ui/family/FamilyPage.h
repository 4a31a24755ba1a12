// SPDX-License-Identifier: GPL-3.0-or-later
// The page of a family divided by both laws, one document for the printer
// and for a PDF file: the deceased's name and date of death, the tree drawn,
// the Hanafi table and the Civil Code's table, the two compared, the estate
// when one was divided, the explanations with their sources, and the division
// by consent with a line for each heir's signature.
#pragma once

#include "harzel/FamilyComparison.h"
#include "harzel/FamilyTree.h"
#include "harzel/HeldFamily.h"
#include "harzel/People.h"

#include <QString>
#include <memory>

class QDate;
class QTextDocument;

inline constexpr const char* familyPageTitle = "Harzel Hesâbı — Aile";

// The page as a rich-text document, dated date; deceased names the deceased
// (left as a line to write on when empty). With the persons and unions the
// family was divided from, its drawing is theirs, each person once.
// How much larger than on the screen the tree is printed: its smallest
// letters, 9 px of the drawing, come to 8 pt (9 × 0.75 × 32/27 = 8).
inline constexpr double familyTreePrintScale = 32.0 / 27.0;

std::unique_ptr<QTextDocument>
familyDocument(const harzel::statute::FamilyTree& tree,
               const harzel::family::FamilyComparison& comparison, const QString& deceased,
               const QDate& date, const harzel::statute::PeopleDocument* people = nullptr);

// The page of a family that waits on an heir not yet known: what is paid
// now and what is kept back and why, each outcome by both laws, the Civil
// Code's side and the rules with their sources, as the window shows them
// (heldFamilyHtml); with the persons, their drawing.
std::unique_ptr<QTextDocument>
heldFamilyDocument(const harzel::statute::FamilyTree& tree, const harzel::family::HeldFamily& held,
                   const QString& deceased, const QDate& date,
                   const harzel::statute::PeopleDocument* people = nullptr);
