// SPDX-License-Identifier: GPL-3.0-or-later
// The writing of a document of persons: the keys its reader takes, a field
// left out where it holds nothing, so that it reads back as the same
// document.
#include "DocumentSchool.h"
#include "HeldKeys.h"
#include "JsonWriter.h"
#include "harzel/LawQuestions.h"
#include "harzel/People.h"

namespace harzel::statute {
namespace {

void dateField(JsonWriter& json, std::string_view key, const std::optional<FamilyDate>& date) {
    if (!date) {
        return;
    }
    json.key(key);
    if (date->known) {
        json.string(date->text);
    } else {
        json.boolean(true);
    }
}

void idList(JsonWriter& json, std::string_view key, const std::vector<std::string>& ids) {
    if (ids.empty()) {
        return;
    }
    json.key(key);
    json.openArray();
    for (const std::string& id : ids) {
        json.string(id);
    }
    json.closeArray();
}

void person(JsonWriter& json, const PersonRecord& p) {
    json.openObject();
    json.key("id");
    json.string(p.id);
    if (!p.name.empty()) {
        json.key("name");
        json.string(p.name);
    }
    if (p.sex != Sex::unknown) {
        json.key("sex");
        json.string(p.sex == Sex::male ? "male" : "female");
    }
    dateField(json, "born", p.born);
    dateField(json, "died", p.died);
    idList(json, "unworthyOf", p.unworthyOf);
    idList(json, "disinheritedBy", p.disinheritedBy);
    if (p.property != PropertyKind::unstated) {
        json.key("property");
        json.string(propertyKindKey(p.property));
    }
    if (p.spouseChoice != SpouseChoice::unstated) {
        json.key("spouseChoice");
        json.string(spouseChoiceKey(p.spouseChoice));
    }
    if (p.art442) {
        json.key("art442");
        json.boolean(*p.art442);
    }
    writeHeldKeys(json, p);
    json.closeObject();
}

void familyUnion(JsonWriter& json, const FamilyUnion& u) {
    json.openObject();
    idList(json, "partners", u.partners);
    if (!u.children.empty()) {
        json.key("children");
        json.openArray();
        for (const UnionChild& child : u.children) {
            if (child.adopted || child.outOfWedlock || child.paternity != Paternity::unstated) {
                json.openObject();
                json.key("id");
                json.string(child.id);
                if (child.adopted) {
                    json.key("adopted");
                    json.boolean(true);
                }
                if (child.outOfWedlock) {
                    json.key("outOfWedlock");
                    json.boolean(true);
                }
                if (child.paternity != Paternity::unstated) {
                    json.key("paternity");
                    json.string(paternityKey(child.paternity));
                }
                json.closeObject();
            } else {
                json.string(child.id);
            }
        }
        json.closeArray();
    }
    dateField(json, "married", u.married);
    dateField(json, "divorced", u.divorced);
    json.closeObject();
}

} // namespace

std::string peopleDocumentJson(const PeopleDocument& document) {
    JsonWriter json;
    json.openObject();
    json.key("harzel");
    json.number(peopleDocumentVersion);
    json.key("deceased");
    json.string(document.deceased);
    dateField(json, "divided", document.divided);
    json.key("persons");
    json.openArray();
    for (const PersonRecord& p : document.people.persons) {
        person(json, p);
    }
    json.closeArray();
    json.key("unions");
    json.openArray();
    for (const FamilyUnion& u : document.people.unions) {
        familyUnion(json, u);
    }
    json.closeArray();
    const std::pair<std::string_view, const std::optional<std::string>*> amounts[] = {
        {"estate", &document.estate},
        {"funeral", &document.funeral},
        {"debts", &document.debts},
        {"bequest", &document.bequest}};
    for (const auto& [key, amount] : amounts) {
        if (*amount) {
            json.key(key);
            json.string(**amount);
        }
    }
    json.key("heirsConsent");
    json.boolean(document.heirsConsent);
    writeDocumentSchool(json, document.school);
    json.closeObject();
    json.text += '\n';
    return std::move(json.text);
}

} // namespace harzel::statute
