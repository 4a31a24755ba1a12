// SPDX-License-Identifier: GPL-3.0-or-later
// The reading of a family document. The version comes first: a file of a
// newer program may hold what this one does not know, so it is refused as
// newer before any of its fields could be called unknown.
#include "harzel/FamilyDocument.h"
#include "harzel/FamilyReading.h"
#include "harzel/People.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace harzel::statute {
namespace {

using Kind = TreeValue::Kind;

constexpr std::array<std::string_view, 10> documentKeys = {
    "harzel", "deceased", "family",       "estate", "funeral",
    "debts",  "bequest",  "heirsConsent", "school", "classical"};

struct AmountKey {
    std::string_view key;
    std::optional<std::string> FamilyDocument::*field;
};

constexpr std::array<AmountKey, 4> amountKeys = {{{"estate", &FamilyDocument::estate},
                                                  {"funeral", &FamilyDocument::funeral},
                                                  {"debts", &FamilyDocument::debts},
                                                  {"bequest", &FamilyDocument::bequest}}};

FamilyRefusal badInput(std::string_view what) {
    return familyRefusal(FamilyFault::badInput, what);
}

const TreeValue* member(const TreeValue& object, std::string_view key) {
    const auto found = std::find_if(object.members.begin(), object.members.end(),
                                    [&](const TreeMember& m) { return m.key == key; });
    return found == object.members.end() ? nullptr : &found->value;
}

// The version as written: digits only, compared without overflow by length.
std::optional<FamilyRefusal> versionRefusal(const TreeValue* version) {
    const bool digits = version != nullptr && version->kind == Kind::number &&
                        !version->text.empty() &&
                        std::all_of(version->text.begin(), version->text.end(),
                                    [](char c) { return c >= '0' && c <= '9'; });
    if (!digits || version->text == "0") {
        return badInput("harzel, dosyanın biçim numarası, pozitif bir tam sayı olmalıdır");
    }
    const std::string ours = std::to_string(peopleDocumentVersion);
    const std::string& theirs = version->text;
    if (theirs.size() > ours.size() || (theirs.size() == ours.size() && theirs > ours)) {
        return FamilyRefusal{FamilyFault::badInput,
                             "Bu dosya programın daha yeni bir sürümüyle kaydedilmiş (biçim " +
                                 theirs + "); bu sürüm en çok " + ours + ". biçimi açabilir"};
    }
    return std::nullopt;
}

std::optional<FamilyRefusal> fieldRefusal(const TreeValue& object) {
    for (std::size_t i = 0; i < object.members.size(); ++i) {
        const std::string& key = object.members[i].key;
        if (std::find(documentKeys.begin(), documentKeys.end(), key) == documentKeys.end()) {
            return familyRefusal(FamilyFault::unknownField, key);
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (object.members[j].key == key) {
                return badInput(key + " iki kez girilmiş");
            }
        }
    }
    return std::nullopt;
}

// A document of persons, opened as the tree around its deceased.
Refusable<FamilyDocument> documentOfPersons(const TreeValue& value) {
    Refusable<PeopleDocument> people = readPeopleDocument(value);
    if (!people) {
        return people.refusal();
    }
    Refusable<FamilyTree> tree =
        deceasedTree(people->people, people->deceased, divisionDate(*people));
    if (!tree) {
        return tree.refusal();
    }
    FamilyDocument document;
    document.tree = std::move(tree.value());
    for (const PersonRecord& p : people->people.persons) {
        if (p.id == people->deceased && !p.name.empty()) {
            document.deceasedName = p.name;
        }
    }
    document.estate = people->estate;
    document.funeral = people->funeral;
    document.debts = people->debts;
    document.bequest = people->bequest;
    document.heirsConsent = people->heirsConsent;
    document.school = people->school;
    document.people = std::move(people.value());
    return document;
}

} // namespace

Refusable<FamilyDocument> readFamilyDocument(const TreeValue& value) {
    if (value.kind != Kind::object) {
        return badInput("dosya bir JSON nesnesi olmalıdır");
    }
    if (auto refusal = versionRefusal(member(value, "harzel"))) {
        return std::move(*refusal);
    }
    if (member(value, "harzel")->text != "1") {
        return documentOfPersons(value);
    }
    if (auto refusal = fieldRefusal(value)) {
        return std::move(*refusal);
    }
    FamilyDocument document;
    if (const TreeValue* name = member(value, "deceased")) {
        if (name->kind != Kind::string) {
            return badInput("deceased bir metin olmalıdır");
        }
        document.deceasedName = name->text;
    }
    for (const AmountKey& amount : amountKeys) {
        if (const TreeValue* text = member(value, amount.key)) {
            if (text->kind != Kind::string && text->kind != Kind::number) {
                return badInput(std::string(amount.key) + " bir metin ya da sayı olmalıdır");
            }
            document.*amount.field = text->text;
        }
    }
    if (const TreeValue* consent = member(value, "heirsConsent")) {
        if (consent->kind != Kind::boolean) {
            return badInput("heirsConsent true ya da false olmalıdır");
        }
        document.heirsConsent = consent->boolean;
    }
    if (auto refusal = readDocumentSchool(value, document.school)) {
        return std::move(*refusal);
    }
    const TreeValue* family = member(value, "family");
    if (family == nullptr) {
        return badInput("family, aile ağacı, eksik");
    }
    Refusable<FamilyTree> tree = readFamilyTree(*family);
    if (!tree) {
        return tree.refusal();
    }
    document.tree = std::move(tree.value());
    return document;
}

} // namespace harzel::statute
