// SPDX-License-Identifier: GPL-3.0-or-later
// The writing of a family document: the keys the tree's reader takes, in its
// reading order, so that what is written reads back as the same tree.
#include "DocumentSchool.h"
#include "HeldKeys.h"
#include "JsonWriter.h"
#include "harzel/FamilyDocument.h"
#include "harzel/LawQuestions.h"

#include <string_view>
#include <utility>

namespace harzel::statute {
namespace {

std::string_view sexKey(Sex sex) {
    return sex == Sex::male ? "male" : "female";
}

std::string_view statusKey(HeirStatus status) {
    return status == HeirStatus::unworthy ? "unworthy" : "disinherited";
}

std::string dateText(const DeathDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

void writeTree(JsonWriter& out, const FamilyTree& tree);

void writeOptionalText(JsonWriter& out, std::string_view key, const std::string& value) {
    if (!value.empty()) {
        out.key(key);
        out.string(value);
    }
}

void writeCommon(JsonWriter& out, const std::string& id, const std::string& name, Sex sex) {
    writeOptionalText(out, "id", id);
    writeOptionalText(out, "name", name);
    if (sex != Sex::unknown) {
        out.key("sex");
        out.string(sexKey(sex));
    }
}

void writeStatus(JsonWriter& out, HeirStatus status) {
    if (status != HeirStatus::none) {
        out.key("status");
        out.string(statusKey(status));
    }
}

void writeLaterDeath(JsonWriter& out, const std::vector<FamilyTree>& laterDeath) {
    if (!laterDeath.empty()) {
        out.key("laterDeath");
        writeTree(out, laterDeath.front());
    }
}

void writePersons(JsonWriter& out, std::string_view key, const std::vector<Person>& persons);

// An ancestor's list knows no "adopted": only a child is adopted.
void writePerson(JsonWriter& out, const Person& person, bool ancestor) {
    out.openObject();
    out.key("alive");
    out.boolean(person.alive);
    writeCommon(out, person.id, person.name, person.sex);
    if (person.adopted && !ancestor) {
        out.key("adopted");
        out.boolean(true);
    }
    writeStatus(out, person.status);
    writePersons(out, "children", person.children);
    if (person.outOfWedlock && !ancestor) {
        out.key("outOfWedlock");
        out.boolean(true);
    }
    if (person.paternity != Paternity::unstated && !ancestor) {
        out.key("paternity");
        out.string(paternityKey(person.paternity));
    }
    for (const auto& [key, flag] :
         {std::pair{"unborn", person.unborn && !ancestor}, std::pair{"missing", person.missing}}) {
        if (flag) {
            out.key(key);
            out.boolean(true);
        }
    }
    writeHermaphroditeKeys(out, person.hermaphrodite);
    writeLaterDeath(out, person.laterDeath);
    out.closeObject();
}

void writePersons(JsonWriter& out, std::string_view key, const std::vector<Person>& persons) {
    if (persons.empty()) {
        return;
    }
    out.key(key);
    out.openArray();
    for (const Person& person : persons) {
        writePerson(out, person, false);
    }
    out.closeArray();
}

void writeAncestor(JsonWriter& out, std::string_view key, const std::optional<Person>& person) {
    if (person) {
        out.key(key);
        writePerson(out, *person, true);
    }
}

void writeSpouse(JsonWriter& out, const Spouse& spouse) {
    out.openObject();
    out.key("alive");
    out.boolean(spouse.alive);
    writeCommon(out, spouse.id, spouse.name, spouse.sex);
    writeStatus(out, spouse.status);
    if (spouse.missing) {
        out.key("missing");
        out.boolean(true);
    }
    writeLaterDeath(out, spouse.laterDeath);
    out.closeObject();
}

bool holdsAnyone(const Grandparents& g) {
    return g.paternalGrandfather || g.paternalGrandmother || !g.paternalChildren.empty() ||
           g.maternalGrandfather || g.maternalGrandmother || !g.maternalChildren.empty();
}

void writeTree(JsonWriter& out, const FamilyTree& tree) {
    out.openObject();
    if (tree.deathDate) {
        out.key("deathDate");
        out.string(dateText(*tree.deathDate));
    }
    if (tree.sex != Sex::unknown) {
        out.key("sex");
        out.string(sexKey(tree.sex));
    }
    // The questions the law of the date asks, after the date, as read.
    if (tree.property != PropertyKind::unstated) {
        out.key("property");
        out.string(propertyKindKey(tree.property));
    }
    if (tree.spouseChoice != SpouseChoice::unstated) {
        out.key("spouseChoice");
        out.string(spouseChoiceKey(tree.spouseChoice));
    }
    if (tree.art442) {
        out.key("art442");
        out.boolean(*tree.art442);
    }
    // One spouse is written as an object, as he is usually entered, so that
    // he reads back at the same place: "spouse", not "spouse[0]".
    if (tree.spouses.size() == 1) {
        out.key("spouse");
        writeSpouse(out, tree.spouses.front());
    } else if (!tree.spouses.empty()) {
        out.key("spouse");
        out.openArray();
        for (const Spouse& spouse : tree.spouses) {
            writeSpouse(out, spouse);
        }
        out.closeArray();
    }
    writePersons(out, "children", tree.children);
    writeAncestor(out, "father", tree.father);
    writeAncestor(out, "mother", tree.mother);
    writePersons(out, "siblings", tree.siblings);
    if (const Grandparents& g = tree.grandparents; holdsAnyone(g)) {
        out.key("grandparents");
        out.openObject();
        writeAncestor(out, "paternalGrandfather", g.paternalGrandfather);
        writeAncestor(out, "paternalGrandmother", g.paternalGrandmother);
        writePersons(out, "paternalChildren", g.paternalChildren);
        writeAncestor(out, "maternalGrandfather", g.maternalGrandfather);
        writeAncestor(out, "maternalGrandmother", g.maternalGrandmother);
        writePersons(out, "maternalChildren", g.maternalChildren);
        out.closeObject();
    }
    out.closeObject();
}

void writeOptionalText(JsonWriter& out, std::string_view key,
                       const std::optional<std::string>& value) {
    if (value) {
        out.key(key);
        out.string(*value);
    }
}

} // namespace

std::string familyDocumentJson(const FamilyDocument& document) {
    JsonWriter out;
    out.openObject();
    out.key("harzel");
    out.number(familyDocumentVersion);
    writeOptionalText(out, "deceased", document.deceasedName);
    out.key("family");
    writeTree(out, document.tree);
    writeOptionalText(out, "estate", document.estate);
    writeOptionalText(out, "funeral", document.funeral);
    writeOptionalText(out, "debts", document.debts);
    writeOptionalText(out, "bequest", document.bequest);
    if (document.heirsConsent) {
        out.key("heirsConsent");
        out.boolean(true);
    }
    writeDocumentSchool(out, document.school);
    out.closeObject();
    out.text += '\n';
    return out.text;
}

std::string familyTreeJson(const FamilyTree& tree) {
    JsonWriter out;
    writeTree(out, tree);
    out.text += '\n';
    return out.text;
}

} // namespace harzel::statute
