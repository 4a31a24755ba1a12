// SPDX-License-Identifier: GPL-3.0-or-later
#include "FamilyFile.h"

#include "harzel/Amounts.h"
#include "harzel/FamilyText.h"
#include "harzel/InputFile.h"

#include <QFile>
#include <QFileInfo>
#include <array>

using harzel::statute::TreeValue;

namespace {

// An amount the file holds must read as the command line reads it.
std::optional<QString> amountProblem(const harzel::statute::FamilyDocument& document) {
    using harzel::statute::FamilyDocument;
    constexpr std::array<
        std::pair<harzel::AmountField, std::optional<std::string> FamilyDocument::*>, 4>
        amounts = {{{harzel::AmountField::estate, &FamilyDocument::estate},
                    {harzel::AmountField::funeral, &FamilyDocument::funeral},
                    {harzel::AmountField::debts, &FamilyDocument::debts},
                    {harzel::AmountField::bequest, &FamilyDocument::bequest}}};
    for (const auto& [field, member] : amounts) {
        if (const auto& amount = document.*member) {
            const harzel::AmountReading reading =
                harzel::readAmount(*amount, harzel::AmountNotation::plain);
            if (!reading.ok()) {
                return QString::fromStdString(
                    harzel::amountRefusal(field, reading.problem, *amount));
            }
        }
    }
    return std::nullopt;
}

QString named(const QString& path) {
    return QLatin1Char('\'') + QFileInfo(path).fileName() + QStringLiteral("' açılamadı: ");
}

} // namespace

std::optional<TreeValue> treeValueOfJson(const QByteArray& text) {
    auto value = harzel::readTreeValue(
        std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    if (!value) {
        return std::nullopt;
    }
    return std::move(value.value());
}

std::variant<std::string, QString> readUserFile(const QString& path, std::size_t limit) {
    harzel::InputFileText read =
        harzel::readInputFile(QFile::encodeName(path).toStdString(), limit);
    if (!read.ok()) {
        return named(path) + QString::fromStdString(read.fault);
    }
    return std::move(read.text);
}

std::variant<harzel::statute::FamilyDocument, QString> readFamilyFile(const QString& path) {
    auto read = readUserFile(path, harzel::familyFileLimit);
    if (auto* problem = std::get_if<QString>(&read)) {
        return *problem;
    }
    // As the command line reads --family: the same file is taken or refused
    // by both, with the same words.
    const auto value = harzel::readTreeValue(std::get<std::string>(read));
    if (!value) {
        return named(path) + QString::fromStdString(value.refusal().message);
    }
    auto document = harzel::statute::readFamilyDocument(value.value());
    if (!document) {
        return named(path) + QString::fromStdString(document.refusal().message);
    }
    if (const auto problem = amountProblem(document.value())) {
        return named(path) + *problem;
    }
    return std::move(document.value());
}

std::optional<SaveProblem> writeFamilyFile(const QString& path,
                                           const harzel::statute::FamilyDocument& document,
                                           const SaveCaution& allowed) {
    const QByteArray text = QByteArray::fromStdString(familyDocumentJson(document));
    return saveFile(
        path, [&](QIODevice& file) { return file.write(text) == text.size(); }, allowed);
}

std::optional<SaveProblem> writePeopleFile(const QString& path,
                                           const harzel::statute::PeopleDocument& document,
                                           const SaveCaution& allowed) {
    const QByteArray text = QByteArray::fromStdString(peopleDocumentJson(document));
    return saveFile(
        path, [&](QIODevice& file) { return file.write(text) == text.size(); }, allowed);
}
