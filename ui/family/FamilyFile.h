// SPDX-License-Identifier: GPL-3.0-or-later
// The family window's files (".harzel"): the engine's family document, read
// from the file's JSON text and written back whole or not at all.
#pragma once

#include "SavedFile.h"
#include "harzel/FamilyDocument.h"

#include <QString>
#include <optional>
#include <variant>

inline constexpr const char* familyFileSuffix = "harzel";
// The file dialogs' filter.
inline constexpr const char* familyFileFilter = "Harzel aile dosyası (*.harzel)";

// The document, or the message (without its closing period) that says why
// the file is not opened: it does not read as JSON, the engine refuses it,
// or an amount does not read as the command line reads it. The file is only
// read.
std::variant<harzel::statute::FamilyDocument, QString> readFamilyFile(const QString& path);

// Writes the document through saveFile: a failure leaves the file as it was.
std::optional<SaveProblem> writeFamilyFile(const QString& path,
                                           const harzel::statute::FamilyDocument& document);

// The JSON text as the engine's TreeValue. QJsonDocument keeps only the last
// of a key given twice, so such a file reads as its last value.
std::optional<harzel::statute::TreeValue> treeValueOfJson(const QByteArray& text,
                                                          qsizetype* errorAt = nullptr);
