// SPDX-License-Identifier: GPL-3.0-or-later
// The family window's family as persons and unions: read from its editor
// and its amount boxes, checked by the engine as the file it would write is
// read on opening, and shown from a document of persons or from a tree of
// the first format, read into persons.
#include "FamilyEditor.h"
#include "FamilyFile.h"
#include "FamilyWindow.h"
#include "PeopleModel.h"
#include "harzel/Amounts.h"
#include "harzel/FamilyReading.h"
#include "harzel/TreePeople.h"

#include <QCheckBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <algorithm>

using harzel::statute::FamilyDocument;
using harzel::statute::PeopleDocument;

namespace {

constexpr std::array amountFields = {harzel::AmountField::estate, harzel::AmountField::funeral,
                                     harzel::AmountField::debts, harzel::AmountField::bequest};
constexpr std::array amountMembers = {&FamilyDocument::estate, &FamilyDocument::funeral,
                                      &FamilyDocument::debts, &FamilyDocument::bequest};
constexpr std::array peopleAmounts = {&PeopleDocument::estate, &PeopleDocument::funeral,
                                      &PeopleDocument::debts, &PeopleDocument::bequest};

// An amount as the file keeps it, as a script writes it: "1250000.50".
std::string plainAmount(harzel::Kurus kurus) {
    const std::string cents = std::to_string(kurus % 100);
    return std::to_string(kurus / 100) + "." + (cents.size() == 1 ? "0" : "") + cents;
}

// The amounts of the boxes as the file keeps them, or the refusal of the
// first that does not read.
std::optional<std::array<std::optional<std::string>, 4>>
typedAmounts(const std::array<QLineEdit*, 4>& edits, QString* problem) {
    std::array<std::optional<std::string>, 4> amounts;
    for (std::size_t i = 0; i < amountFields.size(); ++i) {
        const std::string typed = edits[i]->text().trimmed().toStdString();
        if (typed.empty()) {
            continue;
        }
        const harzel::AmountReading reading =
            harzel::readAmount(typed, harzel::AmountNotation::typed);
        if (!reading.ok()) {
            *problem = QString::fromStdString(
                harzel::amountRefusal(amountFields[i], reading.problem, typed));
            return std::nullopt;
        }
        amounts[i] = plainAmount(reading.kurus);
    }
    return amounts;
}

// A refusal of the reader that names a person by his place in the file
// ("persons[3].died ...") names him by his name too.
QString namedRefusal(const std::string& message, const PeopleDocument& document) {
    QString text = QString::fromStdString(message);
    static const QRegularExpression at(QStringLiteral("persons\\[(\\d+)\\]"));
    const QRegularExpressionMatch match = at.match(text);
    if (!match.hasMatch()) {
        return text;
    }
    const std::size_t row = match.captured(1).toULongLong();
    if (row >= document.people.persons.size()) {
        return text;
    }
    const harzel::statute::PersonRecord& person = document.people.persons[row];
    const QString name =
        person.name.empty()
            ? QStringLiteral("Adsız kişi (%1)").arg(QString::fromStdString(person.id))
            : QString::fromStdString(person.name);
    return name + QStringLiteral(": ") + text;
}

// The tree of a later death gone from every person: what the unions hold
// of a tree that has them.
void withoutLaterDeaths(harzel::statute::FamilyTree& tree) {
    const auto person = [](auto& self, harzel::statute::Person& p) -> void {
        p.laterDeath.clear();
        for (harzel::statute::Person& child : p.children) {
            self(self, child);
        }
    };
    for (harzel::statute::Spouse& spouse : tree.spouses) {
        spouse.laterDeath.clear();
    }
    for (auto* list : {&tree.children, &tree.siblings, &tree.grandparents.paternalChildren,
                       &tree.grandparents.maternalChildren}) {
        for (harzel::statute::Person& p : *list) {
            person(person, p);
        }
    }
    for (auto* one :
         {&tree.father, &tree.mother, &tree.grandparents.paternalGrandfather,
          &tree.grandparents.paternalGrandmother, &tree.grandparents.maternalGrandfather,
          &tree.grandparents.maternalGrandmother}) {
        if (*one) {
            person(person, **one);
        }
    }
}

// The persons of a tree as a document, the deceased with his name and his
// date of death; nothing when the unions cannot hold the tree.
std::optional<PeopleDocument> peopleOfTree(const FamilyDocument& document) {
    const std::optional<harzel::statute::TreePeople> converted =
        harzel::statute::treeToPeople(document.tree);
    if (!converted) {
        return std::nullopt;
    }
    PeopleDocument people;
    people.people = converted->people;
    people.deceased = converted->deceased;
    // What the conversion keeps of the tree's own shape and says nothing:
    // a union of one partner without children, of none with one child.
    auto& unions = people.people.unions;
    unions.erase(std::remove_if(unions.begin(), unions.end(),
                                [](const harzel::statute::FamilyUnion& u) {
                                    return u.partners.size() + u.children.size() < 2;
                                }),
                 unions.end());
    for (harzel::statute::PersonRecord& person : people.people.persons) {
        if (person.id != people.deceased) {
            continue;
        }
        if (document.deceasedName) {
            person.name = *document.deceasedName;
        }
        if (converted->died) {
            const harzel::statute::DeathDate& date = *converted->died;
            harzel::statute::FamilyDate died;
            died.earliest = date;
            died.latest = date;
            died.text = QDate(date.year, date.month, date.day)
                            .toString(QStringLiteral("yyyy-MM-dd"))
                            .toStdString();
            person.died = died;
        }
    }
    return people;
}

} // namespace

std::optional<PeopleDocument> TAileForm::people(QString* problem) const {
    std::optional<PeopleDocument> typed = editor->people(problem);
    if (!typed) {
        return std::nullopt;
    }
    const auto amounts = typedAmounts(amountEdits(), problem);
    if (!amounts) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < amounts->size(); ++i) {
        typed.value().*peopleAmounts[i] = (*amounts)[i];
    }
    typed->heirsConsent = consentCheck->isChecked();
    typed->school = chosenSchool();
    return typed;
}

std::optional<PeopleDocument> TAileForm::readPeople(QString* problem, bool asSaved) const {
    std::optional<PeopleDocument> typed = people(problem);
    if (!typed) {
        return std::nullopt;
    }
    // A file of persons divides each death at its date: the engine would
    // not open one without the deceased's, and the box for it is the
    // window's own.
    const auto& persons = typed->people.persons;
    const auto deceased = std::find_if(persons.begin(), persons.end(),
                                       [&](const auto& p) { return p.id == typed->deceased; });
    if (asSaved && deceased != persons.end() && !deceased->died) {
        *problem = QStringLiteral("Aile kaydedilmeden önce mirasbırakanın vefat tarihi "
                                  "(gg.aa.yyyy) girilmelidir");
        return std::nullopt;
    }
    // The very text the file would hold, read as opening reads it.
    const auto value =
        treeValueOfJson(QByteArray::fromStdString(harzel::statute::peopleDocumentJson(*typed)));
    const auto read = harzel::statute::readPeopleDocument(*value);
    if (!read) {
        *problem = namedRefusal(read.refusal().message, *typed);
        return std::nullopt;
    }
    const auto tree = asSaved ? harzel::statute::deceasedTree(read->people, read->deceased,
                                                              harzel::statute::divisionDate(*read))
                              : treeAroundDeceased(*read);
    if (!tree) {
        *problem = namedRefusal(tree.refusal().message, *typed);
        return std::nullopt;
    }
    return typed;
}

std::optional<FamilyDocument> TAileForm::document(QString* problem) const {
    FamilyDocument document;
    if (keptTree_) {
        // As it was read, with the amounts of the boxes.
        document.tree = keptTree_->tree;
        document.deceasedName = keptTree_->deceasedName;
        const auto amounts = typedAmounts(amountEdits(), problem);
        if (!amounts) {
            return std::nullopt;
        }
        for (std::size_t i = 0; i < amounts->size(); ++i) {
            document.*amountMembers[i] = (*amounts)[i];
        }
        document.heirsConsent = consentCheck->isChecked();
        document.school = chosenSchool();
        return document;
    }
    std::optional<PeopleDocument> read = readPeople(problem, false);
    if (!read) {
        return std::nullopt;
    }
    auto tree = treeAroundDeceased(*read);
    document.tree = std::move(tree.value());
    if (const QString name = editor->deceasedName(); !name.isEmpty()) {
        document.deceasedName = name.toStdString();
    }
    for (std::size_t i = 0; i < amountMembers.size(); ++i) {
        document.*amountMembers[i] = read.value().*peopleAmounts[i];
    }
    document.heirsConsent = read->heirsConsent;
    document.school = read->school;
    document.people = std::move(read);
    return document;
}

std::optional<FamilyDocument> TAileForm::readDocument(QString* problem) const {
    std::optional<FamilyDocument> typed = document(problem);
    if (!typed || !keptTree_) {
        return typed;
    }
    const auto value =
        treeValueOfJson(QByteArray::fromStdString(harzel::statute::familyDocumentJson(*typed)));
    auto read = harzel::statute::readFamilyDocument(*value);
    if (!read) {
        *problem = QString::fromStdString(read.refusal().message);
        return std::nullopt;
    }
    return std::move(read.value());
}

void TAileForm::showPeople(const PeopleDocument& document) {
    PeopleDocument persons = document;
    for (std::size_t i = 0; i < amountFields.size(); ++i) {
        const auto& amount = document.*peopleAmounts[i];
        QString shown;
        if (amount) {
            const harzel::AmountReading reading =
                harzel::readAmount(*amount, harzel::AmountNotation::plain);
            shown = reading.ok() ? QString::fromStdString(harzel::liraText(reading.kurus))
                                 : QString::fromStdString(*amount);
        }
        amountEdits()[i]->setText(shown);
        // The amounts are the boxes'; the editor holds the persons.
        persons.*peopleAmounts[i] = std::nullopt;
    }
    consentCheck->setChecked(document.heirsConsent);
    persons.heirsConsent = false;
    // The school is the box's over the result.
    showSchool(document.school);
    persons.school = {};
    keptTree_.reset();
    editor->setPeople(persons);
    editor->setReadOnly(false);
    pages->setCurrentIndex(0);
    gedcomReport_.clear();
    reviewButton->setEnabled(false);
    forgetEdits();
    familyChanged();
    forgetEdits();
}

void TAileForm::showDocument(const FamilyDocument& document) {
    if (document.people) {
        showPeople(*document.people);
        return;
    }
    PeopleDocument persons;
    // A tree made elsewhere (a GEDCOM import) is read as its file would be,
    // which gives every person his place.
    FamilyDocument read = document;
    if (const auto value = treeValueOfJson(
            QByteArray::fromStdString(harzel::statute::familyTreeJson(document.tree)))) {
        if (auto tree = harzel::statute::readFamilyTree(*value)) {
            read.tree = std::move(tree.value());
        }
    }
    std::optional<PeopleDocument> converted = peopleOfTree(read);
    const bool kept = !converted;
    if (kept) {
        // Shown as far as the unions hold it: the tree without its later
        // deaths' own families, which stay in the tree kept.
        FamilyDocument shown = read;
        withoutLaterDeaths(shown.tree);
        converted = peopleOfTree(shown);
    }
    if (converted) {
        persons = std::move(*converted);
    } else {
        // Not even that: the deceased alone stands for the tree kept.
        harzel::statute::PersonRecord deceased;
        deceased.id = "deceased";
        deceased.name = document.deceasedName.value_or(document.tree.name);
        deceased.sex = document.tree.sex;
        persons.people.persons.push_back(std::move(deceased));
        persons.deceased = "deceased";
    }
    for (std::size_t i = 0; i < amountMembers.size(); ++i) {
        persons.*peopleAmounts[i] = document.*amountMembers[i];
    }
    persons.heirsConsent = document.heirsConsent;
    persons.school = document.school;
    showPeople(persons);
    if (kept) {
        keptTree_ = document;
        editor->setReadOnly(true);
        familyChanged();
        forgetEdits();
    }
}
