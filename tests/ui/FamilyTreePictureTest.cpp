// SPDX-License-Identifier: GPL-3.0-or-later
// The family tree drawn: a box for every person and the deceased, none over
// another however the tree branches, each generation in its row below its
// parents, the dead and the excluded greyed with † before the dead.
#include "FamilyTreePicture.h"

#include "FamilyFile.h"
#include "FamilyTrees.h"
#include "harzel/Amounts.h"

#include <QImage>
#include <QTest>
#include <algorithm>
#include <map>
#include <random>
#include <set>

namespace {

// A deceased with his whole family around him: spouse, children and a
// predeceased daughter's children, a half brother by the father, a full
// brother excluded, an uncle and the grandparents.
const QByteArray wideFamily = R"({
  "sex": "male", "deathDate": "2023-05-10",
  "spouse": {"alive": true, "name": "Ayşe"},
  "children": [
    {"alive": true, "name": "Mehmet", "sex": "male"},
    {"alive": false, "name": "Fatma", "sex": "female", "children": [
      {"alive": true, "name": "Ali", "sex": "male"}, {"alive": true, "sex": "female"}]},
    {"alive": true, "name": "Zeynep", "sex": "female", "adopted": true}],
  "father": {"alive": false, "name": "Hasan", "children": [
    {"alive": true, "name": "Veli", "sex": "male"}]},
  "mother": {"alive": true, "name": "Hatice", "children": [
    {"alive": true, "name": "Selma", "sex": "female"}]},
  "siblings": [{"alive": true, "name": "Osman", "sex": "male", "status": "unworthy"}],
  "grandparents": {
    "paternalGrandfather": {"alive": false}, "paternalGrandmother": {"alive": false},
    "paternalChildren": [{"alive": true, "name": "Rıza", "sex": "male", "children": [
      {"alive": true, "name": "Kemal", "sex": "male"}]}],
    "maternalGrandfather": {"alive": false},
    "maternalGrandmother": {"alive": true, "name": "Emine"},
    "maternalChildren": [{"alive": true, "name": "Nuri", "sex": "male"}]}
})";

// Gives the first box whose title matches exactly, so a dead person has to be looked up with the
// "† " that his drawn title carries.
const FamilyTreeBox* boxTitled(const FamilyTreeLayout& layout, const QString& title) {
    const auto found = std::find_if(layout.boxes.begin(), layout.boxes.end(),
                                    [&](const FamilyTreeBox& box) { return box.title == title; });
    // The pointer leads into layout.boxes and holds only while that layout lives unchanged; null
    // says that no box bears the title.
    return found == layout.boxes.end() ? nullptr : &*found;
}

// A horizontal or vertical line makes a rectangle without height or width, which QRectF takes to
// contain no point. Half a unit added on every side gives it a body and absorbs rounding;
// normalized() comes first because a line drawn leftwards or upwards has a negative extent.
bool onLine(const QLineF& line, QPointF point) {
    // The lines are horizontal or vertical: on the line is within its span.
    return QRectF(line.p1(), line.p2()).normalized().adjusted(-.5, -.5, .5, .5).contains(point);
}

// Two lines meet when an end of one lies on the other, which covers corners and T-joints. Lines
// that merely cross, with no end at the crossing, do not meet, so one family's line may pass over
// another's without joining them.
bool lineMeets(const QLineF& a, const QLineF& b) {
    return onLine(a, b.p1()) || onLine(a, b.p2()) || onLine(b, a.p1()) || onLine(b, a.p2());
}

// Whether lines, each meeting the next, run from the top of the lower box
// up to the upper box.
bool joined(const FamilyTreeLayout& layout, const QRectF& upper, const QRectF& lower) {
    // The y axis runs downwards, so top() is the upper edge, and the search starts from its
    // middle.
    const QPointF top(lower.center().x(), lower.top());
    const QRectF edges = upper.adjusted(-.5, -.5, .5, .5);
    // Indices of the lines found so far, serving as the queue of a breadth-first search.
    std::vector<std::size_t> reached;
    // A line is marked as soon as it is queued, so it enters the queue once and the search ends
    // even where lines form a loop.
    std::vector<bool> used(layout.lines.size(), false);
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        if (onLine(layout.lines[i], top)) {
            reached.push_back(i);
            used[i] = true;
        }
    }
    // The queue grows inside the loop, hence an index and a size read anew at each step; a
    // push_back could invalidate iterators.
    for (std::size_t step = 0; step < reached.size(); ++step) {
        const QLineF& line = layout.lines[reached[step]];
        // Only a line's ends count: one that passes across the upper box without ending there does
        // not join it.
        if (edges.contains(line.p1()) || edges.contains(line.p2())) {
            return true;
        }
        for (std::size_t i = 0; i < layout.lines.size(); ++i) {
            if (!used[i] && lineMeets(line, layout.lines[i])) {
                used[i] = true;
                reached.push_back(i);
            }
        }
    }
    // The queue ran dry: no chain of meeting lines touches the upper box. Boxes themselves are no
    // links in a chain.
    return false;
}

// Ahmet died, his son Ali after him and before the division, leaving his
// own wife and son.
const QByteArray ahmetsFamily = R"({"harzel": 2, "deceased": "P1", "divided": "2025-06-01",
  "persons": [
    {"id": "P1", "name": "Ahmet", "sex": "male", "died": "2024-03-10"},
    {"id": "P2", "name": "Ayşe", "sex": "female"},
    {"id": "P3", "name": "Mehmet", "sex": "male"},
    {"id": "P4", "name": "Ali", "sex": "male", "died": "2024-09-01"},
    {"id": "P5", "name": "Zehra", "sex": "female"},
    {"id": "P6", "name": "Can", "sex": "male"}],
  "unions": [{"partners": ["P1", "P2"], "children": ["P3", "P4"]},
             {"partners": ["P4", "P5"], "children": ["P6"]}]})";

harzel::statute::PeopleDocument peopleOf(const QByteArray& json) {
    const std::optional<harzel::statute::TreeValue> value = treeValueOfJson(json);
    if (!value) {
        QTest::qFail("not JSON", __FILE__, __LINE__);
        return {};
    }
    auto document = harzel::statute::readPeopleDocument(*value);
    if (!document) {
        QTest::qFail(document.refusal().message.c_str(), __FILE__, __LINE__);
        return {};
    }
    return *document;
}

// Both laws' division of the document, with amounts when it gives an estate.
std::optional<harzel::family::FamilyComparison>
resultOf(const harzel::statute::PeopleDocument& document) {
    const auto tree = harzel::statute::deceasedTree(document.people, document.deceased,
                                                    harzel::statute::divisionDate(document));
    if (!tree) {
        QTest::qFail(tree.refusal().message.c_str(), __FILE__, __LINE__);
        return std::nullopt;
    }
    std::optional<harzel::EstateFigures> figures;
    if (document.estate) {
        figures = harzel::EstateFigures{
            harzel::readAmount(*document.estate, harzel::AmountNotation::plain).kurus};
    }
    auto compared = harzel::family::divideByBothLaws(*tree, figures);
    if (!compared) {
        QTest::qFail(compared.refusal().message.c_str(), __FILE__, __LINE__);
        return std::nullopt;
    }
    return std::move(compared.value());
}

const FamilyTreeBox* boxKeyed(const FamilyTreeLayout& layout, const std::string& key) {
    const auto found = std::find_if(layout.boxes.begin(), layout.boxes.end(),
                                    [&](const FamilyTreeBox& box) { return box.key == key; });
    return found == layout.boxes.end() ? nullptr : &*found;
}

bool onEdge(const QRectF& box, QPointF point) {
    return box.adjusted(-.5, -.5, .5, .5).contains(point) &&
           !box.adjusted(.5, .5, -.5, -.5).contains(point);
}

bool onPolyline(const std::vector<QPointF>& line, QPointF point) {
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (onLine(QLineF(line[i - 1], line[i]), point)) {
            return true;
        }
    }
    return false;
}

// What is wrong with a family drawn from persons, empty when nothing is:
// each person one box, no box over another nor a line over a box, every
// union's line from one partner's box to the other's, every child in a row
// below his parents joined to the union's drop by lines that meet, the last
// down to the top of his box.
QString faultOf(const FamilyTreeLayout& layout, const harzel::statute::PeopleDocument& document) {
    const auto& boxes = layout.boxes;
    if (boxes.size() != document.people.persons.size()) {
        return QStringLiteral("%1 boxes").arg(boxes.size());
    }
    const QRectF picture(QPointF(0, 0), layout.size);
    std::vector<std::size_t> order(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        order[i] = i;
        if (boxes[i].key != document.people.persons[i].id) {
            return QStringLiteral("box %1 is not its person's").arg(i);
        }
        if (!picture.contains(boxes[i].rect)) {
            return QStringLiteral("%1 outside the picture").arg(boxes[i].title);
        }
    }
    // Neighbours by their left edges: a box meets another only if it meets
    // one whose left edge comes before its right edge.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return boxes[a].rect.left() < boxes[b].rect.left();
    });
    for (std::size_t i = 0; i < order.size(); ++i) {
        const QRectF& box = boxes[order[i]].rect;
        for (std::size_t j = i + 1; j < order.size() && boxes[order[j]].rect.left() <= box.right();
             ++j) {
            if (box.intersects(boxes[order[j]].rect)) {
                return boxes[order[i]].title + QStringLiteral(" meets ") + boxes[order[j]].title;
            }
        }
    }
    // The lines that meet, one's end on the other, as groups; and no line
    // over the inside of a box.
    const std::vector<QLineF>& lines = layout.lines;
    std::vector<std::size_t> group(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        group[i] = i;
    }
    const auto groupOf = [&group](std::size_t i) {
        while (group[i] != i) {
            i = group[i] = group[group[i]];
        }
        return i;
    };
    std::multimap<qreal, std::size_t> across; // by height
    std::multimap<qreal, std::size_t> down;   // by abscissa
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].p1().y() == lines[i].p2().y()) {
            across.emplace(lines[i].p1().y(), i);
        } else if (lines[i].p1().x() == lines[i].p2().x()) {
            down.emplace(lines[i].p1().x(), i);
        } else {
            return QStringLiteral("a slanting line");
        }
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (const QPointF end : {lines[i].p1(), lines[i].p2()}) {
            for (auto* lines : {&across, &down}) {
                const qreal key = lines == &across ? end.y() : end.x();
                for (auto [at, last] = lines->equal_range(key); at != last; ++at) {
                    if (onLine(layout.lines[at->second], end)) {
                        group[groupOf(i)] = groupOf(at->second);
                    }
                }
            }
        }
    }
    std::vector<QLineF> everyLine(lines);
    for (const FamilyTreeUnion& one : layout.unions) {
        for (std::size_t i = 1; i < one.line.size(); ++i) {
            everyLine.emplace_back(one.line[i - 1], one.line[i]);
        }
    }
    for (const QLineF& line : everyLine) {
        const QRectF path = QRectF(line.p1(), line.p2()).normalized().adjusted(-.1, -.1, .1, .1);
        for (const FamilyTreeBox& box : boxes) {
            if (box.rect.adjusted(1, 1, -1, -1).intersects(path)) {
                return QStringLiteral("a line over ") + box.title;
            }
        }
    }
    for (const FamilyTreeUnion& drawn : layout.unions) {
        if (drawn.partners.size() == 2) {
            const QRectF& a = boxes[drawn.partners[0]].rect;
            const QRectF& b = boxes[drawn.partners[1]].rect;
            const std::vector<QPointF>& line = drawn.line;
            if (line.size() < 2 || !((onEdge(a, line.front()) && onEdge(b, line.back())) ||
                                     (onEdge(b, line.front()) && onEdge(a, line.back())))) {
                return QStringLiteral("the union of %1 and %2 does not join them")
                    .arg(boxes[drawn.partners[0]].title, boxes[drawn.partners[1]].title);
            }
        }
        const bool dropOnUnion =
            onPolyline(drawn.line, drawn.drop) ||
            std::any_of(drawn.partners.begin(), drawn.partners.end(), [&](std::size_t p) {
                return drawn.drop == QPointF(boxes[p].rect.center().x(), boxes[p].rect.bottom());
            });
        if (!dropOnUnion) {
            return QStringLiteral("a union's children hang from nothing");
        }
        for (const std::size_t c : drawn.children) {
            const QRectF& child = boxes[c].rect;
            for (const std::size_t p : drawn.partners) {
                if (child.top() <= boxes[p].rect.bottom()) {
                    return boxes[c].title + QStringLiteral(" not below ") + boxes[p].title;
                }
            }
            const QPointF top(child.center().x(), child.top());
            std::set<std::size_t> fromDrop;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                if (lines[i].p1() == drawn.drop || lines[i].p2() == drawn.drop) {
                    fromDrop.insert(groupOf(i));
                }
            }
            bool hangs = false;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                hangs = hangs || (lines[i].p2() == top && lines[i].p1().y() < top.y() &&
                                  fromDrop.contains(groupOf(i)));
            }
            if (!hangs) {
                return boxes[c].title + QStringLiteral(" not joined to his parents");
            }
        }
    }
    return {};
}

// A family grown at random from a deceased: children of a union, a new
// partner for someone (a second marriage), parents for one who has none,
// and now and then two persons already there married.
harzel::statute::PeopleDocument randomPeople(std::mt19937& random, int size) {
    using harzel::statute::FamilyUnion;
    using harzel::statute::PersonRecord;
    using harzel::statute::Sex;
    harzel::statute::PeopleDocument document;
    auto& persons = document.people.persons;
    auto& unions = document.people.unions;
    std::vector<bool> hasParents;
    const auto add = [&](Sex sex) {
        PersonRecord person;
        person.id = "P" + std::to_string(persons.size());
        person.name = "Kişi " + std::to_string(persons.size());
        person.sex = sex;
        persons.push_back(person);
        hasParents.push_back(false);
        return persons.back().id;
    };
    const auto pick = [&](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    document.deceased = add(Sex::male);
    harzel::statute::FamilyDate died;
    died.earliest = died.latest = {2024, 3, 10};
    died.text = "2024-03-10";
    persons.front().died = died;
    unions.push_back(FamilyUnion{{document.deceased, add(Sex::female)}, {}, {}, {}});
    while (static_cast<int>(persons.size()) < size) {
        const int step = static_cast<int>(pick(10));
        if (step < 5) {
            FamilyUnion& chosen = unions[pick(unions.size())];
            chosen.children.push_back({add(random() % 2 ? Sex::male : Sex::female)});
            hasParents.back() = true;
        } else if (step < 7) {
            const std::size_t p = pick(persons.size());
            unions.push_back(FamilyUnion{
                {persons[p].id, add(persons[p].sex == Sex::male ? Sex::female : Sex::male)},
                {},
                {},
                {}});
        } else if (step < 9) {
            const std::size_t p = pick(persons.size());
            if (!hasParents[p]) {
                hasParents[p] = true;
                const std::string id = persons[p].id;
                unions.push_back(FamilyUnion{{add(Sex::male), add(Sex::female)}, {{id}}, {}, {}});
            }
        } else {
            // Persons of two families married: a row each may not share.
            const std::size_t a = pick(persons.size());
            const std::size_t b = pick(persons.size());
            if (a != b) {
                unions.push_back(FamilyUnion{{persons[a].id, persons[b].id}, {}, {}, {}});
            }
        }
    }
    return document;
}

} // namespace

class FamilyTreePictureTest : public QObject {
    Q_OBJECT

private slots:
    void everyPersonHasOneBoxAndNoBoxMeetsAnother() {
        const FamilyTreeLayout layout = layOutFamilyTree(familyTreeOf(wideFamily), "Ahmet");
        // The deceased, his spouse, 5 descendants, 2 parents, 3 siblings,
        // 4 grandparents, 2 uncles and a cousin.
        QCOMPARE(layout.boxes.size(), std::size_t{19});
        // The deceased comes first in the list; other checks here rely on it when they take
        // boxes.front() or boxes[0].
        QVERIFY(layout.boxes.front().deceased);
        QCOMPARE(layout.boxes.front().title, QStringLiteral("Ahmet"));
        QCOMPARE(layout.boxes.front().detail, QStringLiteral("Mûris, † 10.05.2023"));
        const QRectF picture(QPointF(0, 0), layout.size);
        // Starting j after i compares each pair once, 171 pairs for 19 boxes. Boxes that only
        // share an edge do not intersect in QRectF's sense and would pass.
        for (std::size_t i = 0; i < layout.boxes.size(); ++i) {
            const QRectF& box = layout.boxes[i].rect;
            QVERIFY2(picture.contains(box), qPrintable(layout.boxes[i].title));
            for (std::size_t j = i + 1; j < layout.boxes.size(); ++j) {
                QVERIFY2(!box.intersects(layout.boxes[j].rect),
                         qPrintable(layout.boxes[i].title + " / " + layout.boxes[j].title));
            }
        }
    }

    // With no name given, the deceased's title falls back to "Mûris" and his detail keeps the date
    // alone; with a name, "Mûris" moves into the detail.
    void theDeadAndTheExcludedAreGreyedAndMarked() {
        const FamilyTreeLayout layout = layOutFamilyTree(familyTreeOf(wideFamily), {});
        struct Expected {
            const char* title;
            const char* detail;
            bool greyed;
        };
        // Grey and † are separate marks: Osman lives but is unworthy, so he is greyed without †,
        // while the deceased himself is not greyed. Someone unnamed has his place as title and an
        // empty detail, as with Fatma's second child.
        const Expected expected[] = {
            {"Mûris", "† 10.05.2023", false},
            {"Ayşe", "Karısı", false},
            {"Mehmet", "Oğlu", false},
            {"† Fatma", "Kızı", true},
            {"Kızı", "", false},
            {"Zeynep", "Kızı, evlatlık", false},
            {"† Hasan", "Babası", true},
            {"Veli", "Baba bir erkek kardeşi", false},
            {"Selma", "Ana bir kız kardeşi", false},
            {"Osman", "Erkek kardeşi, mirastan yoksun", true},
            {"† Babasının babası", "", true},
            {"Emine", "Annesinin annesi", false},
            {"Rıza", "Amcası", false},
            {"Nuri", "Dayısı", false},
        };
        for (const Expected& row : expected) {
            const FamilyTreeBox* box = boxTitled(layout, QString::fromUtf8(row.title));
            QVERIFY2(box != nullptr, row.title);
            QCOMPARE(box->detail, QString::fromUtf8(row.detail));
            QCOMPARE(box->greyed, row.greyed);
        }
    }

    void eachChildStandsARowBelowHisParentJoinedByLines() {
        const FamilyTreeLayout layout = layOutFamilyTree(familyTreeOf(wideFamily), "Ahmet");
        // The deceased is a child here too, under Hasan, and Osman, entered among the siblings,
        // hangs from the mother as well.
        const std::pair<const char*, const char*> families[] = {
            {"Ahmet", "Mehmet"}, {"† Fatma", "Ali"},   {"† Hasan", "Veli"},
            {"Hatice", "Selma"}, {"† Hasan", "Ahmet"}, {"Hatice", "Osman"},
            {"Rıza", "Kemal"},   {"Emine", "Hatice"},  {"† Babasının babası", "Rıza"},
            {"Emine", "Nuri"},
        };
        for (const auto& [parentTitle, childTitle] : families) {
            const FamilyTreeBox* parent = boxTitled(layout, QString::fromUtf8(parentTitle));
            const FamilyTreeBox* child = boxTitled(layout, QString::fromUtf8(childTitle));
            QVERIFY2(parent && child, childTitle);
            QVERIFY2(child->rect.top() > parent->rect.bottom(), childTitle);
            // The tops must lie less than two steps of box height plus 40 apart, so being
            // somewhere below the parent is not enough.
            QVERIFY2(child->rect.top() - parent->rect.top() < 2 * (familyBoxHeight + 40),
                     childTitle);
            QVERIFY2(joined(layout, parent->rect, child->rect), childTitle);
        }
        // A half brother hangs from his own parent only.
        QVERIFY(
            !joined(layout, boxTitled(layout, "Hatice")->rect, boxTitled(layout, "Veli")->rect));
    }

    void aDeceasedAloneStandsInTheTopRow() {
        const FamilyTreeLayout layout =
            layOutFamilyTree(familyTreeOf(R"({"sex": "female", "spouse": true})"), {});
        QCOMPARE(layout.boxes.size(), std::size_t{2});
        QCOMPARE(layout.boxes[1].title, QStringLiteral("Kocası"));
        QCOMPARE(layout.boxes[0].rect.top(), layout.boxes[1].rect.top());
        // A picture lower than two boxes has no room for an empty row kept for absent parents.
        QVERIFY(layout.size.height() < 2 * familyBoxHeight);
        // Nothing joins the deceased to parents he was not given.
        QCOMPARE(layout.lines.size(), std::size_t{1});
    }

    void everyPersonIsNamedAsEnteredElseByHisPlace() {
        // Keys are the paths of the persons in the entered JSON. Labels carry no †, unlike box
        // titles, and an unnamed child is told apart by his parent's name, as in "Fatma › Kızı".
        const auto labels = familyPersonLabels(familyTreeOf(wideFamily));
        const std::map<std::string, QString> expected = {
            {"spouse", "Ayşe"},
            {"children[0]", "Mehmet"},
            {"children[1]", "Fatma"},
            {"children[1].children[0]", "Ali"},
            {"children[1].children[1]", "Fatma › Kızı"},
            {"children[2]", "Zeynep"},
            {"father", "Hasan"},
            {"father.children[0]", "Veli"},
            {"mother", "Hatice"},
            {"mother.children[0]", "Selma"},
            {"siblings[0]", "Osman"},
            {"grandparents.paternalGrandfather", "Babasının babası"},
            {"grandparents.paternalGrandmother", "Babasının annesi"},
            {"grandparents.paternalChildren[0]", "Rıza"},
            {"grandparents.paternalChildren[0].children[0]", "Kemal"},
            {"grandparents.maternalGrandfather", "Annesinin babası"},
            {"grandparents.maternalGrandmother", "Emine"},
            {"grandparents.maternalChildren[0]", "Nuri"},
        };
        // Whole maps are compared, so a surplus or missing path fails as well as a wrong label.
        // The deceased has no entry: 18 labels against 19 boxes.
        QCOMPARE(labels, expected);
    }

    // Mehmet is entered as alive with a laterDeath, so his title stays without †, his box is not
    // greyed, and the later date goes into the detail.
    void aLaterDeathIsMarkedAndHisOwnFamilyNamedAfterHim() {
        const harzel::statute::FamilyTree tree = familyTreeOf(R"({
          "sex": "female", "deathDate": "2023-05-10",
          "children": [{"alive": true, "name": "Mehmet", "sex": "male", "laterDeath": {
            "deathDate": "2024-01-09", "spouse": {"alive": true},
            "children": [{"alive": true, "sex": "female"}, {"alive": true, "name": "Can"}]}}]
        })");
        const FamilyTreeLayout layout = layOutFamilyTree(tree, {});
        const FamilyTreeBox* mehmet = boxTitled(layout, "Mehmet");
        QVERIFY(mehmet);
        QCOMPARE(mehmet->detail, QStringLiteral("Oğlu, sonra † 09.01.2024"));
        QVERIFY(!mehmet->greyed);
        // The family under laterDeath is labelled by its place towards Mehmet, not towards the
        // first deceased: his wife is "Mehmet › Karısı", while Can keeps his own name.
        const std::map<std::string, QString> expected = {
            {"children[0]", "Mehmet"},
            {"children[0].laterDeath.spouse", "Mehmet › Karısı"},
            {"children[0].laterDeath.children[0]", "Mehmet › Kızı"},
            {"children[0].laterDeath.children[1]", "Can"},
        };
        QCOMPARE(familyPersonLabels(tree), expected);
    }

    void aLaterDeceasedsOwnHeirsStandFramedBelowHim() {
        // A son who died later with a wife, a daughter and a predeceased son's
        // child of his own; and the widow, who died later too, with her
        // husband of a later marriage.
        const harzel::statute::FamilyTree tree = familyTreeOf(R"({
          "sex": "male", "deathDate": "2023-05-10",
          "spouse": {"alive": true, "name": "Ayşe", "laterDeath": {"deathDate": "2024-03-01",
            "spouse": {"alive": true, "name": "Kadir"}}},
          "children": [
            {"alive": true, "name": "Ali", "sex": "male", "children": [
              {"alive": true, "name": "Deniz", "sex": "male"}], "laterDeath": {
              "deathDate": "2024-01-09", "spouse": {"alive": true, "name": "Elif"},
              "children": [{"alive": true, "name": "Nur", "sex": "female"},
                {"alive": false, "name": "Cem", "sex": "male", "children": [
                  {"alive": true, "name": "Ece", "sex": "female"}]}]}},
            {"alive": true, "name": "Zeynep", "sex": "female"},
            {"alive": true, "sex": "female", "laterDeath": {"deathDate": "2024-02-01",
              "spouse": {"alive": true}}}]
        })");
        const FamilyTreeLayout layout = layOutFamilyTree(tree, "Ahmet");
        struct Group {
            const char* owner;
            const char* caption;
            std::vector<std::pair<const char*, const char*>> heirs; // title, key
        };
        const Group groups[] = {
            {"Ali",
             "Ali'nin mirasçıları",
             {{"Elif", "children[0].laterDeath.spouse"},
              {"Nur", "children[0].laterDeath.children[0]"},
              {"† Cem", "children[0].laterDeath.children[1]"},
              {"Ece", "children[0].laterDeath.children[1].children[0]"}}},
            {"Ayşe", "Ayşe'nin mirasçıları", {{"Kadir", "spouse.laterDeath.spouse"}}},
            // Without a name, by her place.
            {"Kızı", "Kızının mirasçıları", {{"Kocası", "children[2].laterDeath.spouse"}}},
        };
        QCOMPARE(layout.groups.size(), std::size(groups));
        for (const Group& expected : groups) {
            const FamilyTreeBox* owner = boxTitled(layout, QString::fromUtf8(expected.owner));
            QVERIFY(owner);
            const auto group =
                std::find_if(layout.groups.begin(), layout.groups.end(),
                             [&](const FamilyTreeGroup& one) { return one.key == owner->key; });
            QVERIFY(group != layout.groups.end());
            QCOMPARE(group->caption, QString::fromUtf8(expected.caption));
            // Joined to him: the dashed line runs from his box to the frame.
            // Joined to him: the dashed line runs from his foot to the
            // frame's top, through no box but his.
            const std::vector<QPointF>& joint = group->joint;
            QVERIFY(joint.size() >= 2);
            QCOMPARE(joint.front(), QPointF(owner->rect.center().x(), owner->rect.bottom()));
            QCOMPARE(joint.back().y(), group->rect.top());
            QVERIFY(group->rect.left() <= joint.back().x() &&
                    joint.back().x() <= group->rect.right());
            for (std::size_t i = 1; i < joint.size(); ++i) {
                const QRectF segment =
                    QRectF(joint[i - 1], joint[i]).normalized().adjusted(-.5, -.5, .5, .5);
                for (const FamilyTreeBox& box : layout.boxes) {
                    QVERIFY2(&box == owner || !box.rect.adjusted(1, 1, -1, -1).intersects(segment),
                             qPrintable(QString::fromUtf8(expected.owner) + " / " + box.title));
                }
            }
            for (const auto& [title, key] : expected.heirs) {
                const FamilyTreeBox* heir = boxTitled(layout, QString::fromUtf8(title));
                QVERIFY2(heir, title);
                QCOMPARE(heir->key, std::string(key));
                QVERIFY2(heir->rect.top() > owner->rect.bottom(), title);
                QVERIFY2(group->rect.contains(heir->rect), title);
            }
        }
        // Cem's daughter hangs from him inside the frame.
        QVERIFY(joined(layout, boxTitled(layout, "† Cem")->rect, boxTitled(layout, "Ece")->rect));
        // Every box, the later families' included, inside the picture, and
        // no box over another or in a frame not its own.
        const QRectF picture(QPointF(0, 0), layout.size);
        QCOMPARE(layout.boxes.size(), std::size_t{12});
        for (std::size_t i = 0; i < layout.boxes.size(); ++i) {
            const FamilyTreeBox& box = layout.boxes[i];
            QVERIFY2(picture.contains(box.rect), qPrintable(box.title));
            for (std::size_t j = i + 1; j < layout.boxes.size(); ++j) {
                QVERIFY2(!box.rect.intersects(layout.boxes[j].rect),
                         qPrintable(box.title + " / " + layout.boxes[j].title));
            }
            const bool later = box.key.find("laterDeath") != std::string::npos;
            const int frames = static_cast<int>(std::count_if(
                layout.groups.begin(), layout.groups.end(),
                [&](const FamilyTreeGroup& g) { return g.rect.intersects(box.rect); }));
            QVERIFY2(frames == (later ? 1 : 0), qPrintable(box.title));
        }
        for (std::size_t i = 0; i < layout.groups.size(); ++i) {
            QVERIFY(picture.contains(layout.groups[i].rect));
            for (std::size_t j = i + 1; j < layout.groups.size(); ++j) {
                QVERIFY(!layout.groups[i].rect.intersects(layout.groups[j].rect));
            }
        }
    }

    void aLaterHeirsBoxShowsHisShares() {
        const harzel::statute::FamilyTree tree = familyTreeOf(R"({
          "sex": "male", "children": [{"alive": true, "name": "Ali", "sex": "male",
            "laterDeath": {"deathDate": "2024-01-09", "spouse": {"alive": true, "name": "Elif"}}}]
        })");
        FamilyTreePicture picture;
        picture.setTree(tree, "Ahmet");
        picture.showShares({{"children[0].laterDeath.spouse", "H 1/4 · MK 1/4"}});
        const FamilyTreeBox* elif = boxTitled(picture.layout(), "Elif");
        QVERIFY(elif);
        QCOMPARE(elif->detail, QStringLiteral("H 1/4 · MK 1/4"));
    }

    void aFamilyOfPersonsIsDrawnEachPersonOnceWithHisShares() {
        const harzel::statute::PeopleDocument document = peopleOf(ahmetsFamily);
        const auto result = resultOf(document);
        QVERIFY(result);
        FamilyTreePicture picture;
        picture.setPeople(document, &*result);
        const FamilyTreeLayout& layout = picture.layout();
        QCOMPARE(layout.boxes.size(), std::size_t{6});
        QCOMPARE(layout.unions.size(), std::size_t{2});
        QCOMPARE(faultOf(layout, document), QString());
        struct Expected {
            const char* key;
            const char* title;
            const char* detail;
            QStringList more;
            bool laterDeceased;
        };
        const Expected expected[] = {
            {"P1", "† Ahmet", "Mûris", {"ö. 10.03.2024"}, false},
            {"P2",
             "Ayşe",
             "Karısı",
             {"Ahmet'in mirası: H 1/8 · MK 1/4", "Ali'nin mirası: H 7/96 · MK 0",
              "Toplam: H 19/96 · MK 1/4"},
             false},
            {"P3",
             "Mehmet",
             "Oğlu",
             {"Ahmet'in mirası: H 7/16 · MK 3/8", "Toplam: H 7/16 · MK 3/8"},
             false},
            {"P4",
             "† Ali",
             "Oğlu, sonradan ölen",
             {"ö. 01.09.2024", "Ahmet'in mirası: H 7/16 · MK 3/8", "Payı mirasçılarına geçti"},
             true},
            {"P5",
             "Zehra",
             "Ali'nin karısı",
             {"Ali'nin mirası: H 7/128 · MK 3/32", "Toplam: H 7/128 · MK 3/32"},
             false},
            {"P6",
             "Can",
             "Torunu",
             {"Ali'nin mirası: H 119/384 · MK 9/32", "Toplam: H 119/384 · MK 9/32"},
             false},
        };
        for (const Expected& row : expected) {
            const FamilyTreeBox* box = boxKeyed(layout, row.key);
            QVERIFY2(box, row.key);
            QCOMPARE(box->title, QString::fromUtf8(row.title));
            QCOMPARE(box->detail, QString::fromUtf8(row.detail));
            QCOMPARE(box->more, row.more);
            QCOMPARE(box->laterDeceased, row.laterDeceased);
            QCOMPARE(box->deceased, row.key == std::string("P1"));
            QVERIFY2(!box->quiet && !box->greyed, row.key);
        }
        // The generations: Ahmet and Ayşe, their sons, Ali's son.
        const auto top = [&](const char* key) { return boxKeyed(layout, key)->rect.top(); };
        QCOMPARE(top("P1"), top("P2"));
        QCOMPARE(top("P3"), top("P4"));
        QCOMPARE(top("P4"), top("P5"));
        QVERIFY(top("P1") < top("P3") && top("P3") < top("P6"));
        const FamilyTreeUnion& ahmets = layout.unions[0];
        QCOMPARE(ahmets.partners, (std::vector<std::size_t>{0, 1}));
        QCOMPARE(ahmets.children, (std::vector<std::size_t>{2, 3}));
    }

    void anEstateGivenShowsTheAmounts() {
        QByteArray json = ahmetsFamily;
        json.replace(R"("divided": "2025-06-01",)",
                     R"("divided": "2025-06-01", "estate": "960000",)");
        const harzel::statute::PeopleDocument document = peopleOf(json);
        const auto result = resultOf(document);
        QVERIFY(result);
        const FamilyTreeLayout layout = layOutFamilyPeople(document, &*result);
        QCOMPARE(boxKeyed(layout, "P2")->more.back(),
                 QStringLiteral("H 190.000,00 TL · MK 240.000,00 TL"));
        // Without a result the boxes say who is who, and nothing of shares.
        const FamilyTreeLayout plain = layOutFamilyPeople(document);
        QCOMPARE(boxKeyed(plain, "P2")->more, QStringList());
        QCOMPARE(boxKeyed(plain, "P5")->detail, QStringLiteral("Ali'nin karısı"));
        QVERIFY(boxKeyed(plain, "P4")->laterDeceased);
        // Before his date of death is entered nobody is an heir yet: each is
        // placed beside the deceased by the unions.
        json.replace(R"("sex": "male", "died": "2024-03-10")", R"("sex": "male")");
        const FamilyTreeLayout undated = layOutFamilyPeople(peopleOf(json));
        QCOMPARE(boxKeyed(undated, "P3")->detail, QStringLiteral("Ahmet'in oğlu"));
        QCOMPARE(boxKeyed(undated, "P6")->detail, QStringLiteral("Ali'nin oğlu"));
        QVERIFY(boxKeyed(undated, "P6")->quiet);
    }

    void aPersonOfTwoUnionsIsDrawnOnceBesideBoth() {
        // Fatma married Kemal, who died, then Hakan; a child of each; and the
        // wife of her son, who takes nothing of her estate, drawn quieter.
        const harzel::statute::PeopleDocument document = peopleOf(R"({"harzel": 2,
          "deceased": "F", "divided": "2025-01-01",
          "persons": [
            {"id": "K", "name": "Kemal", "sex": "male", "died": "2001-05-02"},
            {"id": "F", "name": "Fatma", "sex": "female", "born": "~1950", "died": "2024-03-10"},
            {"id": "H", "name": "Hakan", "sex": "male"},
            {"id": "O", "name": "Oya", "sex": "female"},
            {"id": "E", "name": "Emre", "sex": "male"},
            {"id": "S", "name": "Selin", "sex": "female"}],
          "unions": [{"partners": ["K", "F"], "children": ["O"]},
                     {"partners": ["F", "H"], "children": ["E"]},
                     {"partners": ["E", "S"]}]})");
        const auto result = resultOf(document);
        QVERIFY(result);
        const FamilyTreeLayout layout = layOutFamilyPeople(document, &*result);
        QCOMPARE(faultOf(layout, document), QString());
        QCOMPARE(std::count_if(layout.boxes.begin(), layout.boxes.end(),
                               [](const FamilyTreeBox& box) { return box.key == "F"; }),
                 1);
        QCOMPARE(layout.unions.size(), std::size_t{3});
        const QRectF& fatma = boxKeyed(layout, "F")->rect;
        for (std::size_t u = 0; u < 2; ++u) {
            const auto& line = layout.unions[u].line;
            QVERIFY(onEdge(fatma, line.front()) || onEdge(fatma, line.back()));
        }
        // Oya under Kemal's union, Emre under Hakan's, none under the other.
        const bool oyaLeft =
            boxKeyed(layout, "O")->rect.center().x() < boxKeyed(layout, "E")->rect.center().x();
        QCOMPARE(oyaLeft, layout.unions[0].drop.x() < layout.unions[1].drop.x());
        QCOMPARE(boxKeyed(layout, "F")->more.front(), QStringLiteral("d. ~1950 · ö. 10.03.2024"));
        QVERIFY(boxKeyed(layout, "K")->greyed);
        QCOMPARE(boxKeyed(layout, "S")->detail, QStringLiteral("Emre'nin karısı"));
        QVERIFY(boxKeyed(layout, "S")->quiet);
        QVERIFY(!boxKeyed(layout, "E")->quiet);
    }

    // An heir not yet known is marked in his box as the list marks him.
    void anHeirNotYetKnownIsMarked() {
        const harzel::statute::PeopleDocument document = peopleOf(R"({"harzel": 2,
          "deceased": "P1", "divided": "2025-01-01",
          "persons": [{"id": "P1", "name": "Ahmet", "sex": "male", "died": "2024-03-10"},
                      {"id": "P2", "name": "Ayşe", "sex": "female"},
                      {"id": "P3", "name": "Deniz", "hermaphrodite": true},
                      {"id": "P4", "unborn": true}],
          "unions": [{"partners": ["P1", "P2"], "children": ["P3", "P4"]}]})");
        const FamilyTreeLayout layout = layOutFamilyPeople(document);
        QVERIFY(boxKeyed(layout, "P3")->detail.endsWith(QStringLiteral("hünsâ")));
        QVERIFY(boxKeyed(layout, "P4")->detail.contains(QStringLiteral("ana karnında")));
        QVERIFY(!boxKeyed(layout, "P2")->detail.contains(QStringLiteral("ana karnında")));
    }

    void noBoxMeetsAnotherNorALineCrossesOneInAnyFamily() {
        std::mt19937 random(20250601);
        for (int family = 0; family < 60; ++family) {
            const int size = family < 50 ? 4 + family : 300;
            const harzel::statute::PeopleDocument document = randomPeople(random, size);
            const FamilyTreeLayout layout = layOutFamilyPeople(document);
            const QString fault = faultOf(layout, document);
            QVERIFY2(fault.isEmpty(),
                     qPrintable(QStringLiteral("family %1: ").arg(family) + fault));
        }
    }

    void theImageIsDrawnAtItsScale() {
        const FamilyTreeLayout layout = layOutFamilyTree(familyTreeOf(wideFamily), "Ahmet");
        const QImage image = familyTreeImage(layout, 2);
        // A fractional width is rounded up, so the right edge is not cut off.
        QCOMPARE(image.width(), qCeil(layout.size.width() * 2));
        // The deceased's box is filled with its own colour.
        const QPointF inside = layout.boxes.front().rect.topLeft() + QPointF(6, 6);
        // Layout coordinates times the scale give pixels: 6 units in from the corner become 12.
        // The colour must match exactly, so the point has to fall on plain fill, away from outline
        // and lettering.
        QCOMPARE(image.pixelColor((inside * 2).toPoint()), QColor(0xfff4d6));
    }

    void aPartOfTheDrawingIsThatPartOfTheWhole() {
        // A page's piece of a large family, painted alone.
        const harzel::statute::PeopleDocument document = peopleOf(ahmetsFamily);
        const auto result = resultOf(document);
        QVERIFY(result);
        const FamilyTreeLayout layout = layOutFamilyPeople(document, &*result);
        const QRect part(150, 60, 220, 180);
        const QImage whole = familyTreeImage(layout, 2);
        const QImage piece = familyTreeImage(layout, 2, QRectF(part));
        QCOMPARE(piece, whole.copy(QRect(part.topLeft() * 2, part.size() * 2)));
        // Ali's box, a later deceased's, in its own colour.
        const QPointF ali = boxKeyed(layout, "P4")->rect.topLeft() + QPointF(6, 6);
        QCOMPARE(whole.pixelColor((ali * 2).toPoint()), QColor(0xe9eefb));
    }
};

// The Q_OBJECT class is defined in this source file, so its moc output has to be included here,
// after the class.
QTEST_MAIN(FamilyTreePictureTest)
#include "FamilyTreePictureTest.moc"
