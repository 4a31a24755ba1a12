// SPDX-License-Identifier: GPL-3.0-or-later
// The family tree drawn: a box for every person and the deceased, none over
// another however the tree branches, each generation in its row below its
// parents, the dead and the excluded greyed with † before the dead.
#include "FamilyTreePicture.h"

#include "FamilyTrees.h"

#include <QImage>
#include <QTest>
#include <algorithm>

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

const FamilyTreeBox* boxTitled(const FamilyTreeLayout& layout, const QString& title) {
    const auto found = std::find_if(layout.boxes.begin(), layout.boxes.end(),
                                    [&](const FamilyTreeBox& box) { return box.title == title; });
    return found == layout.boxes.end() ? nullptr : &*found;
}

bool onLine(const QLineF& line, QPointF point) {
    // The lines are horizontal or vertical: on the line is within its span.
    return QRectF(line.p1(), line.p2()).normalized().adjusted(-.5, -.5, .5, .5).contains(point);
}

bool lineMeets(const QLineF& a, const QLineF& b) {
    return onLine(a, b.p1()) || onLine(a, b.p2()) || onLine(b, a.p1()) || onLine(b, a.p2());
}

// Whether lines, each meeting the next, run from the top of the lower box
// up to the upper box.
bool joined(const FamilyTreeLayout& layout, const QRectF& upper, const QRectF& lower) {
    const QPointF top(lower.center().x(), lower.top());
    const QRectF edges = upper.adjusted(-.5, -.5, .5, .5);
    std::vector<std::size_t> reached;
    std::vector<bool> used(layout.lines.size(), false);
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        if (onLine(layout.lines[i], top)) {
            reached.push_back(i);
            used[i] = true;
        }
    }
    for (std::size_t step = 0; step < reached.size(); ++step) {
        const QLineF& line = layout.lines[reached[step]];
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
    return false;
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
        QVERIFY(layout.boxes.front().deceased);
        QCOMPARE(layout.boxes.front().title, QStringLiteral("Ahmet"));
        QCOMPARE(layout.boxes.front().detail, QStringLiteral("Mûris, † 10.05.2023"));
        const QRectF picture(QPointF(0, 0), layout.size);
        for (std::size_t i = 0; i < layout.boxes.size(); ++i) {
            const QRectF& box = layout.boxes[i].rect;
            QVERIFY2(picture.contains(box), qPrintable(layout.boxes[i].title));
            for (std::size_t j = i + 1; j < layout.boxes.size(); ++j) {
                QVERIFY2(!box.intersects(layout.boxes[j].rect),
                         qPrintable(layout.boxes[i].title + " / " + layout.boxes[j].title));
            }
        }
    }

    void theDeadAndTheExcludedAreGreyedAndMarked() {
        const FamilyTreeLayout layout = layOutFamilyTree(familyTreeOf(wideFamily), {});
        struct Expected {
            const char* title;
            const char* detail;
            bool greyed;
        };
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
        QVERIFY(layout.size.height() < 2 * familyBoxHeight);
        // Nothing joins the deceased to parents he was not given.
        QCOMPARE(layout.lines.size(), std::size_t{1});
    }

    void everyPersonIsNamedAsEnteredElseByHisPlace() {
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
        QCOMPARE(labels, expected);
    }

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

    void theImageIsDrawnAtItsScale() {
        const FamilyTreeLayout layout = layOutFamilyTree(familyTreeOf(wideFamily), "Ahmet");
        const QImage image = familyTreeImage(layout, 2);
        QCOMPARE(image.width(), qCeil(layout.size.width() * 2));
        // The deceased's box is filled with its own colour.
        const QPointF inside = layout.boxes.front().rect.topLeft() + QPointF(6, 6);
        QCOMPARE(image.pixelColor((inside * 2).toPoint()), QColor(0xfff4d6));
    }
};

QTEST_MAIN(FamilyTreePictureTest)
#include "FamilyTreePictureTest.moc"
