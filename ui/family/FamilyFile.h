// SPDX-License-Identifier: GPL-3.0-or-later
// The family window's files (".harzel"): the engine's family document, read
// from the file's JSON text (a document of persons, or a tree of the first
// format) and written back whole or not at all.
#pragma once

#include "SavedFile.h"
#include "harzel/FamilyDocument.h"

#include <QString>
#include <cstddef>
#include <optional>
#include <string>
#include <variant>

inline constexpr const char* familyFileSuffix = "harzel";
// The file dialogs' filter.
inline constexpr const char* familyFileFilter = "Harzel aile dosyası (*.harzel)";

// The bytes of a file the user chose (a family, a GEDCOM export), or the
// message, without its closing period, that says why it is not read: it is
// no regular file, it is above `limit` (harzel/InputFile.h) or it cannot be
// read.
std::variant<std::string, QString> readUserFile(const QString& path, std::size_t limit);

// The document, or the message (without its closing period) that says why
// the file is not opened: it does not read as JSON, the engine refuses it,
// or an amount does not read as the command line reads it. The file is only
// read.
std::variant<harzel::statute::FamilyDocument, QString> readFamilyFile(const QString& path);

// Writes the document through saveFile: a failure leaves the file as it was.
// A file saveCaution warns about is replaced only as `allowed` says.
std::optional<SaveProblem> writeFamilyFile(const QString& path,
                                           const harzel::statute::FamilyDocument& document,
                                           const SaveCaution& allowed = {});

// Writes the document of persons (format 2) the same way.
std::optional<SaveProblem> writePeopleFile(const QString& path,
                                           const harzel::statute::PeopleDocument& document,
                                           const SaveCaution& allowed = {});

// The JSON text as the engine's TreeValue, read by harzel/FamilyText.h as
// the command line reads it; nothing when it is not JSON.
std::optional<harzel::statute::TreeValue> treeValueOfJson(const QByteArray& text);
