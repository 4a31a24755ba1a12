// SPDX-License-Identifier: GPL-3.0-or-later
#include "TreeJson.h"

#include <gtest/gtest.h>

namespace harzel::statute::test {

// Copies parsed JSON recursively into the TreeValue form that readFamilyTree takes, then reads it
// into a tree and, for divisionOf, divides it. Malformed JSON text makes the parser throw; a
// well-formed tree that breaks a rule comes back as a refusal.
TreeValue treeValueOf(const nlohmann::ordered_json& json) {
    TreeValue value;
    using Kind = TreeValue::Kind;
    if (json.is_object()) {
        value.kind = Kind::object;
        for (const auto& [key, item] : json.items()) {
            value.members.push_back({key, treeValueOf(item)});
        }
    } else if (json.is_array()) {
        value.kind = Kind::array;
        for (const auto& item : json) {
            value.items.push_back(treeValueOf(item));
        }
    } else if (json.is_boolean()) {
        value.kind = Kind::boolean;
        value.boolean = json.get<bool>();
    } else if (json.is_string()) {
        value.kind = Kind::string;
        value.text = json.get<std::string>();
    } else if (json.is_number()) {
        value.kind = Kind::number;
        // A number is carried as text, leaving its interpretation to the reader of the tree.
        value.text = json.dump();
    }
    // A JSON null matches no branch and comes back as a newly made value.
    return value;
}

FamilyTree treeOf(std::string_view json) {
    const Refusable<FamilyTree> tree =
        readFamilyTree(treeValueOf(nlohmann::ordered_json::parse(json)));
    if (!tree) {
        // Marks the test as failed without stopping it, so an empty tree is returned.
        ADD_FAILURE() << "refused: " << tree.refusal().message;
        return {};
    }
    return tree.value();
}

Refusable<StatutoryDivision> divisionOf(std::string_view json) {
    const Refusable<FamilyTree> tree =
        readFamilyTree(treeValueOf(nlohmann::ordered_json::parse(json)));
    if (!tree) {
        return tree.refusal();
    }
    return divideByStatute(*tree);
}

} // namespace harzel::statute::test
