// SPDX-License-Identifier: GPL-3.0-or-later
// Where each person of a family tree stands in its picture: a box per person,
// the generations in rows (grandparents, parents with the uncles and aunts,
// the deceased with his siblings and spouse, then each generation of
// descendants), and the lines from parents down to their children. Each
// person's descendants stand under him in a column of their own, so that no
// two boxes meet however deep the tree. A family of persons and unions is
// laid out as a family chart instead (layOutFamilyPeople): each person once,
// his unions joining him to his partners.
#pragma once

#include "harzel/FamilyComparison.h"
#include "harzel/FamilyTree.h"
#include "harzel/People.h"

#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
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
    // Drawn from persons: the lines under the second (his dates, each
    // estate's shares and his total), the box as tall as they need.
    QStringList more;
    bool laterDeceased = false; // outlived the deceased, died before the division
    bool quiet = false;         // heir of no estate: an in-law, a relative the laws pass by
};

// A union of two persons (or of one, the other unknown) drawn from persons:
// the line that joins the partners' boxes, and where the line down to its
// children leaves it.
struct FamilyTreeUnion {
    std::vector<std::size_t> partners; // indices into the boxes
    std::vector<std::size_t> children;
    // From one partner's box to the other's: straight between two boxes side
    // by side, else under the row, round the boxes between them; empty for
    // a union of one partner.
    std::vector<QPointF> line;
    QPointF drop; // on the line, or at the foot of a lone partner's box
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
    std::vector<FamilyTreeUnion> unions; // drawn from persons, in the document's order
    QSizeF size;                         // the whole picture, margins included
    bool ofPersons = false;              // laid out by layOutFamilyPeople
};

// The sizes the layout works in, in pixels of a 96 dpi screen.
inline constexpr qreal familyBoxWidth = 140;
inline constexpr qreal familyBoxHeight = 40;

// Lays out the tree; deceasedName names the deceased's box ("Mûris" when
// empty), which also carries the date of death.
FamilyTreeLayout layOutFamilyTree(const harzel::statute::FamilyTree& tree,
                                  const QString& deceasedName);

// Lays out a family of persons and unions as a genealogy program's family
// chart: each person once, the generations in rows (the deceased's in the
// middle, his forebears above, descendants below), partners side by side
// with their children hanging from the line that joins them. A person of
// two unions stands once, beside both partners. With a result each heir's
// box carries what he takes of each estate and his total under each law.
// The time is near linear in the persons.
FamilyTreeLayout layOutFamilyPeople(const harzel::statute::PeopleDocument& document,
                                    const harzel::family::FamilyComparison* result = nullptr);

// The date as the windows show it: 03.02.2024.
QString deathDateText(const harzel::statute::DeathDate& date);

// How each person of the tree is named to the user, by his path: his name,
// else his place ("Babası"), under another person that person's label and
// his place ("Fatma › Kızı").
std::map<std::string, QString> familyPersonLabels(const harzel::statute::FamilyTree& tree);
