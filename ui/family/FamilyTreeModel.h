// SPDX-License-Identifier: GPL-3.0-or-later
// The family window's tree: the places around the deceased (his spouses, his
// children, his father, his mother, his full siblings, his grandparents and
// their children) as rows at the top, and under each the persons who stand
// there, every person's children under him. The model holds the engine's
// persons and gives the engine's family value back; whether a person takes
// is the engine's word (Person::takes), shown greyed when he does not.
#pragma once

#include "harzel/FamilyTree.h"

#include <QAbstractItemModel>
#include <memory>
#include <optional>
#include <vector>

// Where a person stands in the deceased's family, as the top rows list them.
enum class FamilyPlace {
    spouses,
    children,
    father,
    mother,
    siblings,
    paternalGrandfather,
    paternalGrandmother,
    paternalChildren,
    maternalGrandfather,
    maternalGrandmother,
    maternalChildren,
};

inline constexpr int familyPlaceCount = 11;

class FamilyTreeModel : public QAbstractItemModel {
    Q_OBJECT

public:
    enum Column { personColumn, sexColumn, statusColumn, columnCount_ };

    explicit FamilyTreeModel(QObject* parent = nullptr);
    ~FamilyTreeModel() override;

    // Puts the family's persons in place of those shown (the deceased's own
    // date and sex are the window's).
    void setTree(const harzel::statute::FamilyTree& tree);
    // The persons as the engine's family value, without paths: the engine's
    // reading gives those.
    harzel::statute::FamilyTree tree() const;

    // The row of a place.
    QModelIndex placeIndex(FamilyPlace place) const;
    // The place a row stands in: its own for a top row, else its list's.
    FamilyPlace placeOf(const QModelIndex& index) const;
    bool isPlace(const QModelIndex& index) const;
    bool isPerson(const QModelIndex& index) const { return index.isValid() && !isPlace(index); }
    bool isSpouse(const QModelIndex& index) const;
    // A father, a mother or a grandparent: a person who is nobody's child here.
    bool isAncestor(const QModelIndex& index) const;

    // Adds person as the last one under `under` (a place, or a person whose
    // child he is). Returns his row; nothing for a place of one that is
    // taken, or under a spouse.
    QModelIndex addPerson(const QModelIndex& under, const harzel::statute::Person& person);
    bool canAddUnder(const QModelIndex& under) const;
    // Removes the person with everyone under him.
    void removePerson(const QModelIndex& index);

    // The person's own fields; his children are the rows under him.
    harzel::statute::Person person(const QModelIndex& index) const;
    void setPerson(const QModelIndex& index, const harzel::statute::Person& person);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    struct Node;
    Node* nodeOf(const QModelIndex& index) const;
    QModelIndex indexOf(Node* node, int column = 0) const;

    std::unique_ptr<Node> root_;
};

// The caption of a place's row: "Çocukları", "Babası", ...
QString familyPlaceCaption(FamilyPlace place);
// Whether the place holds one person at most.
bool holdsOne(FamilyPlace place);
