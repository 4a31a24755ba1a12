// SPDX-License-Identifier: GPL-3.0-or-later
// Where each person of a family tree stands in its picture: a box per person,
// the generations in rows (grandparents, parents with the uncles and aunts,
// the deceased with his siblings and spouse, then each generation of
// descendants), and the lines from parents down to their children. Each
// person's descendants stand under him in a column of their own, so that no
// two boxes meet however deep the tree.
#pragma once

#include "harzel/FamilyTree.h"

#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <map>
#include <string>
#include <vector>

struct FamilyTreeBox {
    std::string key; // the person's, as the divisions key him; empty for the deceased
    QRectF rect;
    QString title;  // the name, or the place when no name was given; † before a dead person's
    QString detail; // the place beside a name, adopted, excluded, a later death
    bool greyed = false;   // takes nothing of his own: dead before the deceased, or excluded
    bool deceased = false; // the person whose estate is divided
};

// The heirs of one who died after the deceased, before the division, from
// his own family: drawn below the picture in a dashed frame joined to him.
struct FamilyTreeGroup {
    std::string key; // the later deceased's
    QString caption; // "Ali'nin mirasçıları"
    QRectF rect;     // the frame round his heirs' boxes, the caption inside it
    // From the foot of his box down to the top of the frame, straight, or
    // stepping aside into a gap where boxes stand below him.
    std::vector<QPointF> joint;
};

struct FamilyTreeLayout {
    std::vector<FamilyTreeBox> boxes; // the deceased first, then in tree order
    std::vector<QLineF> lines;
    std::vector<FamilyTreeGroup> groups; // in the order their owners were drawn
    QSizeF size;                         // the whole picture, margins included
};

// The sizes the layout works in, in pixels of a 96 dpi screen.
inline constexpr qreal familyBoxWidth = 140;
inline constexpr qreal familyBoxHeight = 40;

// Lays out the tree; deceasedName names the deceased's box ("Mûris" when
// empty), which also carries the date of death.
FamilyTreeLayout layOutFamilyTree(const harzel::statute::FamilyTree& tree,
                                  const QString& deceasedName);

// The date as the windows show it: 03.02.2024.
QString deathDateText(const harzel::statute::DeathDate& date);

// How each person of the tree is named to the user, by his path: his name,
// else his place ("Babası"), under another person that person's label and
// his place ("Fatma › Kızı").
std::map<std::string, QString> familyPersonLabels(const harzel::statute::FamilyTree& tree);
