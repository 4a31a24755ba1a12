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

// "hermaphrodite": true, with "hermaphroditeView"; the same keys in a tree
// of format 1 (readHermaphroditeKeys).
std::optional<FamilyRefusal> readHermaphrodite(const TreeValue& person, const std::string& where,
                                               PersonRecord& out) {
    std::optional<FamilyRefusal> refusal;
    out.hermaphrodite = readHermaphroditeKeys(person, where, out.sex, refusal);
    if (refusal) {
        return refusal;
    }
    if (out.hermaphrodite != HermaphroditeMark::none && (out.unborn || out.missing)) {
        return badInput(where + "hermaphrodite: hünsâ, ana rahmindeki çocuk ya da mefkûd "
                                "olarak da işaretlenemez");
    }
    return std::nullopt;
}

} // namespace

HermaphroditeMark readHermaphroditeKeys(const TreeValue& person, const std::string& where, Sex sex,
                                        std::optional<FamilyRefusal>& refusal) {
    const TreeValue* flag = memberOf(person, "hermaphrodite");
    const TreeValue* view = memberOf(person, "hermaphroditeView");
    if (flag != nullptr && flag->kind != Kind::boolean) {
        refusal = badInput(where + "hermaphrodite true ya da false olmalıdır");
        return HermaphroditeMark::none;
    }
    const bool marked = flag != nullptr && flag->boolean;
    if (view != nullptr && !marked) {
        refusal = badInput(where + "hermaphroditeView yalnız \"hermaphrodite\": true olan kişiye "
                                   "girilir");
        return HermaphroditeMark::none;
    }
    if (view != nullptr &&
        (view->kind != Kind::string || (view->text != "abuHanifa" && view->text != "companions"))) {
        refusal =
            badInput(where + "hermaphroditeView \"abuHanifa\" ya da \"companions\" olmalıdır");
        return HermaphroditeMark::none;
    }
    if (!marked) {
        return HermaphroditeMark::none;
    }
    if (sex != Sex::unknown) {
        refusal = badInput(where + "hermaphrodite: cinsiyeti belirlenemeyen kişiye sex girilmez");
        return HermaphroditeMark::none;
    }
    return view != nullptr && view->text == "companions" ? HermaphroditeMark::companions
                                                         : HermaphroditeMark::abuHanifa;
}

void writeHermaphroditeKeys(JsonWriter& json, HermaphroditeMark mark) {
    if (mark == HermaphroditeMark::none) {
        return;
    }
    json.key("hermaphrodite");
    json.boolean(true);
    if (mark == HermaphroditeMark::companions) {
        json.key("hermaphroditeView");
        json.string("companions");
    }
}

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
    if (auto refusal = readHermaphrodite(person, where, out)) {
        return refusal;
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
    writeHermaphroditeKeys(json, person.hermaphrodite);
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
