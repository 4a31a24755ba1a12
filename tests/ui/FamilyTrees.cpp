// SPDX-License-Identifier: GPL-3.0-or-later
#include "FamilyTrees.h"

#include "harzel/FamilyReading.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QTest>

namespace {

using harzel::statute::TreeValue;

TreeValue treeValueOf(const QJsonValue& json) {
    TreeValue value;
    using Kind = TreeValue::Kind;
    if (json.isObject()) {
        value.kind = Kind::object;
        const QJsonObject object = json.toObject();
        for (auto member = object.begin(); member != object.end(); ++member) {
            value.members.push_back({member.key().toStdString(), treeValueOf(member.value())});
        }
    } else if (json.isArray()) {
        value.kind = Kind::array;
        for (const QJsonValue& item : json.toArray()) {
            value.items.push_back(treeValueOf(item));
        }
    } else if (json.isBool()) {
        value.kind = Kind::boolean;
        value.boolean = json.toBool();
    } else if (json.isString()) {
        value.kind = Kind::string;
        value.text = json.toString().toStdString();
    } else if (json.isDouble()) {
        value.kind = Kind::number;
        value.text = QString::number(json.toDouble()).toStdString();
    }
    return value;
}

} // namespace

harzel::statute::FamilyTree familyTreeOf(const QByteArray& json) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        QTest::qFail(qPrintable(QStringLiteral("not JSON: ") + error.errorString()), __FILE__,
                     __LINE__);
        return {};
    }
    const auto tree = harzel::statute::readFamilyTree(treeValueOf(document.object()));
    if (!tree) {
        QTest::qFail(tree.refusal().message.c_str(), __FILE__, __LINE__);
        return {};
    }
    return *tree;
}
