// SPDX-License-Identifier: GPL-3.0-or-later
#include "FamilyJson.h"

namespace harzel::cli {

using statute::TreeValue;

TreeValue treeValueOf(simdjson::dom::element element) {
    TreeValue value;
    switch (element.type()) {
    case simdjson::dom::element_type::OBJECT:
        value.kind = TreeValue::Kind::object;
        for (const auto [key, item] : simdjson::dom::object(element)) {
            value.members.push_back({std::string(key), treeValueOf(item)});
        }
        break;
    case simdjson::dom::element_type::ARRAY:
        value.kind = TreeValue::Kind::array;
        for (const simdjson::dom::element item : simdjson::dom::array(element)) {
            value.items.push_back(treeValueOf(item));
        }
        break;
    case simdjson::dom::element_type::STRING:
        value.kind = TreeValue::Kind::string;
        value.text = std::string(std::string_view(element));
        break;
    case simdjson::dom::element_type::BOOL:
        value.kind = TreeValue::Kind::boolean;
        value.boolean = bool(element);
        break;
    case simdjson::dom::element_type::NULL_VALUE:
        value.kind = TreeValue::Kind::null;
        break;
    default:
        value.kind = TreeValue::Kind::number;
        value.text = simdjson::minify(element);
        break;
    }
    return value;
}

} // namespace harzel::cli
