// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of a family drawn from persons, once its boxes stand across:
// each union's line between its partners, the lines down to its children,
// and each row's height with the gaps between rows as deep as their lines
// need: a line of a gap takes the first height at which it runs clear of the
// others there.
#include "FamilyTreeLayoutPeople.h"

#include <algorithm>
#include <utility>

namespace {

constexpr qreal margin = familyChartMargin;
constexpr qreal levelPitch = 7;    // between two lines running in one gap
constexpr qreal lineClearance = 8; // between boxes and the first line below them
constexpr qreal leastGap = 34;

// Heights for the lines of one gap: each takes the first height at which it
// runs clear of the lines already there.
class Levels {
public:
    std::size_t add(qreal left, qreal right) {
        for (std::size_t level = 0; level < ends_.size(); ++level) {
            if (ends_[level] + levelPitch < left) {
                ends_[level] = right;
                return level;
            }
        }
        ends_.push_back(right);
        return ends_.size() - 1;
    }
    std::size_t count() const { return ends_.size(); }

private:
    std::vector<qreal> ends_;
};

struct Span {
    qreal left;
    qreal right;
    std::size_t item; // what it belongs to
    std::size_t level = 0;
};

} // namespace

void drawFamilyLines(FamilyTreeLayout& layout, const FamilyGraph& graph,
                     const FamilyChartPlaces& places) {
    const std::size_t n = layout.boxes.size();
    const std::size_t unions = graph.partners.size();
    const std::vector<int>& row = places.row;
    const std::vector<std::size_t>& owner = places.owner;
    const std::vector<bool>& sideBySide = places.sideBySide;
    const std::size_t rowCount =
        n == 0 ? 0 : static_cast<std::size_t>(*std::max_element(row.begin(), row.end())) + 1;
    const auto boxCentre = [&layout](std::size_t p) { return layout.boxes[p].rect.center().x(); };
    const auto dropAt = [&places](std::size_t u) { return places.dropX[u]; };
    // The crossing of a union's line down to its children of a row, if any.
    std::vector<std::vector<const FamilyCrossing*>> crossingsOf(unions);
    for (const FamilyCrossing& crossing : places.crossings) {
        crossingsOf[crossing.u].push_back(&crossing);
    }
    const auto passageTo = [&crossingsOf](std::size_t u,
                                          std::size_t childRow) -> const FamilyCrossing* {
        for (const FamilyCrossing* crossing : crossingsOf[u]) {
            if (!crossing->partners && crossing->endRow == childRow) {
                return crossing;
            }
        }
        return nullptr;
    };

    // The lines of each gap: under a row the lines joining partners apart,
    // then the runs across it: over each row's children, and the steps of a
    // passage from one row's crossing to the next.
    struct Run {
        std::size_t gap;
        std::size_t level = 0;
    };
    std::vector<std::vector<Span>> joins(rowCount);
    std::vector<std::vector<Span>> runsIn(rowCount);
    std::vector<Run> runs;
    const auto addRun = [&](std::size_t gap, qreal a, qreal b) {
        runsIn[gap].push_back({std::min(a, b), std::max(a, b), runs.size()});
        runs.push_back({gap});
        return runs.size() - 1;
    };
    // Each passage's way across: where it leaves, where it crosses each
    // row, where it arrives (the lower partner), a run in each gap between.
    struct Way {
        std::vector<qreal> x;
        std::vector<std::size_t> runs;
    };
    std::vector<Way> ways(places.crossings.size());
    for (std::size_t i = 0; i < places.crossings.size(); ++i) {
        const FamilyCrossing& passage = places.crossings[i];
        const auto& partners = graph.partners[passage.u];
        const std::size_t lower = owner[passage.u];
        const std::size_t upper = partners[0] == lower ? partners[1] : partners[0];
        Way& way = ways[i];
        way.x.push_back(passage.partners ? boxCentre(upper) : dropAt(passage.u));
        for (const qreal x : passage.x) {
            way.x.push_back(x);
        }
        if (passage.partners) {
            way.x.push_back(boxCentre(lower));
        }
        const auto gap = static_cast<std::size_t>(passage.partners ? row[upper] : row[lower]);
        for (std::size_t j = 0; j + 1 < way.x.size(); ++j) {
            way.runs.push_back(addRun(gap + j, way.x[j], way.x[j + 1]));
        }
    }
    struct Bus {
        std::size_t u;
        std::size_t childRow;
        std::size_t run;
        const Way* way; // the passage it comes down by, if any
    };
    std::vector<Bus> allBuses;
    for (std::size_t u = 0; u < unions; ++u) {
        const auto& partners = graph.partners[u];
        if (partners.size() == 2 && !sideBySide[u] && row[partners[0]] == row[partners[1]]) {
            const qreal a = boxCentre(partners[0]);
            const qreal b = boxCentre(partners[1]);
            joins[static_cast<std::size_t>(row[partners[0]])].push_back(
                {std::min(a, b), std::max(a, b), u});
        }
        if (owner[u] == n) {
            continue;
        }
        std::vector<std::pair<std::size_t, std::pair<qreal, qreal>>> spans;
        for (const std::size_t c : graph.children[u]) {
            const auto childRow = static_cast<std::size_t>(row[c]);
            auto span = std::find_if(spans.begin(), spans.end(),
                                     [childRow](const auto& one) { return one.first == childRow; });
            if (span == spans.end()) {
                const FamilyCrossing* passage = passageTo(u, childRow);
                const qreal from =
                    passage
                        ? ways[static_cast<std::size_t>(passage - places.crossings.data())].x.back()
                        : dropAt(u);
                spans.push_back({childRow, {from, from}});
                span = spans.end() - 1;
            }
            span->second.first = std::min(span->second.first, boxCentre(c));
            span->second.second = std::max(span->second.second, boxCentre(c));
        }
        for (const auto& [childRow, span] : spans) {
            const FamilyCrossing* passage = passageTo(u, childRow);
            allBuses.push_back(
                {u, childRow, addRun(childRow - 1, span.first, span.second),
                 passage ? &ways[static_cast<std::size_t>(passage - places.crossings.data())]
                         : nullptr});
        }
    }
    std::vector<qreal> rowHeight(rowCount, familyBoxHeight);
    for (std::size_t p = 0; p < n; ++p) {
        auto& height = rowHeight[static_cast<std::size_t>(row[p])];
        height = std::max(height, layout.boxes[p].rect.height());
    }
    std::vector<qreal> rowTop(rowCount, margin);
    std::vector<qreal> joinsTop(rowCount, 0);
    std::vector<qreal> runsTop(rowCount, 0);
    std::vector<std::size_t> joinLevel(unions, 0);
    for (std::size_t r = 0; r < rowCount; ++r) {
        const auto levels = [](std::vector<Span>& spans) {
            std::sort(spans.begin(), spans.end(),
                      [](const Span& a, const Span& b) { return a.left < b.left; });
            Levels levels;
            for (Span& span : spans) {
                span.level = levels.add(span.left, span.right);
            }
            return levels.count();
        };
        const std::size_t joinLevels = levels(joins[r]);
        const std::size_t runLevels = levels(runsIn[r]);
        for (const Span& span : joins[r]) {
            joinLevel[span.item] = span.level;
        }
        for (const Span& span : runsIn[r]) {
            runs[span.item].level = span.level;
        }
        const qreal bottom = rowTop[r] + rowHeight[r];
        joinsTop[r] = bottom + lineClearance;
        runsTop[r] = joinsTop[r] + static_cast<qreal>(joinLevels) * levelPitch +
                     (joinLevels > 0 ? lineClearance : 0);
        const qreal gapEnd =
            runsTop[r] + static_cast<qreal>(runLevels) * levelPitch + lineClearance;
        if (r + 1 < rowCount) {
            rowTop[r + 1] = std::max(bottom + leastGap, gapEnd);
        }
    }
    for (std::size_t p = 0; p < n; ++p) {
        layout.boxes[p].rect.moveTop(rowTop[static_cast<std::size_t>(row[p])]);
    }
    const auto runY = [&](std::size_t run) {
        return runsTop[runs[run].gap] + static_cast<qreal>(runs[run].level) * levelPitch;
    };

    // The unions and the lines down to their children.
    const auto& boxes = layout.boxes;
    const auto foot = [&boxes](std::size_t p) {
        return QPointF(boxes[p].rect.center().x(), boxes[p].rect.bottom());
    };
    layout.unions.resize(unions);
    for (std::size_t u = 0; u < unions; ++u) {
        FamilyTreeUnion& drawn = layout.unions[u];
        drawn.partners = graph.partners[u];
        drawn.children = graph.children[u];
        const auto& partners = graph.partners[u];
        if (partners.empty()) {
            continue;
        }
        drawn.drop = foot(owner[u]);
        if (partners.size() == 1) {
            continue;
        }
        const std::size_t a = partners[0];
        const std::size_t b = partners[1];
        if (sideBySide[u]) {
            const bool aLeft = boxes[a].rect.left() < boxes[b].rect.left();
            const QRectF& left = aLeft ? boxes[a].rect : boxes[b].rect;
            const QRectF& right = aLeft ? boxes[b].rect : boxes[a].rect;
            const qreal y = left.top() + familyBoxHeight / 2;
            drawn.line = {{left.right(), y}, {right.left(), y}};
            drawn.drop = {dropAt(u), y};
        } else if (row[a] == row[b]) {
            const qreal y = joinsTop[static_cast<std::size_t>(row[a])] +
                            static_cast<qreal>(joinLevel[u]) * levelPitch;
            drawn.line = {foot(a), {foot(a).x(), y}, {foot(b).x(), y}, foot(b)};
            drawn.drop = {dropAt(u), y};
        }
    }
    // Partners of two rows: from the upper one's foot down its way to the
    // top of the lower one.
    for (std::size_t i = 0; i < places.crossings.size(); ++i) {
        if (!places.crossings[i].partners) {
            continue;
        }
        const std::size_t u = places.crossings[i].u;
        const auto& partners = graph.partners[u];
        const std::size_t lower = owner[u];
        const Way& way = ways[i];
        std::vector<QPointF>& line = layout.unions[u].line;
        line = {foot(partners[0] == lower ? partners[1] : partners[0])};
        for (std::size_t j = 0; j < way.runs.size(); ++j) {
            line.emplace_back(way.x[j], runY(way.runs[j]));
            line.emplace_back(way.x[j + 1], runY(way.runs[j]));
        }
        line.emplace_back(way.x.back(), boxes[lower].rect.top());
    }
    for (const Bus& bus : allBuses) {
        const qreal y = runY(bus.run);
        const QPointF drop = layout.unions[bus.u].drop;
        if (bus.way == nullptr) {
            layout.lines.emplace_back(drop, QPointF(drop.x(), y));
        } else {
            // Down the passage: a run across each gap, down each row crossed.
            const Way& way = *bus.way;
            layout.lines.emplace_back(drop, QPointF(drop.x(), runY(way.runs.front())));
            for (std::size_t j = 0; j < way.runs.size(); ++j) {
                const qreal at = runY(way.runs[j]);
                if (way.x[j] != way.x[j + 1]) {
                    layout.lines.emplace_back(QPointF(way.x[j], at), QPointF(way.x[j + 1], at));
                }
                const qreal next = j + 1 < way.runs.size() ? runY(way.runs[j + 1]) : y;
                layout.lines.emplace_back(QPointF(way.x[j + 1], at), QPointF(way.x[j + 1], next));
            }
        }
        qreal left = bus.way ? bus.way->x.back() : drop.x();
        qreal right = left;
        for (const std::size_t c : graph.children[bus.u]) {
            if (static_cast<std::size_t>(row[c]) == bus.childRow) {
                const QRectF& child = boxes[c].rect;
                left = std::min(left, child.center().x());
                right = std::max(right, child.center().x());
                layout.lines.emplace_back(QPointF(child.center().x(), y),
                                          QPointF(child.center().x(), child.top()));
            }
        }
        if (right > left) {
            layout.lines.emplace_back(QPointF(left, y), QPointF(right, y));
        }
    }
    qreal right = 0;
    qreal bottom = 0;
    for (const FamilyTreeBox& box : layout.boxes) {
        right = std::max(right, box.rect.right());
        bottom = std::max(bottom, box.rect.bottom());
    }
    layout.size = QSizeF(right + margin, bottom + margin);
}
