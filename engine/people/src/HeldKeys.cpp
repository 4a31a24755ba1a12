// SPDX-License-Identifier: GPL-3.0-or-later
#include "HeldKeys.h"

#include <utility>

namespace harzel::statute {
namespace {

using Kind = TreeValue::Kind;

const TreeValue* memberOf(const TreeValue& object, std::string_view key) {
    for (const TreeMember& member : object.members) {
        if (member.key == key) {
            return &member.value;
        }
    }
    return nullptr;
}

FamilyRefusal badInput(std::string what) {
    return familyRefusal(FamilyFault::badInput, what);
}

} // namespace

std::optional<FamilyRefusal> readHeldKeys(const TreeValue& person, const std::string& where,
                                          PersonRecord& out) {
    for (const auto& [key, field] : {std::pair{"unborn", &PersonRecord::unborn},
                                     std::pair{"missing", &PersonRecord::missing}}) {
        if (const TreeValue* value = memberOf(person, key)) {
            if (value->kind != Kind::boolean) {
                return badInput(where + key + " true ya da false olmalıdır");
            }
            out.*field = value->boolean;
        }
    }
    for (const auto& [key, field] : {std::pair{"event", &PersonRecord::event},
                                     std::pair{"diedAfter", &PersonRecord::diedAfter}}) {
        if (const TreeValue* value = memberOf(person, key)) {
            if (value->kind != Kind::string || value->text.empty()) {
                return badInput(where + key + " boş olmayan bir metin olmalıdır");
            }
            out.*field = value->text;
        }
    }
    if (out.unborn && (out.born || out.died || out.missing)) {
        return badInput(where + "unborn: ana rahmindeki çocuğun doğum ve ölüm tarihi olmaz, "
                                "mefkûd da sayılmaz");
    }
    if (out.missing && out.died) {
        return badInput(where + "missing: mefkûdun ölüm tarihi girilmez");
    }
    if ((!out.event.empty() || !out.diedAfter.empty()) && !out.died) {
        return badInput(where + (out.event.empty() ? "diedAfter" : "event") +
                        " yalnız ölmüş bir kişiye girilir");
    }
    if (out.diedAfter == out.id && !out.id.empty()) {
        return badInput(where + "diedAfter kişinin kendisi olamaz");
    }
    return std::nullopt;
}

std::optional<FamilyRefusal> orderRefusal(const PersonRecord& later, const PersonRecord& earlier) {
    const std::string said =
        personLabel(later.name, later.id) + ": diedAfter " + personLabel(earlier.name, earlier.id);
    if (!earlier.died) {
        return badInput(said + ", ama o ölmüş değil");
    }
    if (earlier.diedAfter == later.id) {
        return badInput(said + ", o da onun ölümünden sonra ölmüş girilmiş");
    }
    if (later.died->known && earlier.died->known && later.died->latest < earlier.died->earliest) {
        return badInput(said + ", ama ölüm tarihi ondan önce");
    }
    return std::nullopt;
}

void writeHeldKeys(JsonWriter& json, const PersonRecord& person) {
    if (person.unborn) {
        json.key("unborn");
        json.boolean(true);
    }
    if (person.missing) {
        json.key("missing");
        json.boolean(true);
    }
    if (!person.event.empty()) {
        json.key("event");
        json.string(person.event);
    }
    if (!person.diedAfter.empty()) {
        json.key("diedAfter");
        json.string(person.diedAfter);
    }
}

} // namespace harzel::statute
