// SPDX-License-Identifier: GPL-3.0-or-later
#include "FamilyTreeJson.h"

#include "JsonText.h"

namespace harzel::cli {
namespace {

using statute::Person;
using statute::Sex;

// "0007" for 7 in four digits.
void appendDigits(std::string& out, int value, std::size_t width) {
    const std::string digits = std::to_string(value);
    // Pads with zeros on the left: 7 in four digits gets 4 - 1 = 3 of them. The comparison comes
    // first because the sizes are unsigned, and a number longer than the width would otherwise
    // wrap to a huge count; such a number is written whole.
    out.append(digits.size() < width ? width - digits.size() : 0, '0');
    out += digits;
}

// Each object being written has its own flag, true until its first key. The comma depends on it,
// so every key of an object must come through here with that object's flag.
void appendKey(std::string& out, bool& first, std::string_view key) {
    if (!first) {
        out += ',';
    }
    first = false;
    appendJsonCode(out, key);
    out += ':';
}

// An empty text leaves out the whole member. The test comes before the key, as a key without a
// value would break the JSON.
void appendText(std::string& out, bool& first, std::string_view key, std::string_view text) {
    if (text.empty()) {
        return;
    }
    appendKey(out, first, key);
    out += '"';
    appendUserText(out, text);
    out += '"';
}

void appendSex(std::string& out, bool& first, Sex sex) {
    // An unknown sex is left out rather than written as a value.
    if (sex != Sex::unknown) {
        appendKey(out, first, "sex");
        appendJsonCode(out, sex == Sex::male ? "male" : "female");
    }
}

// Declared ahead because a person holds a list of persons: appendPersons and appendPerson call
// each other, down to persons without children.
void appendPerson(std::string& out, const Person& person);

void appendPersons(std::string& out, const std::vector<Person>& persons) {
    out += '[';
    for (std::size_t i = 0; i < persons.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        appendPerson(out, persons[i]);
    }
    out += ']';
}

void appendPerson(std::string& out, const Person& person) {
    bool first = true;
    out += '{';
    // Whether the person is alive is written in every case, so even a person with nothing else
    // known gives a proper object. The members after it appear only when they say something;
    // adopted, for one, is written only when true.
    appendKey(out, first, "alive");
    out += person.alive ? "true" : "false";
    appendText(out, first, "id", person.id);
    appendText(out, first, "name", person.name);
    appendSex(out, first, person.sex);
    if (person.adopted) {
        appendKey(out, first, "adopted");
        out += "true";
    }
    if (!person.children.empty()) {
        appendKey(out, first, "children");
        appendPersons(out, person.children);
    }
    out += '}';
}

void appendOptional(std::string& out, bool& first, std::string_view key,
                    const std::optional<Person>& person) {
    // An absent person writes nothing and leaves the flag alone, so the next member still gets its
    // comma right. appendList treats an empty list the same way.
    if (person) {
        appendKey(out, first, key);
        appendPerson(out, *person);
    }
}

void appendList(std::string& out, bool& first, std::string_view key,
                const std::vector<Person>& persons) {
    if (!persons.empty()) {
        appendKey(out, first, key);
        appendPersons(out, persons);
    }
}

void appendSpouses(std::string& out, bool& first, const std::vector<statute::Spouse>& spouses) {
    if (spouses.empty()) {
        return;
    }
    // The key is singular but its value is an array, even for one spouse.
    appendKey(out, first, "spouse");
    out += '[';
    for (std::size_t i = 0; i < spouses.size(); ++i) {
        // A fresh flag for each spouse's object; using the outer one would put a comma before the
        // first field.
        bool firstField = true;
        out += i > 0 ? ",{" : "{";
        appendKey(out, firstField, "alive");
        out += spouses[i].alive ? "true" : "false";
        appendText(out, firstField, "id", spouses[i].id);
        appendText(out, firstField, "name", spouses[i].name);
        appendSex(out, firstField, spouses[i].sex);
        out += '}';
    }
    out += ']';
}

} // namespace

// Writes the members in a fixed order and leaves out what is not given, so a tree with nothing in
// it becomes {}.
void appendFamilyTreeJson(std::string& out, const statute::FamilyTree& tree) {
    bool first = true;
    out += '{';
    if (tree.deathDate) {
        appendKey(out, first, "deathDate");
        out += '"';
        // The parts are padded to a fixed width: year 2024, month 3 and day 7 give "2024-03-07".
        appendDigits(out, tree.deathDate->year, 4);
        out += '-';
        appendDigits(out, tree.deathDate->month, 2);
        out += '-';
        appendDigits(out, tree.deathDate->day, 2);
        out += '"';
    }
    appendSex(out, first, tree.sex);
    appendSpouses(out, first, tree.spouses);
    appendList(out, first, "children", tree.children);
    appendOptional(out, first, "father", tree.father);
    appendOptional(out, first, "mother", tree.mother);
    appendList(out, first, "siblings", tree.siblings);
    const statute::Grandparents& grandparents = tree.grandparents;
    // The grandparents are written to a string of their own first, since only afterwards is it
    // known whether there is any member. If it stays empty, the key is left out instead of holding
    // an empty object. The separate flag keeps the commas of the inner object apart from those of
    // the tree.
    std::string inner;
    bool firstInner = true;
    appendOptional(inner, firstInner, "paternalGrandfather", grandparents.paternalGrandfather);
    appendOptional(inner, firstInner, "paternalGrandmother", grandparents.paternalGrandmother);
    appendList(inner, firstInner, "paternalChildren", grandparents.paternalChildren);
    appendOptional(inner, firstInner, "maternalGrandfather", grandparents.maternalGrandfather);
    appendOptional(inner, firstInner, "maternalGrandmother", grandparents.maternalGrandmother);
    appendList(inner, firstInner, "maternalChildren", grandparents.maternalChildren);
    if (!inner.empty()) {
        appendKey(out, first, "grandparents");
        out += '{' + inner + '}';
    }
    out += '}';
}

} // namespace harzel::cli
