// SPDX-License-Identifier: GPL-3.0-or-later
#include "FamilyTrees.h"

#include "FamilyFile.h"
#include "harzel/FamilyReading.h"

#include <QTest>

// Parses the JSON text and has the engine read it. QTest::qFail only records the failure and does
// not leave the function, so an empty tree goes back to the caller.
harzel::statute::FamilyTree familyTreeOf(const QByteArray& json) {
    const std::optional<harzel::statute::TreeValue> value = treeValueOfJson(json);
    if (!value) {
        QTest::qFail("not JSON", __FILE__, __LINE__);
        return {};
    }
    const auto tree = harzel::statute::readFamilyTree(*value);
    if (!tree) {
        QTest::qFail(tree.refusal().message.c_str(), __FILE__, __LINE__);
        return {};
    }
    return *tree;
}
