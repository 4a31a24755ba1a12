// SPDX-License-Identifier: GPL-3.0-or-later
#include "DocumentSchool.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace harzel::statute {
namespace {

// The division's own names of the four schools (School.h), which this
// room, below the division, cannot include.
constexpr std::array<std::string_view, 4> schoolCodes = {"hanafi", "shafii", "maliki", "hanbali"};

const TreeValue* member(const TreeValue& object, std::string_view key) {
    const auto found = std::find_if(object.members.begin(), object.members.end(),
                                    [&](const TreeMember& m) { return m.key == key; });
    return found == object.members.end() ? nullptr : &found->value;
}

} // namespace

std::optional<FamilyRefusal> readDocumentSchool(const TreeValue& object, DocumentSchool& school) {
    if (const TreeValue* code = member(object, "school")) {
        if (code->kind != TreeValue::Kind::string ||
            std::find(schoolCodes.begin(), schoolCodes.end(), code->text) == schoolCodes.end()) {
            return familyRefusal(FamilyFault::badInput,
                                 "school \"hanafi\", \"shafii\", \"maliki\" ya da \"hanbali\" "
                                 "olmalıdır");
        }
        school.code = code->text;
    }
    if (const TreeValue* classical = member(object, "classical")) {
        if (classical->kind != TreeValue::Kind::boolean) {
            return familyRefusal(FamilyFault::badInput, "classical true ya da false olmalıdır");
        }
        school.classical = classical->boolean;
    }
    return std::nullopt;
}

void writeDocumentSchool(JsonWriter& out, const DocumentSchool& school) {
    if (!school.code.empty()) {
        out.key("school");
        out.string(school.code);
    }
    if (school.classical) {
        out.key("classical");
        out.boolean(true);
    }
}

} // namespace harzel::statute
