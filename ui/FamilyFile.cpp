// SPDX-License-Identifier: GPL-3.0-or-later
#include "FamilyFile.h"

#include "harzel/Amounts.h"
#include "harzel/InputFile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <array>
#include <cmath>

using harzel::statute::TreeValue;

namespace {

// Carries a family document between the bytes of a file and the engine's type. Reading goes
// through stages: the bytes are parsed as JSON, copied value by value into a TreeValue, turned
// into a document by the engine, and its amounts are then read on trial. The first stage that
// fails ends the reading with a message that starts with the file's name. Writing makes the whole
// text first and then hands it to saveFile.
TreeValue treeValueOf(const QJsonValue& json) {
    TreeValue value;
    using Kind = TreeValue::Kind;
    switch (json.type()) {
    case QJsonValue::Bool:
        value.kind = Kind::boolean;
        value.boolean = json.toBool();
        break;
    case QJsonValue::Double: {
        // A whole number is written as its digits, as the file has it.
        value.kind = Kind::number;
        const double number = json.toDouble();
        // Below 9.0e15 a whole double is exact and fits a qint64, so 3.0 becomes "3". Other
        // numbers get 17 significant digits, enough to read the same double back: 2.5 stays "2.5",
        // while 0.1 becomes "0.10000000000000001".
        value.text = std::trunc(number) == number && std::fabs(number) < 9.0e15
                         ? QString::number(static_cast<qint64>(number)).toStdString()
                         : QString::number(number, 'g', 17).toStdString();
        break;
    }
    case QJsonValue::String:
        value.kind = Kind::string;
        value.text = json.toString().toStdString();
        break;
    case QJsonValue::Array:
        value.kind = Kind::array;
        for (const QJsonValue& item : json.toArray()) {
            value.items.push_back(treeValueOf(item));
        }
        break;
    case QJsonValue::Object: {
        value.kind = Kind::object;
        const QJsonObject object = json.toObject();
        // QJsonObject keeps its keys sorted, so the members come in key order and not in the order
        // of the file.
        for (auto member = object.begin(); member != object.end(); ++member) {
            value.members.push_back({member.key().toStdString(), treeValueOf(member.value())});
        }
        break;
    }
    // A JSON null ends here and keeps the kind a new TreeValue starts with.
    default:
        break;
    }
    return value;
}

// An amount the file holds must read as the command line reads it.
std::optional<QString> amountProblem(const harzel::statute::FamilyDocument& document) {
    using harzel::statute::FamilyDocument;
    // Pairs each amount with the member that holds it, so one loop checks them all. A further
    // amount needs a row here and a larger array size.
    constexpr std::array<
        std::pair<harzel::AmountField, std::optional<std::string> FamilyDocument::*>, 4>
        amounts = {{{harzel::AmountField::estate, &FamilyDocument::estate},
                    {harzel::AmountField::funeral, &FamilyDocument::funeral},
                    {harzel::AmountField::debts, &FamilyDocument::debts},
                    {harzel::AmountField::bequest, &FamilyDocument::bequest}}};
    for (const auto& [field, member] : amounts) {
        // An amount that was not entered is skipped; of several unreadable ones, the first in the
        // table's order is reported.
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

// Only the file's name is shown, without its folder: '/a/b/aile.harzel' gives "'aile.harzel'
// açılamadı: ", and the caller appends the reason.
QString named(const QString& path) {
    return QLatin1Char('\'') + QFileInfo(path).fileName() + QStringLiteral("' açılamadı: ");
}

} // namespace

std::optional<TreeValue> treeValueOfJson(const QByteArray& text, qsizetype* errorAt) {
    QJsonParseError error{};
    const QJsonDocument json = QJsonDocument::fromJson(text, &error);
    if (json.isNull()) {
        // The position is optional; a caller that needs only success or failure passes nothing.
        if (errorAt != nullptr) {
            *errorAt = error.offset;
        }
        return std::nullopt;
    }
    // A document that is not null holds either an object or an array, so these two cases are
    // enough.
    return treeValueOf(json.isObject() ? QJsonValue(json.object()) : QJsonValue(json.array()));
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
    qsizetype errorAt = 0;
    const std::optional<TreeValue> value =
        treeValueOfJson(QByteArray::fromStdString(std::get<std::string>(read)), &errorAt);
    if (!value) {
        return named(path) +
               QStringLiteral("dosya bozuk, %1. baytta JSON olarak okunamıyor").arg(errorAt + 1);
    }
    auto document = harzel::statute::readFamilyDocument(*value);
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
