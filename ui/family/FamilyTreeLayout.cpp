// SPDX-License-Identifier: GPL-3.0-or-later
#include "FamilyTreeLayout.h"

#include "harzel/PlaceWords.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using harzel::statute::DeathDate;
using harzel::statute::FamilyTree;
using harzel::statute::HeirStatus;
using harzel::statute::Person;
using harzel::statute::Sex;
using harzel::statute::Spouse;

constexpr qreal gap = 14;
constexpr qreal rowPitch = familyBoxHeight + 34;
constexpr qreal margin = 10;
// The room above a later deceased's heirs, inside their frame, for its
// caption; and the frame's margin round their boxes.
constexpr qreal captionSpace = 16;
constexpr qreal framePadding = 6;
// The least room between a frame and what stands above it.
constexpr qreal frameClearance = 6;

// Rows of the picture: the grandparents, the parents beside the uncles and
// aunts, the deceased beside his siblings, then his descendants.
constexpr int grandparentRow = 0;
constexpr int parentRow = 1;
constexpr int deceasedRow = 2;

// The place of a person as the deceased, or the parent above him, names him.
struct Place {
    const char* male;
    const char* female;
    const char* unknown;

    QString of(Sex sex) const {
        return QString::fromUtf8(sex == Sex::male ? male : sex == Sex::female ? female : unknown);
    }
};

constexpr Place childPlace{"Oğlu", "Kızı", "Çocuğu"};
constexpr Place siblingPlace{"Erkek kardeşi", "Kız kardeşi", "Kardeşi"};
constexpr Place paternalHalfPlace{"Baba bir erkek kardeşi", "Baba bir kız kardeşi",
                                  "Baba bir kardeşi"};
constexpr Place maternalHalfPlace{"Ana bir erkek kardeşi", "Ana bir kız kardeşi",
                                  "Ana bir kardeşi"};
constexpr Place paternalUnclePlace{"Amcası", "Halası", "Amcası/halası"};
constexpr Place maternalUnclePlace{"Dayısı", "Teyzesi", "Dayısı/teyzesi"};
constexpr Place spousePlace{"Kocası", "Karısı", "Eşi"};

QString statusText(HeirStatus status) {
    switch (status) {
    case HeirStatus::unworthy:
        return QStringLiteral("mirastan yoksun");
    case HeirStatus::disinherited:
        return QStringLiteral("mirasçılıktan çıkarılmış");
    case HeirStatus::none:
        break;
    }
    return {};
}

// The box of a person: his name, else his place; the place beside a name,
// and what sets him apart.
FamilyTreeBox boxOf(const std::string& key, const std::string& name, const QString& place,
                    bool alive, bool takes, HeirStatus status, bool adopted,
                    const std::vector<FamilyTree>& laterDeath) {
    FamilyTreeBox box;
    box.key = key;
    const QString named = QString::fromStdString(name).trimmed();
    box.title = (alive ? QString() : QStringLiteral("† ")) + (named.isEmpty() ? place : named);
    QStringList detail;
    if (!named.isEmpty()) {
        detail << place;
    }
    if (adopted) {
        detail << QStringLiteral("evlatlık");
    }
    if (status != HeirStatus::none) {
        detail << statusText(status);
    }
    if (!laterDeath.empty()) {
        const std::optional<DeathDate>& date = laterDeath.front().deathDate;
        // Died after the deceased, before the division.
        detail << (date ? QStringLiteral("sonra † ") + deathDateText(*date)
                        : QStringLiteral("sonra †"));
    }
    box.detail = detail.join(QStringLiteral(", "));
    box.greyed = !takes;
    return box;
}

// A person with his descendants, measured before it is placed.
struct Column {
    const Person* person = nullptr;
    QString place;
    std::vector<Column> children;
    qreal width = familyBoxWidth;

    qreal childrenSpan() const {
        qreal span = 0;
        for (const Column& child : children) {
            span += child.width;
        }
        return children.empty() ? 0 : span + gap * static_cast<qreal>(children.size() - 1);
    }
};

Column measure(const Person& person, const QString& place) {
    Column column{&person, place, {}, familyBoxWidth};
    for (const Person& child : person.children) {
        column.children.push_back(measure(child, childPlace.of(child.sex)));
    }
    column.width = std::max(familyBoxWidth, column.childrenSpan());
    return column;
}

std::vector<Column> measureAll(const std::vector<Person>& persons, const Place& place) {
    std::vector<Column> columns;
    for (const Person& person : persons) {
        columns.push_back(measure(person, place.of(person.sex)));
    }
    return columns;
}

qreal spanOf(const std::vector<Column>& columns) {
    qreal span = 0;
    for (const Column& column : columns) {
        span += column.width + gap;
    }
    return columns.empty() ? 0 : span - gap;
}

QPointF topCentre(const QRectF& box) {
    return {box.center().x(), box.top()};
}

QPointF bottomCentre(const QRectF& box) {
    return {box.center().x(), box.bottom()};
}

class Builder {
public:
    explicit Builder(FamilyTreeLayout& layout) : layout_(layout) {}

    static qreal rowTop(int row) { return margin + row * rowPitch; }

    // The height between a row's boxes and the next row's where the lines
    // from parents to children run; lift sets apart lines of different
    // parents that would otherwise run on one height.
    static qreal busHeight(int row, qreal lift = 0) {
        return rowTop(row) + familyBoxHeight + (rowPitch - familyBoxHeight) / 2 - lift;
    }

    // Adds a box; a person who died later is remembered, for his own
    // heirs are drawn below once the rest of the picture stands.
    std::size_t add(FamilyTreeBox box, qreal left, int row, const std::string& name = {},
                    const std::vector<FamilyTree>* laterDeath = nullptr) {
        box.rect = QRectF(left, rowTop(row), familyBoxWidth, familyBoxHeight);
        layout_.boxes.push_back(std::move(box));
        const std::size_t index = layout_.boxes.size() - 1;
        if (laterDeath != nullptr && !laterDeath->empty()) {
            later_.push_back({index, &laterDeath->front(), name});
        }
        return index;
    }

    // The way from his box down to his heirs' frame: straight where no box
    // or frame stands between, else along the nearest clear gap between
    // columns, the frame widened to meet it.
    std::vector<QPointF> jointDown(const QRectF& his, QRectF& frame) const {
        const QPointF foot = bottomCentre(his);
        const auto clear = [&](qreal x) {
            const QRectF path(QPointF(x - .5, his.bottom() + 1), QPointF(x + .5, frame.top() - 1));
            const auto meets = [&](const QRectF& rect) { return rect.intersects(path); };
            return std::none_of(layout_.boxes.begin(), layout_.boxes.end(),
                                [&](const FamilyTreeBox& box) { return meets(box.rect); }) &&
                   std::none_of(layout_.groups.begin(), layout_.groups.end(),
                                [&](const FamilyTreeGroup& group) { return meets(group.rect); });
        };
        if (clear(foot.x())) {
            return {foot, {foot.x(), frame.top()}};
        }
        // A gap over the frame first, for the line should not run along its
        // edge; of those the nearest, the right one of two as near.
        const auto cost = [&](qreal x) {
            const bool over = frame.left() + framePadding <= x && x <= frame.right() - framePadding;
            return std::pair(!over, std::abs(x - foot.x()) - (x > foot.x() ? .25 : 0));
        };
        std::optional<qreal> best;
        for (const FamilyTreeBox& box : layout_.boxes) {
            for (const qreal x : {box.rect.left() - gap / 2, box.rect.right() + gap / 2}) {
                if (x - framePadding >= 0 && (!best || cost(x) < cost(*best)) && clear(x)) {
                    best = x;
                }
            }
        }
        if (!best) {
            return {foot, {foot.x(), frame.top()}};
        }
        frame = frame.united(QRectF(*best - framePadding, frame.top(), 2 * framePadding, 1));
        // Below his foot, above the line down to his own children's row.
        const qreal aside = his.bottom() + (rowPitch - familyBoxHeight) / 4;
        return {foot, {foot.x(), aside}, {*best, aside}, {*best, frame.top()}};
    }

    // Each later deceased's spouses and children, with their descendants, in
    // a frame of their own below everything drawn so far, under him as far
    // as the margin allows; one of them who died later in turn gets his own.
    void placeLaterFamilies();

    const QRectF& rect(std::size_t box) const { return layout_.boxes[box].rect; }

    void line(QPointF from, QPointF to) { layout_.lines.emplace_back(from, to); }

    // From the parent (none: children listed without their parent) down to
    // each child's top, the children joined on one bus line.
    void connect(std::optional<QPointF> parent, const std::vector<QPointF>& children, qreal bus) {
        // Without a parent a single child has nobody to be joined to.
        if (children.size() < (parent ? 1U : 2U)) {
            return;
        }
        qreal left = children.front().x();
        qreal right = left;
        for (const QPointF& child : children) {
            left = std::min(left, child.x());
            right = std::max(right, child.x());
            line({child.x(), bus}, child);
        }
        if (parent) {
            left = std::min(left, parent->x());
            right = std::max(right, parent->x());
            line(*parent, {parent->x(), bus});
        }
        if (right > left) {
            line({left, bus}, {right, bus});
        }
    }

    // Places a person's column with its left edge at left; returns his box.
    std::size_t place(const Column& column, qreal left, int row) {
        const Person& person = *column.person;
        const std::size_t box =
            add(boxOf(person.key(), person.name, column.place, person.alive, person.takes(),
                      person.status, person.adopted, person.laterDeath),
                0, row, person.name, &person.laterDeath);
        const std::vector<QPointF> children =
            placeRow(column.children, left + (column.width - column.childrenSpan()) / 2, row + 1);
        const qreal centre = children.empty() ? left + column.width / 2
                                              : (children.front().x() + children.back().x()) / 2;
        layout_.boxes[box].rect.moveLeft(centre - familyBoxWidth / 2);
        connect(bottomCentre(rect(box)), children, busHeight(row));
        return box;
    }

    // Places the columns side by side from left; returns the top of each
    // person's box.
    std::vector<QPointF> placeRow(const std::vector<Column>& columns, qreal left, int row) {
        std::vector<QPointF> tops;
        for (const Column& column : columns) {
            tops.push_back(topCentre(rect(place(column, left, row))));
            left += column.width + gap;
        }
        return tops;
    }

private:
    struct Later {
        std::size_t box;
        const FamilyTree* tree;
        std::string name;
    };

    FamilyTreeLayout& layout_;
    std::vector<Later> later_;
};

// The deceased with his spouses beside him and his descendants under him.
struct DeceasedColumn {
    std::vector<Column> children;
    qreal coupleWidth = familyBoxWidth;
    qreal width = familyBoxWidth;
};

DeceasedColumn measureDeceased(const FamilyTree& tree) {
    DeceasedColumn column;
    column.children = measureAll(tree.children, childPlace);
    column.coupleWidth =
        familyBoxWidth + static_cast<qreal>(tree.spouses.size()) * (familyBoxWidth + gap);
    column.width = std::max(column.coupleWidth, spanOf(column.children));
    return column;
}

// The spouse's sex as entered, else the other sex than the deceased's.
Sex spouseSex(const FamilyTree& tree, const Spouse& spouse) {
    if (spouse.sex != Sex::unknown) {
        return spouse.sex;
    }
    return tree.sex == Sex::male ? Sex::female : tree.sex == Sex::female ? Sex::male : Sex::unknown;
}

void Builder::placeLaterFamilies() {
    // Grows while it runs: a later family's member may have died later too.
    for (std::size_t next = 0; next < later_.size(); ++next) {
        const Later owner = later_[next];
        const FamilyTree& tree = *owner.tree;
        if (tree.spouses.empty() && tree.children.empty()) {
            continue;
        }
        qreal bottom = 0;
        for (const FamilyTreeBox& box : layout_.boxes) {
            bottom = std::max(bottom, box.rect.bottom());
        }
        for (const FamilyTreeGroup& group : layout_.groups) {
            bottom = std::max(bottom, group.rect.bottom());
        }
        // The first row whose frame starts clear of everything above it.
        int row = 0;
        while (rowTop(row) - captionSpace - framePadding < bottom + frameClearance) {
            ++row;
        }
        const std::vector<Column> children = measureAll(tree.children, childPlace);
        const qreal spousesWidth = static_cast<qreal>(tree.spouses.size()) * (familyBoxWidth + gap);
        const qreal width =
            tree.children.empty() ? spousesWidth - gap : spousesWidth + spanOf(children);
        const qreal centre = layout_.boxes[owner.box].rect.center().x();
        const qreal left = std::max(margin + framePadding, centre - width / 2);

        FamilyTreeGroup group;
        group.key = layout_.boxes[owner.box].key;
        // His name in the genitive ("Ali'nin"); without one his place, a
        // common noun, takes the same ending without the apostrophe
        // ("Kızının").
        const QString name = QString::fromStdString(owner.name).trimmed();
        QString whose = QString::fromStdString(harzel::statute::genitive(
            (name.isEmpty() ? layout_.boxes[owner.box].title : name).toStdString()));
        if (name.isEmpty()) {
            whose.remove(QLatin1Char('\''));
        }
        group.caption = whose + QStringLiteral(" mirasçıları");
        group.rect = QRectF(left - framePadding, rowTop(row) - captionSpace - framePadding,
                            width + 2 * framePadding, 0);
        const std::size_t firstBox = layout_.boxes.size();
        qreal at = left;
        for (const Spouse& spouse : tree.spouses) {
            add(boxOf(spouse.key(), spouse.name, spousePlace.of(spouseSex(tree, spouse)),
                      spouse.alive, spouse.takes(), spouse.status, false, spouse.laterDeath),
                at, row, spouse.name, &spouse.laterDeath);
            at += familyBoxWidth + gap;
        }
        placeRow(children, at, row);
        qreal frameBottom = 0;
        for (std::size_t box = firstBox; box < layout_.boxes.size(); ++box) {
            frameBottom = std::max(frameBottom, layout_.boxes[box].rect.bottom());
        }
        group.rect.setBottom(frameBottom + framePadding);
        group.joint = jointDown(layout_.boxes[owner.box].rect, group.rect);
        layout_.groups.push_back(std::move(group));
    }
}

QString deceasedDetail(const FamilyTree& tree, const QString& name) {
    QString detail = name.trimmed().isEmpty() ? QString() : QStringLiteral("Mûris");
    if (tree.deathDate) {
        detail += (detail.isEmpty() ? QString() : QStringLiteral(", ")) + QStringLiteral("† ") +
                  deathDateText(*tree.deathDate);
    }
    return detail;
}

// The labels of a tree's persons; those of a later death's own family
// follow his label ("Ali › Karısı").
class Labeller {
public:
    explicit Labeller(std::map<std::string, QString>& labels) : labels_(labels) {}

    void tree(const FamilyTree& tree, const QString& prefix) {
        for (const Spouse& spouse : tree.spouses) {
            const QString label =
                one(spouse.path, spouse.name, prefix + spousePlace.of(spouseSex(tree, spouse)));
            later(spouse.laterDeath, label);
        }
        all(tree.children, prefix, childPlace);
        parent(tree.father, prefix, "Babası", paternalHalfPlace);
        parent(tree.mother, prefix, "Annesi", maternalHalfPlace);
        all(tree.siblings, prefix, siblingPlace);
        const harzel::statute::Grandparents& grand = tree.grandparents;
        parent(grand.paternalGrandfather, prefix, "Babasının babası", paternalUnclePlace);
        parent(grand.paternalGrandmother, prefix, "Babasının annesi", paternalUnclePlace);
        all(grand.paternalChildren, prefix, paternalUnclePlace);
        parent(grand.maternalGrandfather, prefix, "Annesinin babası", maternalUnclePlace);
        parent(grand.maternalGrandmother, prefix, "Annesinin annesi", maternalUnclePlace);
        all(grand.maternalChildren, prefix, maternalUnclePlace);
    }

private:
    // His name, else his place; returns the label.
    QString one(const std::string& path, const std::string& name, const QString& place) {
        const QString named = QString::fromStdString(name).trimmed();
        return labels_[path] = named.isEmpty() ? place : named;
    }

    void later(const std::vector<FamilyTree>& laterDeath, const QString& label) {
        if (!laterDeath.empty()) {
            tree(laterDeath.front(), label + QStringLiteral(" › "));
        }
    }

    // A person, his later death's family and, under him, his descendants.
    void person(const Person& person, const QString& place) {
        const QString label = one(person.path, person.name, place);
        later(person.laterDeath, label);
        for (const Person& child : person.children) {
            this->person(child, label + QStringLiteral(" › ") + childPlace.of(child.sex));
        }
    }

    void all(const std::vector<Person>& persons, const QString& prefix, const Place& place) {
        for (const Person& one : persons) {
            person(one, prefix + place.of(one.sex));
        }
    }

    // A parent or grandparent; his own children by another partner are the
    // half siblings, or the uncles and aunts, of his side.
    void parent(const std::optional<Person>& parent, const QString& prefix, const char* place,
                const Place& childrenPlace) {
        if (!parent) {
            return;
        }
        const QString label = one(parent->path, parent->name, prefix + QString::fromUtf8(place));
        later(parent->laterDeath, label);
        all(parent->children, prefix, childrenPlace);
    }

    std::map<std::string, QString>& labels_;
};

} // namespace

std::map<std::string, QString> familyPersonLabels(const FamilyTree& tree) {
    std::map<std::string, QString> labels;
    Labeller(labels).tree(tree, {});
    return labels;
}

QString deathDateText(const DeathDate& date) {
    return QStringLiteral("%1.%2.%3")
        .arg(date.day, 2, 10, QLatin1Char('0'))
        .arg(date.month, 2, 10, QLatin1Char('0'))
        .arg(date.year, 4, 10, QLatin1Char('0'));
}

FamilyTreeLayout layOutFamilyTree(const FamilyTree& tree, const QString& deceasedName) {
    FamilyTreeLayout layout;
    Builder builder(layout);
    const harzel::statute::Grandparents& grand = tree.grandparents;

    // Left to right: the father's side (his brothers and sisters, his
    // children by another partner), the full siblings, the deceased, and the
    // mother's side mirrored.
    std::vector<Column> paternalUncles;
    for (const auto* grandparent : {&grand.paternalGrandfather, &grand.paternalGrandmother}) {
        if (*grandparent) {
            std::vector<Column> half = measureAll((*grandparent)->children, paternalUnclePlace);
            paternalUncles.insert(paternalUncles.end(), half.begin(), half.end());
        }
    }
    const std::size_t paternalFull = paternalUncles.size();
    {
        std::vector<Column> full = measureAll(grand.paternalChildren, paternalUnclePlace);
        paternalUncles.insert(paternalUncles.end(), full.begin(), full.end());
    }
    std::vector<Column> maternalUncles = measureAll(grand.maternalChildren, maternalUnclePlace);
    const std::size_t maternalFull = maternalUncles.size();
    for (const auto* grandparent : {&grand.maternalGrandfather, &grand.maternalGrandmother}) {
        if (*grandparent) {
            std::vector<Column> half = measureAll((*grandparent)->children, maternalUnclePlace);
            maternalUncles.insert(maternalUncles.end(), half.begin(), half.end());
        }
    }
    const std::vector<Column> paternalHalf =
        tree.father ? measureAll(tree.father->children, paternalHalfPlace) : std::vector<Column>{};
    const std::vector<Column> maternalHalf =
        tree.mother ? measureAll(tree.mother->children, maternalHalfPlace) : std::vector<Column>{};
    const std::vector<Column> siblings = measureAll(tree.siblings, siblingPlace);
    const DeceasedColumn deceased = measureDeceased(tree);

    // The middle holds both parents side by side, whatever stands under them.
    const qreal parentsWidth = 2 * familyBoxWidth + gap;
    const qreal fullWidth = spanOf(siblings) + (siblings.empty() ? 0 : gap) + deceased.width;
    const qreal middleContent = spanOf(paternalHalf) + (paternalHalf.empty() ? 0 : gap) +
                                fullWidth + (maternalHalf.empty() ? 0 : gap) + spanOf(maternalHalf);
    const qreal middleWidth = std::max(parentsWidth, middleContent);
    const qreal middleLeft = margin + spanOf(paternalUncles) + (paternalUncles.empty() ? 0 : gap);
    const qreal middleRight = middleLeft + middleWidth;
    const qreal paternalHalfLeft = middleLeft + (middleWidth - middleContent) / 2;
    const qreal fullLeft =
        paternalHalfLeft + spanOf(paternalHalf) + (paternalHalf.empty() ? 0 : gap);
    const qreal deceasedLeft = fullLeft + spanOf(siblings) + (siblings.empty() ? 0 : gap);
    const qreal fullRight = deceasedLeft + deceased.width;

    // The deceased first, his spouses to his right, his children under him.
    FamilyTreeBox deceasedBox;
    deceasedBox.title =
        deceasedName.trimmed().isEmpty() ? QStringLiteral("Mûris") : deceasedName.trimmed();
    deceasedBox.detail = deceasedDetail(tree, deceasedName);
    deceasedBox.deceased = true;
    const QRectF deceasedRect = builder.rect(builder.add(
        deceasedBox, deceasedLeft + (deceased.width - deceased.coupleWidth) / 2, deceasedRow));
    qreal spouseLeft = deceasedRect.right() + gap;
    for (const Spouse& spouse : tree.spouses) {
        builder.add(boxOf(spouse.key(), spouse.name, spousePlace.of(spouseSex(tree, spouse)),
                          spouse.alive, spouse.takes(), spouse.status, false, spouse.laterDeath),
                    spouseLeft, deceasedRow, spouse.name, &spouse.laterDeath);
        builder.line({spouseLeft - gap, deceasedRect.center().y()},
                     {spouseLeft, deceasedRect.center().y()});
        spouseLeft += familyBoxWidth + gap;
    }
    const std::vector<QPointF> childTops = builder.placeRow(
        deceased.children, deceasedLeft + (deceased.width - spanOf(deceased.children)) / 2,
        deceasedRow + 1);
    builder.connect(bottomCentre(deceasedRect), childTops, Builder::busHeight(deceasedRow));

    const std::vector<QPointF> paternalUncleTops =
        builder.placeRow(paternalUncles, margin, parentRow);
    const std::vector<QPointF> paternalHalfTops =
        builder.placeRow(paternalHalf, paternalHalfLeft, deceasedRow);
    std::vector<QPointF> fullTops = builder.placeRow(siblings, fullLeft, deceasedRow);
    fullTops.push_back(topCentre(deceasedRect));
    const std::vector<QPointF> maternalHalfTops =
        builder.placeRow(maternalHalf, fullRight + gap, deceasedRow);
    const std::vector<QPointF> maternalUncleTops =
        builder.placeRow(maternalUncles, middleRight + gap, parentRow);

    // The parents side by side over the full siblings and the deceased.
    const bool bothParents = tree.father && tree.mother;
    const qreal parentsCentre = std::clamp(
        (fullLeft + fullRight) / 2, middleLeft + parentsWidth / 2, middleRight - parentsWidth / 2);
    std::optional<QPointF> fatherBottom;
    std::optional<QPointF> motherBottom;
    std::optional<QPointF> fullParent;
    if (tree.father) {
        const qreal at = bothParents ? parentsCentre - gap / 2 - familyBoxWidth
                                     : parentsCentre - familyBoxWidth / 2;
        const Person& father = *tree.father;
        const std::size_t box =
            builder.add(boxOf(father.key(), father.name, QStringLiteral("Babası"), father.alive,
                              father.takes(), father.status, false, father.laterDeath),
                        at, parentRow, father.name, &father.laterDeath);
        fatherBottom = bottomCentre(builder.rect(box));
        fullParent = fatherBottom;
    }
    if (tree.mother) {
        const qreal at = bothParents ? parentsCentre + gap / 2 : parentsCentre - familyBoxWidth / 2;
        const Person& mother = *tree.mother;
        const std::size_t box =
            builder.add(boxOf(mother.key(), mother.name, QStringLiteral("Annesi"), mother.alive,
                              mother.takes(), mother.status, false, mother.laterDeath),
                        at, parentRow, mother.name, &mother.laterDeath);
        motherBottom = bottomCentre(builder.rect(box));
        fullParent = motherBottom;
    }
    if (bothParents) {
        // The children of both hang from the line that joins them.
        const qreal middle = builder.rect(layout.boxes.size() - 1).center().y();
        builder.line({parentsCentre - gap / 2, middle}, {parentsCentre + gap / 2, middle});
        fullParent = QPointF(parentsCentre, middle);
    }
    builder.connect(fullParent, fullTops, Builder::busHeight(parentRow));
    constexpr qreal halfLift = 8;
    if (fatherBottom) {
        builder.connect(fatherBottom, paternalHalfTops, Builder::busHeight(parentRow, halfLift));
    }
    if (motherBottom) {
        builder.connect(motherBottom, maternalHalfTops, Builder::busHeight(parentRow, halfLift));
    }

    // The grandparents over their children: the father or the mother and
    // the uncles and aunts beside them.
    const auto placeGrandparents = [&](const std::optional<Person>& grandfather,
                                       const std::optional<Person>& grandmother,
                                       std::vector<QPointF> children, qreal over, Sex side,
                                       const std::vector<QPointF>& grandfatherHalf,
                                       const std::vector<QPointF>& grandmotherHalf) {
        const bool both = grandfather && grandmother;
        qreal at = both ? over - gap / 2 - familyBoxWidth : over - familyBoxWidth / 2;
        const bool paternal = side == Sex::male;
        std::optional<QPointF> parent;
        for (const std::optional<Person>* grandparent : {&grandfather, &grandmother}) {
            if (!*grandparent) {
                continue;
            }
            const Person& person = **grandparent;
            const bool male = grandparent == &grandfather;
            const QString place =
                QString::fromUtf8(paternal ? (male ? "Babasının babası" : "Babasının annesi")
                                           : (male ? "Annesinin babası" : "Annesinin annesi"));
            const std::size_t box =
                builder.add(boxOf(person.key(), person.name, place, person.alive, person.takes(),
                                  person.status, false, person.laterDeath),
                            at, grandparentRow, person.name, &person.laterDeath);
            parent = bottomCentre(builder.rect(box));
            builder.connect(parent, male ? grandfatherHalf : grandmotherHalf,
                            Builder::busHeight(grandparentRow, halfLift));
            at += familyBoxWidth + gap;
        }
        if (both) {
            const qreal middle = Builder::rowTop(grandparentRow) + familyBoxHeight / 2;
            builder.line({over - gap / 2, middle}, {over + gap / 2, middle});
            parent = QPointF(over, middle);
        }
        builder.connect(parent, children, Builder::busHeight(grandparentRow));
    };
    // Which of the uncles' tops hang from both grandparents, and which from
    // one of them only.
    const auto slice = [](const std::vector<QPointF>& tops, std::size_t from, std::size_t to) {
        return std::vector<QPointF>(tops.begin() + static_cast<std::ptrdiff_t>(from),
                                    tops.begin() + static_cast<std::ptrdiff_t>(to));
    };
    const auto halfCount = [](const std::optional<Person>& grandparent) {
        return grandparent ? grandparent->children.size() : std::size_t{0};
    };
    {
        std::vector<QPointF> children =
            slice(paternalUncleTops, paternalFull, paternalUncleTops.size());
        if (fatherBottom) {
            children.push_back({fatherBottom->x(), Builder::rowTop(parentRow)});
        }
        const std::size_t byGrandfather = halfCount(grand.paternalGrandfather);
        qreal over = margin + familyBoxWidth + gap / 2;
        if (!children.empty()) {
            over = (children.front().x() + children.back().x()) / 2;
        }
        if (grand.paternalGrandfather || grand.paternalGrandmother) {
            over = std::max(over, margin + (grand.paternalGrandfather && grand.paternalGrandmother
                                                ? familyBoxWidth + gap / 2
                                                : familyBoxWidth / 2));
        }
        placeGrandparents(grand.paternalGrandfather, grand.paternalGrandmother, children, over,
                          Sex::male, slice(paternalUncleTops, 0, byGrandfather),
                          slice(paternalUncleTops, byGrandfather, paternalFull));
    }
    {
        std::vector<QPointF> children;
        if (motherBottom) {
            children.push_back({motherBottom->x(), Builder::rowTop(parentRow)});
        }
        const std::vector<QPointF> full = slice(maternalUncleTops, 0, maternalFull);
        children.insert(children.end(), full.begin(), full.end());
        const std::size_t byGrandfather = halfCount(grand.maternalGrandfather);
        qreal over = children.empty() ? middleRight - familyBoxWidth
                                      : (children.front().x() + children.back().x()) / 2;
        // Never over the father's parents.
        qreal paternalRight = 0;
        for (const FamilyTreeBox& box : layout.boxes) {
            if (box.rect.top() == Builder::rowTop(grandparentRow)) {
                paternalRight = std::max(paternalRight, box.rect.right());
            }
        }
        const qreal half = grand.maternalGrandfather && grand.maternalGrandmother
                               ? familyBoxWidth + gap / 2
                               : familyBoxWidth / 2;
        if (paternalRight > 0) {
            over = std::max(over, paternalRight + gap + half);
        }
        placeGrandparents(
            grand.maternalGrandfather, grand.maternalGrandmother, children, over, Sex::female,
            slice(maternalUncleTops, maternalFull, maternalFull + byGrandfather),
            slice(maternalUncleTops, maternalFull + byGrandfather, maternalUncleTops.size()));
    }

    builder.placeLaterFamilies();

    // Without grandparents, uncles or parents the rows above the deceased
    // stay empty: the picture starts at its first row with a box.
    qreal top = deceasedRect.top();
    QRectF bounds;
    for (const FamilyTreeBox& box : layout.boxes) {
        top = std::min(top, box.rect.top());
        bounds = bounds.united(box.rect);
    }
    for (const FamilyTreeGroup& group : layout.groups) {
        bounds = bounds.united(group.rect);
    }
    const QPointF shift(0, margin - top);
    for (FamilyTreeBox& box : layout.boxes) {
        box.rect.translate(shift);
    }
    for (QLineF& line : layout.lines) {
        line.translate(shift);
    }
    for (FamilyTreeGroup& group : layout.groups) {
        group.rect.translate(shift);
        for (QPointF& point : group.joint) {
            point += shift;
        }
    }
    layout.size = QSizeF(bounds.right() + margin, bounds.bottom() + shift.y() + margin);
    return layout;
}
