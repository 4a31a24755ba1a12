// SPDX-License-Identifier: GPL-3.0-or-later
#include "FamilyTreeModel.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <array>

using harzel::statute::FamilyTree;
using harzel::statute::HeirStatus;
using harzel::statute::Person;
using harzel::statute::Sex;

namespace {

struct PlaceText {
    FamilyPlace place;
    const char* caption;
    bool one;
    const char* help; // the tool tip, where the caption needs one
};

constexpr std::array<PlaceText, familyPlaceCount> placeTexts = {{
    {FamilyPlace::spouses, "Eşi", false, ""},
    {FamilyPlace::children, "Çocukları", false, ""},
    {FamilyPlace::father, "Babası", true,
     "Babanın başka birinden olan çocukları (baba bir kardeşler) babanın altına girilir."},
    {FamilyPlace::mother, "Annesi", true,
     "Annenin başka birinden olan çocukları (ana bir kardeşler) annenin altına girilir."},
    {FamilyPlace::siblings, "Ana-baba bir kardeşleri", false, ""},
    {FamilyPlace::paternalGrandfather, "Babasının babası", true, ""},
    {FamilyPlace::paternalGrandmother, "Babasının annesi", true, ""},
    {FamilyPlace::paternalChildren, "Amcaları ve halaları", false,
     "Babasının ana-baba bir kardeşleri; yalnız büyükbabadan ya da yalnız büyükanneden olanlar "
     "onun altına girilir."},
    {FamilyPlace::maternalGrandfather, "Annesinin babası", true, ""},
    {FamilyPlace::maternalGrandmother, "Annesinin annesi", true, ""},
    {FamilyPlace::maternalChildren, "Dayıları ve teyzeleri", false,
     "Annesinin ana-baba bir kardeşleri; yalnız büyükbabadan ya da yalnız büyükanneden olanlar "
     "onun altına girilir."},
}};

const PlaceText& textOf(FamilyPlace place) {
    return placeTexts[static_cast<std::size_t>(place)];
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
    return {};
}

QString dateText(const harzel::statute::DeathDate& date) {
    return QStringLiteral("%1.%2.%3")
        .arg(date.day, 2, 10, QLatin1Char('0'))
        .arg(date.month, 2, 10, QLatin1Char('0'))
        .arg(date.year);
}

// "Sağ", "Ölmüş †", with what else the person is: adopted, excluded, dead
// before the division.
QString statusText(const Person& person) {
    QStringList parts;
    parts << (person.alive ? QStringLiteral("Sağ") : QStringLiteral("Ölmüş †"));
    if (person.adopted) {
        parts << QStringLiteral("evlatlık");
    }
    if (person.status == HeirStatus::unworthy) {
        parts << QStringLiteral("mirastan yoksun");
    } else if (person.status == HeirStatus::disinherited) {
        parts << QStringLiteral("mirasçılıktan çıkarılmış");
    }
    if (!person.laterDeath.empty()) {
        const auto& date = person.laterDeath.front().deathDate;
        parts << (date ? QStringLiteral("paylaşımdan önce öldü (%1)").arg(dateText(*date))
                       : QStringLiteral("paylaşımdan önce öldü"));
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace

QString familyPlaceCaption(FamilyPlace place) {
    return QString::fromUtf8(textOf(place).caption);
}

bool holdsOne(FamilyPlace place) {
    return textOf(place).one;
}

struct FamilyTreeModel::Node {
    Node* parent = nullptr;
    std::optional<FamilyPlace> place; // the top rows
    Person person;                    // the rows of persons, without children
    std::vector<std::unique_ptr<Node>> children;

    int row() const {
        if (parent == nullptr) {
            return 0;
        }
        for (std::size_t i = 0; i < parent->children.size(); ++i) {
            if (parent->children[i].get() == this) {
                return static_cast<int>(i);
            }
        }
        return 0;
    }
    Node* add(Person fields) {
        auto node = std::make_unique<Node>();
        node->parent = this;
        std::vector<Person> below = std::move(fields.children);
        fields.children.clear();
        node->person = std::move(fields);
        for (Person& child : below) {
            node->add(std::move(child));
        }
        children.push_back(std::move(node));
        return children.back().get();
    }
    Person withChildren() const {
        Person whole = person;
        for (const auto& child : children) {
            whole.children.push_back(child->withChildren());
        }
        return whole;
    }
};

FamilyTreeModel::FamilyTreeModel(QObject* parent) : QAbstractItemModel(parent) {
    setTree({});
}

FamilyTreeModel::~FamilyTreeModel() = default;

void FamilyTreeModel::setTree(const FamilyTree& tree) {
    beginResetModel();
    root_ = std::make_unique<Node>();
    for (const PlaceText& text : placeTexts) {
        auto node = std::make_unique<Node>();
        node->parent = root_.get();
        node->place = text.place;
        root_->children.push_back(std::move(node));
    }
    const auto placeNode = [&](FamilyPlace place) {
        return root_->children[static_cast<std::size_t>(place)].get();
    };
    for (const harzel::statute::Spouse& spouse : tree.spouses) {
        Person fields;
        fields.alive = spouse.alive;
        fields.id = spouse.id;
        fields.name = spouse.name;
        fields.sex = spouse.sex;
        fields.status = spouse.status;
        fields.laterDeath = spouse.laterDeath;
        placeNode(FamilyPlace::spouses)->add(std::move(fields));
    }
    const auto addAll = [&](FamilyPlace place, const std::vector<Person>& persons) {
        for (const Person& person : persons) {
            placeNode(place)->add(person);
        }
    };
    const auto addOne = [&](FamilyPlace place, const std::optional<Person>& person) {
        if (person) {
            placeNode(place)->add(*person);
        }
    };
    const harzel::statute::Grandparents& g = tree.grandparents;
    addAll(FamilyPlace::children, tree.children);
    addOne(FamilyPlace::father, tree.father);
    addOne(FamilyPlace::mother, tree.mother);
    addAll(FamilyPlace::siblings, tree.siblings);
    addOne(FamilyPlace::paternalGrandfather, g.paternalGrandfather);
    addOne(FamilyPlace::paternalGrandmother, g.paternalGrandmother);
    addAll(FamilyPlace::paternalChildren, g.paternalChildren);
    addOne(FamilyPlace::maternalGrandfather, g.maternalGrandfather);
    addOne(FamilyPlace::maternalGrandmother, g.maternalGrandmother);
    addAll(FamilyPlace::maternalChildren, g.maternalChildren);
    endResetModel();
}

FamilyTree FamilyTreeModel::tree() const {
    FamilyTree tree;
    const auto persons = [&](FamilyPlace place) {
        std::vector<Person> list;
        for (const auto& node : root_->children[static_cast<std::size_t>(place)]->children) {
            list.push_back(node->withChildren());
        }
        return list;
    };
    const auto one = [&](FamilyPlace place) {
        std::vector<Person> list = persons(place);
        return list.empty() ? std::optional<Person>() : std::optional<Person>(list.front());
    };
    for (const Person& fields : persons(FamilyPlace::spouses)) {
        harzel::statute::Spouse spouse;
        spouse.alive = fields.alive;
        spouse.id = fields.id;
        spouse.name = fields.name;
        spouse.sex = fields.sex;
        spouse.status = fields.status;
        spouse.laterDeath = fields.laterDeath;
        tree.spouses.push_back(std::move(spouse));
    }
    tree.children = persons(FamilyPlace::children);
    tree.father = one(FamilyPlace::father);
    tree.mother = one(FamilyPlace::mother);
    tree.siblings = persons(FamilyPlace::siblings);
    harzel::statute::Grandparents& g = tree.grandparents;
    g.paternalGrandfather = one(FamilyPlace::paternalGrandfather);
    g.paternalGrandmother = one(FamilyPlace::paternalGrandmother);
    g.paternalChildren = persons(FamilyPlace::paternalChildren);
    g.maternalGrandfather = one(FamilyPlace::maternalGrandfather);
    g.maternalGrandmother = one(FamilyPlace::maternalGrandmother);
    g.maternalChildren = persons(FamilyPlace::maternalChildren);
    return tree;
}

FamilyTreeModel::Node* FamilyTreeModel::nodeOf(const QModelIndex& index) const {
    return index.isValid() ? static_cast<Node*>(index.internalPointer()) : root_.get();
}

QModelIndex FamilyTreeModel::indexOf(Node* node, int column) const {
    if (node == nullptr || node == root_.get()) {
        return {};
    }
    return createIndex(node->row(), column, node);
}

QModelIndex FamilyTreeModel::placeIndex(FamilyPlace place) const {
    return indexOf(root_->children[static_cast<std::size_t>(place)].get());
}

FamilyPlace FamilyTreeModel::placeOf(const QModelIndex& index) const {
    Node* node = nodeOf(index);
    while (node->parent != nullptr && node->parent != root_.get()) {
        node = node->parent;
    }
    return node->place.value_or(FamilyPlace::children);
}

bool FamilyTreeModel::isPlace(const QModelIndex& index) const {
    return index.isValid() && nodeOf(index)->place.has_value();
}

bool FamilyTreeModel::isSpouse(const QModelIndex& index) const {
    return isPerson(index) && isPlace(index.parent()) && placeOf(index) == FamilyPlace::spouses;
}

bool FamilyTreeModel::isAncestor(const QModelIndex& index) const {
    return isPerson(index) && isPlace(index.parent()) && holdsOne(placeOf(index));
}

bool FamilyTreeModel::canAddUnder(const QModelIndex& under) const {
    if (!under.isValid()) {
        return false;
    }
    if (isPlace(under)) {
        return !holdsOne(placeOf(under)) || rowCount(under) == 0;
    }
    return !isSpouse(under);
}

QModelIndex FamilyTreeModel::addPerson(const QModelIndex& under, const Person& person) {
    const QModelIndex parent = under.sibling(under.row(), 0);
    if (!canAddUnder(parent)) {
        return {};
    }
    Node* node = nodeOf(parent);
    const int row = static_cast<int>(node->children.size());
    beginInsertRows(parent, row, row);
    node->add(person);
    endInsertRows();
    return index(row, 0, parent);
}

void FamilyTreeModel::removePerson(const QModelIndex& index) {
    if (!isPerson(index)) {
        return;
    }
    Node* node = nodeOf(index);
    Node* parent = node->parent;
    const int row = node->row();
    beginRemoveRows(index.parent(), row, row);
    parent->children.erase(parent->children.begin() + row);
    endRemoveRows();
}

Person FamilyTreeModel::person(const QModelIndex& index) const {
    return isPerson(index) ? nodeOf(index)->person : Person();
}

void FamilyTreeModel::setPerson(const QModelIndex& index, const Person& person) {
    if (!isPerson(index)) {
        return;
    }
    Node* node = nodeOf(index);
    node->person = person;
    node->person.children.clear();
    emit dataChanged(this->index(index.row(), 0, index.parent()),
                     this->index(index.row(), columnCount_ - 1, index.parent()));
}

QModelIndex FamilyTreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (row < 0 || column < 0 || column >= columnCount_ || !hasIndex(row, column, parent)) {
        return {};
    }
    Node* node = nodeOf(parent);
    return createIndex(row, column, node->children[static_cast<std::size_t>(row)].get());
}

QModelIndex FamilyTreeModel::parent(const QModelIndex& child) const {
    if (!child.isValid()) {
        return {};
    }
    return indexOf(nodeOf(child)->parent);
}

int FamilyTreeModel::rowCount(const QModelIndex& parent) const {
    if (parent.column() > 0) {
        return 0;
    }
    return static_cast<int>(nodeOf(parent)->children.size());
}

int FamilyTreeModel::columnCount(const QModelIndex&) const {
    return columnCount_;
}

QVariant FamilyTreeModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const Node* node = nodeOf(index);
    if (node->place) {
        if (role == Qt::DisplayRole && index.column() == personColumn) {
            return familyPlaceCaption(*node->place);
        }
        if (role == Qt::ToolTipRole && *textOf(*node->place).help != '\0') {
            return QString::fromUtf8(textOf(*node->place).help);
        }
        if (role == Qt::FontRole) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    }
    const Person& person = node->person;
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case personColumn:
            return person.name.empty() ? QStringLiteral("(adsız)")
                                       : QString::fromStdString(person.name);
        case sexColumn:
            return sexText(person.sex);
        case statusColumn:
            return statusText(person);
        default:
            return {};
        }
    }
    // Who takes nothing by being dead or excluded is greyed, as the engine
    // says of him.
    if (role == Qt::ForegroundRole && !person.takes()) {
        return QBrush(QGuiApplication::palette().color(QPalette::Disabled, QPalette::Text));
    }
    return {};
}

QVariant FamilyTreeModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    switch (section) {
    case personColumn:
        return QStringLiteral("Kişi");
    case sexColumn:
        return QStringLiteral("Cinsiyeti");
    case statusColumn:
        return QStringLiteral("Durumu");
    default:
        return {};
    }
}
