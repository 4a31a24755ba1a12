// SPDX-License-Identifier: GPL-3.0-or-later
#include "PeopleModel.h"

#include "harzel/FamilyText.h"
#include "harzel/PlaceWords.h"
#include "harzel/TreePeople.h"

#include <QBrush>
#include <QFont>
#include <QPalette>
#include <algorithm>

using harzel::statute::FamilyDate;
using harzel::statute::FamilyTree;
using harzel::statute::FamilyUnion;
using harzel::statute::PeopleDocument;
using harzel::statute::PersonRecord;
using harzel::statute::Sex;

namespace {

QString textOf(const std::string& text) {
    return QString::fromStdString(text);
}

QString sexText(Sex sex) {
    switch (sex) {
    case Sex::male:
        return QStringLiteral("Erkek");
    case Sex::female:
        return QStringLiteral("Kadın");
    case Sex::unknown:
        break;
    }
    return QStringLiteral("—");
}

// Everyone the tree around a deceased reaches, with the words of his place
// and whether he takes of that estate; a later deceased's own family is
// placed beside him.
class Placer {
public:
    std::map<std::string, QString> places;
    std::set<std::string> takes;

    // The deceased's tree first, then each later deceased's, nearest
    // first: a person is placed where the deceased's own family has him.
    void placeAll(const FamilyTree& first) {
        std::vector<std::pair<const FamilyTree*, std::string>> trees{{&first, std::string()}};
        for (std::size_t at = 0; at < trees.size(); ++at) {
            later_ = &trees;
            // A copy: the list grows while the tree is walked.
            const std::pair<const FamilyTree*, std::string> next = trees[at];
            tree(*next.first, next.second);
        }
    }

private:
    std::vector<std::pair<const FamilyTree*, std::string>>* later_ = nullptr;

    void tree(const FamilyTree& tree, const std::string& laterName) {
        for (const harzel::statute::Spouse& spouse : tree.spouses) {
            place(spouse.id, spouse.path, spouse.sex, spouse.takes(), laterName);
            for (const FamilyTree& later : spouse.laterDeath) {
                later_->push_back({&later, spouse.name});
            }
        }
        for (const harzel::statute::Person& child : tree.children) {
            person(child, laterName);
        }
        for (const auto* parent : {&tree.father, &tree.mother}) {
            if (*parent) {
                person(**parent, laterName);
            }
        }
        for (const harzel::statute::Person& sibling : tree.siblings) {
            person(sibling, laterName);
        }
        const harzel::statute::Grandparents& g = tree.grandparents;
        for (const auto* grandparent : {&g.paternalGrandfather, &g.paternalGrandmother,
                                        &g.maternalGrandfather, &g.maternalGrandmother}) {
            if (*grandparent) {
                person(**grandparent, laterName);
            }
        }
        for (const auto* uncles : {&g.paternalChildren, &g.maternalChildren}) {
            for (const harzel::statute::Person& uncle : *uncles) {
                person(uncle, laterName);
            }
        }
    }

    void person(const harzel::statute::Person& p, const std::string& laterName) {
        place(p.id, p.path, p.sex, p.takes(), laterName);
        for (const harzel::statute::Person& child : p.children) {
            person(child, laterName);
        }
        for (const FamilyTree& later : p.laterDeath) {
            later_->push_back({&later, p.name});
        }
    }

    void place(const std::string& id, const std::string& path, Sex sex, bool taking,
               const std::string& laterName) {
        // His first place is his place: the one nearest the deceased.
        places.try_emplace(id, textOf(harzel::statute::placeWords(path, sex, laterName)));
        if (taking) {
            takes.insert(id);
        }
    }
};

} // namespace

harzel::statute::Refusable<FamilyTree> treeAroundDeceased(const PeopleDocument& document) {
    const auto deceased =
        std::find_if(document.people.persons.begin(), document.people.persons.end(),
                     [&](const PersonRecord& p) { return p.id == document.deceased; });
    if (deceased != document.people.persons.end() && !deceased->died) {
        // No date of death: a death under the current law, as a tree of the
        // first format without its date is divided.
        return harzel::statute::deceasedTree(
            harzel::statute::TreePeople{.people = document.people,
                                        .deceased = document.deceased,
                                        .named = true,
                                        .died = std::nullopt});
    }
    return harzel::statute::deceasedTree(document.people, document.deceased,
                                         harzel::statute::divisionDate(document));
}

PeopleModel::PeopleModel(QObject* parent) : QAbstractTableModel(parent) {}

void PeopleModel::setDocument(const PeopleDocument& document) {
    beginResetModel();
    document_ = document;
    places_.clear();
    takes_.clear();
    placeAgain();
    endResetModel();
}

void PeopleModel::setDivided(const std::optional<FamilyDate>& divided) {
    if (document_.divided == divided) {
        return;
    }
    document_.divided = divided;
    placeAgain();
    if (rowCount() > 0) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columns - 1));
    }
}

int PeopleModel::rowOf(const std::string& id) const {
    const auto& persons = document_.people.persons;
    const auto found = std::find_if(persons.begin(), persons.end(),
                                    [&](const PersonRecord& p) { return p.id == id; });
    return found == persons.end() ? -1 : static_cast<int>(found - persons.begin());
}

const PersonRecord& PeopleModel::person(int row) const {
    return document_.people.persons.at(static_cast<std::size_t>(row));
}

void PeopleModel::setPerson(int row, const PersonRecord& person) {
    PersonRecord& at = document_.people.persons.at(static_cast<std::size_t>(row));
    if (at == person) {
        return;
    }
    at = person;
    // A date or a sex moves the places of others too.
    placeAgain();
    emit dataChanged(index(0, 0), index(rowCount() - 1, columns - 1));
}

int PeopleModel::addPerson(
    PersonRecord person,
    const std::function<void(std::vector<FamilyUnion>&, const std::string&)>& join) {
    const int row = rowCount();
    const std::string id = person.id;
    beginInsertRows({}, row, row);
    document_.people.persons.push_back(std::move(person));
    join(document_.people.unions, id);
    placeAgain();
    endInsertRows();
    if (row > 0) {
        emit dataChanged(index(0, 0), index(row - 1, columns - 1));
    }
    return row;
}

void PeopleModel::setUnions(std::vector<FamilyUnion> unions) {
    document_.people.unions = std::move(unions);
    placeAgain();
    if (rowCount() > 0) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columns - 1));
    }
}

void PeopleModel::removePerson(int row) {
    if (row < 0 || row >= rowCount() || person(row).id == document_.deceased) {
        return;
    }
    const std::string id = person(row).id;
    beginRemoveRows({}, row, row);
    auto& persons = document_.people.persons;
    persons.erase(persons.begin() + row);
    for (PersonRecord& other : persons) {
        for (auto* list : {&other.unworthyOf, &other.disinheritedBy}) {
            list->erase(std::remove(list->begin(), list->end(), id), list->end());
        }
    }
    auto& unions = document_.people.unions;
    for (FamilyUnion& u : unions) {
        u.partners.erase(std::remove(u.partners.begin(), u.partners.end(), id), u.partners.end());
        u.children.erase(std::remove_if(u.children.begin(), u.children.end(),
                                        [&](const auto& child) { return child.id == id; }),
                         u.children.end());
    }
    // A union that joins nobody any more goes: a child alone of it stays
    // in the family, of parents not entered.
    unions.erase(std::remove_if(unions.begin(), unions.end(),
                                [](const FamilyUnion& u) {
                                    return u.partners.size() + u.children.size() < 2;
                                }),
                 unions.end());
    placeAgain();
    endRemoveRows();
    if (rowCount() > 0) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columns - 1));
    }
}

std::string PeopleModel::freshId() const {
    for (std::size_t n = document_.people.persons.size() + 1;; ++n) {
        std::string id = "P";
        id += std::to_string(n);
        if (rowOf(id) < 0) {
            return id;
        }
    }
}

QString PeopleModel::placeOf(int row) const {
    const std::string& id = person(row).id;
    if (id == document_.deceased) {
        return QStringLiteral("mirasbırakan");
    }
    const auto found = places_.find(id);
    return found == places_.end() ? QString() : found->second;
}

bool PeopleModel::takesNothing(int row) const {
    const std::string& id = person(row).id;
    return id != document_.deceased && takes_.count(id) == 0;
}

void PeopleModel::placeAgain() {
    // Only a family the engine reads is derived: the tree is walked from
    // the unions, which must name persons of the family and make nobody
    // his own ancestor. One it refuses (a date half typed) keeps the
    // places it had.
    const std::string text = harzel::statute::peopleDocumentJson(document_);
    const auto value = harzel::readTreeValue(text);
    if (!value) {
        return;
    }
    const auto read = harzel::statute::readPeopleDocument(value.value());
    if (!read) {
        return;
    }
    const auto tree = treeAroundDeceased(read.value());
    if (!tree) {
        return;
    }
    Placer placer;
    placer.placeAll(*tree);
    places_ = std::move(placer.places);
    takes_ = std::move(placer.takes);
}

int PeopleModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(document_.people.persons.size());
}

int PeopleModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns;
}

QVariant PeopleModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const PersonRecord& p = person(index.row());
    if (role == Qt::ForegroundRole) {
        // Greyed: he takes nothing of the deceased's estate, as the engine
        // derives it.
        return takesNothing(index.row())
                   ? QVariant(QPalette().brush(QPalette::Disabled, QPalette::Text))
                   : QVariant();
    }
    if (role == Qt::FontRole && p.id == document_.deceased) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) {
        return {};
    }
    switch (index.column()) {
    case nameColumn:
        return p.name.empty() ? QStringLiteral("(adsız)") : textOf(p.name);
    case placeColumn: {
        const QString place = placeOf(index.row());
        return place.isEmpty() ? QStringLiteral("—") : place;
    }
    case sexColumn:
        return sexText(p.sex);
    case bornColumn:
        return shownDate(p.born);
    case diedColumn:
        if (p.died && !p.died->known) {
            return QStringLiteral("ölü (tarihi bilinmiyor)");
        }
        return shownDate(p.died);
    case barColumn: {
        QStringList bars;
        const auto names = [this](const std::vector<std::string>& ids) {
            QStringList named;
            for (const std::string& id : ids) {
                const int at = rowOf(id);
                named << (at < 0 || person(at).name.empty() ? textOf(id) : textOf(person(at).name));
            }
            return named.join(QStringLiteral(", "));
        };
        if (!p.unworthyOf.empty()) {
            bars << QStringLiteral("mirastan yoksun: ") + names(p.unworthyOf);
        }
        if (!p.disinheritedBy.empty()) {
            bars << QStringLiteral("mirasçılıktan çıkarılmış: ") + names(p.disinheritedBy);
        }
        // An heir not yet known, and deaths together, are marks of his too.
        if (p.unborn) {
            bars << QStringLiteral("ana karnında");
        }
        if (p.missing) {
            bars << QStringLiteral("mefkûd");
        }
        if (p.hermaphrodite == harzel::statute::HermaphroditeMark::abuHanifa) {
            bars << QStringLiteral("hünsâ");
        } else if (p.hermaphrodite == harzel::statute::HermaphroditeMark::companions) {
            bars << QStringLiteral("hünsâ (İmâmeyn görüşü)");
        }
        if (!p.event.empty()) {
            bars << QStringLiteral("aynı olayda öldü: ") + textOf(p.event);
        }
        if (!p.diedAfter.empty()) {
            bars << names({p.diedAfter}) + QStringLiteral(" ölümünden sonra öldü");
        }
        return bars.join(QStringLiteral("; "));
    }
    default:
        return {};
    }
}

QVariant PeopleModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (section) {
    case nameColumn:
        return QStringLiteral("Kişi");
    case placeColumn:
        return QStringLiteral("Mirasbırakana yakınlığı");
    case sexColumn:
        return QStringLiteral("Cinsiyeti");
    case bornColumn:
        return QStringLiteral("Doğumu");
    case diedColumn:
        return QStringLiteral("Ölümü");
    case barColumn:
        return QStringLiteral("Mirastan engeli");
    default:
        return {};
    }
}
