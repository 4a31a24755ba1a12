// SPDX-License-Identifier: GPL-3.0-or-later
// Where each person of a family of persons and unions stands, as a
// genealogy program draws a family chart:
// - the rows are generations: partners share a row, children stand below
//   every partner of their parents' union, the deceased's row found first and
//   the others from it, walking the unions;
// - partners who share a row stand side by side as one block (a person of
//   two unions between both partners), blocks never meeting in a row;
// - the blocks of each row are ordered and moved towards their parents and
//   their children by sweeps over the rows, each placing a row's blocks as
//   near as they may come to where their relatives want them without
//   changing their order (an isotonic regression, linear in the row);
// - the lines of one gap between rows are given heights of their own where
//   they would run over each other.
// Each step is linear in the persons and unions, or n log n where it sorts.
// The rows are found in FamilyTreeLayoutRows.cpp.
#include "FamilyTreeLayoutPeople.h"

#include <algorithm>
#include <unordered_map>

namespace {

using harzel::statute::PeopleDocument;

constexpr qreal partnerGap = 14; // between partners side by side
constexpr qreal familyGap = 24;  // between the blocks of a row
constexpr qreal margin = 10;
constexpr qreal levelPitch = 7;    // between two lines running in one gap
constexpr qreal lineClearance = 8; // between boxes and the first line below them
constexpr qreal leastGap = 34;
constexpr int orderingSweeps = 8; // down and up, blocks sorted
constexpr int placingSweeps = 8;  // both ways at once, the order kept
constexpr qreal passageWidth = 2;
constexpr std::size_t none = static_cast<std::size_t>(-1);

struct Block {
    int row = 0;
    std::vector<std::size_t> members; // left to right
    qreal width = 0;
    qreal left = 0;
    double desired = 0;
    double weight = 0;
};

// A row's blocks, in their order, as near to where they are wanted as the
// room between them allows: the least sum of the weighted squares of the
// distances, found by pooling neighbours that would cross.
void placeRow(std::vector<Block>& blocks, const std::vector<std::size_t>& row) {
    struct Pool {
        double weight;
        double sum;
        std::size_t count;
        double mean() const { return sum / weight; }
    };
    std::vector<double> offset(row.size());
    std::vector<Pool> pools;
    double at = 0;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const Block& block = blocks[row[i]];
        offset[i] = at;
        at += block.width + familyGap;
        pools.push_back({block.weight, block.weight * (block.desired - offset[i]), 1});
        while (pools.size() >= 2 && pools[pools.size() - 2].mean() >= pools.back().mean()) {
            const Pool last = pools.back();
            pools.pop_back();
            pools.back().weight += last.weight;
            pools.back().sum += last.sum;
            pools.back().count += last.count;
        }
    }
    std::size_t i = 0;
    for (const Pool& pool : pools) {
        for (std::size_t k = 0; k < pool.count; ++k, ++i) {
            blocks[row[i]].left = pool.mean() + offset[i];
        }
    }
}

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

FamilyTreeLayout layOutFamilyPeople(const PeopleDocument& document,
                                    const harzel::family::FamilyComparison* result) {
    FamilyTreeLayout layout;
    layout.ofPersons = true;
    layout.boxes = familyPeopleBoxes(document, result);
    const std::size_t n = layout.boxes.size();
    if (n == 0) {
        return layout;
    }
    const FamilyGraph graph = familyGraphOf(document);
    std::optional<std::size_t> deceased;
    for (std::size_t p = 0; p < n; ++p) {
        if (layout.boxes[p].deceased) {
            deceased = p;
        }
    }
    const std::vector<int> row = familyGenerations(graph, deceased);
    const int rows = *std::max_element(row.begin(), row.end()) + 1;
    const auto width = [&layout](std::size_t p) { return layout.boxes[p].rect.width(); };

    // Blocks: the partners of one row, joined by their unions, in a line.
    std::vector<std::size_t> blockOf(n, n);
    std::vector<Block> blocks;
    std::vector<qreal> offset(n, 0);     // of his box in his block
    std::vector<std::size_t> slot(n, 0); // his place in his block
    {
        const auto sameRowPartners = [&](std::size_t p) {
            std::vector<std::size_t> them;
            for (const std::size_t u : graph.unionsOf[p]) {
                for (const std::size_t q : graph.partners[u]) {
                    if (q != p && row[q] == row[p]) {
                        them.push_back(q);
                    }
                }
            }
            return them;
        };
        std::vector<std::size_t> stack;
        std::vector<bool> ordered(n, false);
        for (std::size_t first = 0; first < n; ++first) {
            if (blockOf[first] != n) {
                continue;
            }
            // Start at an end of the line of partners where it has one.
            std::vector<std::size_t> component{first};
            blockOf[first] = blocks.size();
            for (std::size_t next = 0; next < component.size(); ++next) {
                for (const std::size_t q : sameRowPartners(component[next])) {
                    if (blockOf[q] == n) {
                        blockOf[q] = blocks.size();
                        component.push_back(q);
                    }
                }
            }
            std::size_t start = first;
            for (const std::size_t p : component) {
                if (sameRowPartners(p).size() <= 1) {
                    start = p;
                    break;
                }
            }
            Block block;
            block.row = row[first];
            stack.assign(1, start);
            std::vector<std::size_t> order;
            while (!stack.empty()) {
                const std::size_t p = stack.back();
                stack.pop_back();
                if (ordered[p]) {
                    continue;
                }
                ordered[p] = true;
                order.push_back(p);
                const std::vector<std::size_t> them = sameRowPartners(p);
                for (auto q = them.rbegin(); q != them.rend(); ++q) {
                    stack.push_back(*q);
                }
            }
            for (const std::size_t p : order) {
                offset[p] = block.width;
                slot[p] = block.members.size();
                block.width += width(p) + partnerGap;
                block.members.push_back(p);
            }
            block.width -= partnerGap;
            blocks.push_back(std::move(block));
        }
    }
    const auto centre = [&](std::size_t p) {
        return blocks[blockOf[p]].left + offset[p] + width(p) / 2;
    };

    // Where each union's children hang from: between two partners side by
    // side, under the middle of two apart, at the foot of the lower of two
    // rows or of a lone partner. Relative to the block of `owner`.
    const std::size_t unions = graph.partners.size();
    std::vector<std::size_t> owner(unions, n);
    std::vector<qreal> dropOffset(unions, 0);
    std::vector<bool> sideBySide(unions, false);
    for (std::size_t u = 0; u < unions; ++u) {
        const auto& partners = graph.partners[u];
        if (partners.empty()) {
            continue;
        }
        std::size_t low = partners.front();
        for (const std::size_t q : partners) {
            if (row[q] > row[low]) {
                low = q;
            }
        }
        owner[u] = low;
        dropOffset[u] = offset[low] + width(low) / 2;
        if (partners.size() == 2 && blockOf[partners[0]] == blockOf[partners[1]]) {
            std::size_t a = partners[0];
            std::size_t b = partners[1];
            if (slot[a] > slot[b]) {
                std::swap(a, b);
            }
            sideBySide[u] = slot[b] == slot[a] + 1;
            dropOffset[u] = sideBySide[u]
                                ? (offset[a] + width(a) + offset[b]) / 2
                                : (offset[a] + width(a) / 2 + offset[b] + width(b) / 2) / 2;
        }
    }
    const auto dropX = [&](std::size_t u) {
        return blocks[blockOf[owner[u]]].left + dropOffset[u];
    };
    std::vector<std::vector<std::size_t>> blockUnions(blocks.size());
    for (std::size_t u = 0; u < unions; ++u) {
        if (owner[u] != n && !graph.children[u].empty()) {
            blockUnions[blockOf[owner[u]]].push_back(u);
        }
    }

    // A line that crosses rows between its ends (to a child rows below his
    // parents, between partners of rows apart) passes each row it crosses
    // through a narrow block of its own, so between boxes, never over one.
    struct Passage {
        std::size_t u;
        std::size_t endRow;              // the children's, or the lower partner's
        bool partners;                   // the line joining the partners
        std::vector<std::size_t> blocks; // one a row crossed, top to bottom
    };
    std::vector<Passage> passages;
    std::vector<std::vector<std::size_t>> passagesOf(unions);
    const std::size_t boxBlocks = blocks.size();
    std::vector<std::size_t> passageOf(boxBlocks, none);
    std::vector<std::size_t> stepOf(boxBlocks, 0);
    const auto addPassage = [&](std::size_t u, int from, int to, bool partners) {
        Passage passage{u, static_cast<std::size_t>(to), partners, {}};
        for (int r = from + 1; r < to; ++r) {
            Block block;
            block.row = r;
            block.width = passageWidth;
            passage.blocks.push_back(blocks.size());
            passageOf.push_back(passages.size());
            stepOf.push_back(passage.blocks.size() - 1);
            blocks.push_back(std::move(block));
        }
        passagesOf[u].push_back(passages.size());
        passages.push_back(std::move(passage));
    };
    for (std::size_t u = 0; u < unions; ++u) {
        if (owner[u] == n) {
            continue;
        }
        const int from = row[owner[u]];
        const auto& partners = graph.partners[u];
        if (partners.size() == 2 && row[partners[0]] != row[partners[1]]) {
            addPassage(u, std::min(row[partners[0]], row[partners[1]]), from, true);
        }
        std::vector<int> far;
        for (const std::size_t c : graph.children[u]) {
            if (row[c] > from + 1 && std::find(far.begin(), far.end(), row[c]) == far.end()) {
                far.push_back(row[c]);
                addPassage(u, from, row[c], false);
            }
        }
    }
    blockUnions.resize(blocks.size());
    const auto blockCentre = [&blocks](std::size_t b) {
        return blocks[b].left + blocks[b].width / 2;
    };
    // The passage of a union's line down to its children of a row, if any.
    const auto passageTo = [&](std::size_t u, std::size_t childRow) -> const Passage* {
        for (const std::size_t i : passagesOf[u]) {
            if (!passages[i].partners && passages[i].endRow == childRow) {
                return &passages[i];
            }
        }
        return nullptr;
    };

    // The first order: as a walk from the deceased meets the families, his
    // descendants before his forebears, each family's children in order.
    std::vector<std::vector<std::size_t>> rowBlocks(static_cast<std::size_t>(rows));
    {
        std::vector<bool> met(blocks.size(), false);
        std::vector<std::size_t> stack;
        const auto walkFrom = [&](std::size_t start) {
            stack.assign(1, start);
            while (!stack.empty()) {
                const std::size_t p = stack.back();
                stack.pop_back();
                const std::size_t b = blockOf[p];
                if (met[b]) {
                    continue;
                }
                met[b] = true;
                rowBlocks[static_cast<std::size_t>(blocks[b].row)].push_back(b);
                const auto& members = blocks[b].members;
                for (auto m = members.rbegin(); m != members.rend(); ++m) {
                    for (const std::size_t u : graph.parentUnions[*m]) {
                        for (const std::size_t q : graph.partners[u]) {
                            stack.push_back(q);
                        }
                    }
                }
                for (auto m = members.rbegin(); m != members.rend(); ++m) {
                    const auto& own = graph.unionsOf[*m];
                    for (auto u = own.rbegin(); u != own.rend(); ++u) {
                        const auto& children = graph.children[*u];
                        for (auto c = children.rbegin(); c != children.rend(); ++c) {
                            stack.push_back(*c);
                        }
                    }
                }
            }
        };
        if (deceased) {
            walkFrom(*deceased);
        }
        for (std::size_t p = 0; p < n; ++p) {
            walkFrom(p);
        }
    }
    for (const Passage& passage : passages) {
        for (const std::size_t b : passage.blocks) {
            rowBlocks[static_cast<std::size_t>(blocks[b].row)].push_back(b);
        }
    }
    for (const auto& blocksOfRow : rowBlocks) {
        qreal left = 0;
        for (const std::size_t b : blocksOfRow) {
            blocks[b].left = left;
            left += blocks[b].width + familyGap;
        }
    }

    // Where a block is wanted: under its members' parents (down), over its
    // unions' children (up); one with none of the first where the second
    // want it, so that a childless couple stays among its siblings.
    // Where a passage is wanted: under what it comes from (the drop, the
    // upper partner, the passage a row above) and over where it goes.
    const auto wantPassage = [&](std::size_t b, bool down, bool up) {
        const Passage& passage = passages[passageOf[b]];
        const std::size_t step = stepOf[b];
        const auto& partners = graph.partners[passage.u];
        const std::size_t lower = owner[passage.u];
        double above = 0;
        if (step > 0) {
            above = blockCentre(passage.blocks[step - 1]);
        } else if (passage.partners) {
            above = centre(partners[0] == lower ? partners[1] : partners[0]);
        } else {
            above = dropX(passage.u);
        }
        double below = 0;
        if (step + 1 < passage.blocks.size()) {
            below = blockCentre(passage.blocks[step + 1]);
        } else if (passage.partners) {
            below = centre(lower);
        } else {
            double count = 0;
            for (const std::size_t c : graph.children[passage.u]) {
                if (static_cast<std::size_t>(row[c]) == passage.endRow) {
                    below += centre(c);
                    count += 1;
                }
            }
            below /= count;
        }
        const double target = down && up ? (above + below) / 2 : down ? above : below;
        blocks[b].desired = target - passageWidth / 2;
        blocks[b].weight = 1;
    };
    const auto want = [&](std::size_t b, bool down, bool up) {
        if (b >= boxBlocks) {
            wantPassage(b, down, up);
            return;
        }
        Block& block = blocks[b];
        double sum = 0;
        double weight = 0;
        const auto under = [&] {
            for (const std::size_t m : block.members) {
                for (const std::size_t u : graph.parentUnions[m]) {
                    if (owner[u] != n && row[owner[u]] < block.row) {
                        const Passage* passage = passageTo(u, static_cast<std::size_t>(block.row));
                        sum += (passage ? blockCentre(passage->blocks.back()) : dropX(u)) -
                               (offset[m] + width(m) / 2);
                        weight += 1;
                    }
                }
            }
        };
        const auto over = [&] {
            for (const std::size_t u : blockUnions[b]) {
                double children = 0;
                double count = 0;
                for (const std::size_t c : graph.children[u]) {
                    if (row[c] == block.row + 1) {
                        children += centre(c);
                        count += 1;
                    } else if (row[c] > block.row + 1) {
                        children += blockCentre(
                            passageTo(u, static_cast<std::size_t>(row[c]))->blocks.front());
                        count += 1;
                    }
                }
                if (count > 0) {
                    sum += (children / count - dropOffset[u]) * count;
                    weight += count;
                }
            }
        };
        if (down) {
            under();
        }
        if (up) {
            over();
        }
        if (weight == 0) {
            if (!down) {
                under();
            } else if (!up) {
                over();
            }
        }
        // With nobody to follow a block stays, lightly held.
        block.desired = weight > 0 ? sum / weight : block.left;
        block.weight = weight > 0 ? weight : 0.01;
    };
    const auto sweepRow = [&](std::size_t r, bool down, bool up, bool reorder) {
        std::vector<std::size_t>& blocksOfRow = rowBlocks[r];
        for (const std::size_t b : blocksOfRow) {
            want(b, down, up);
        }
        if (reorder) {
            std::stable_sort(blocksOfRow.begin(), blocksOfRow.end(),
                             [&](std::size_t a, std::size_t b) {
                                 return blocks[a].desired + blocks[a].width / 2 <
                                        blocks[b].desired + blocks[b].width / 2;
                             });
        }
        placeRow(blocks, blocksOfRow);
    };
    const std::size_t rowCount = rowBlocks.size();
    for (int sweep = 0; sweep < orderingSweeps; ++sweep) {
        if (sweep % 2 == 0) {
            for (std::size_t r = 1; r < rowCount; ++r) {
                sweepRow(r, true, false, true);
            }
        } else {
            for (std::size_t r = rowCount - 1; r-- > 0;) {
                sweepRow(r, false, true, true);
            }
        }
    }
    for (int sweep = 0; sweep < placingSweeps; ++sweep) {
        for (std::size_t r = 0; r < rowCount; ++r) {
            sweepRow(r, true, true, false);
        }
    }
    qreal least = blocks.front().left;
    for (const Block& block : blocks) {
        least = std::min(least, block.left);
    }
    for (Block& block : blocks) {
        block.left += margin - least;
    }

    // The boxes across, where they stay; the lines are drawn from them.
    for (std::size_t p = 0; p < n; ++p) {
        layout.boxes[p].rect.moveLeft(blocks[blockOf[p]].left + offset[p]);
    }
    const auto boxCentre = [&layout](std::size_t p) { return layout.boxes[p].rect.center().x(); };
    const auto dropAt = [&](std::size_t u) {
        const auto& partners = graph.partners[u];
        if (partners.size() == 2 && blockOf[partners[0]] == blockOf[partners[1]]) {
            if (sideBySide[u]) {
                const bool firstLeft = slot[partners[0]] < slot[partners[1]];
                const QRectF& left = layout.boxes[partners[firstLeft ? 0 : 1]].rect;
                const QRectF& right = layout.boxes[partners[firstLeft ? 1 : 0]].rect;
                return (left.right() + right.left()) / 2;
            }
            return (boxCentre(partners[0]) + boxCentre(partners[1])) / 2;
        }
        return boxCentre(owner[u]);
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
    std::vector<Way> ways(passages.size());
    for (std::size_t i = 0; i < passages.size(); ++i) {
        const Passage& passage = passages[i];
        const auto& partners = graph.partners[passage.u];
        const std::size_t lower = owner[passage.u];
        const std::size_t upper = partners[0] == lower ? partners[1] : partners[0];
        Way& way = ways[i];
        way.x.push_back(passage.partners ? boxCentre(upper) : dropAt(passage.u));
        for (const std::size_t block : passage.blocks) {
            way.x.push_back(blockCentre(block));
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
                const Passage* passage = passageTo(u, childRow);
                const qreal from =
                    passage ? ways[static_cast<std::size_t>(passage - passages.data())].x.back()
                            : dropAt(u);
                spans.push_back({childRow, {from, from}});
                span = spans.end() - 1;
            }
            span->second.first = std::min(span->second.first, boxCentre(c));
            span->second.second = std::max(span->second.second, boxCentre(c));
        }
        for (const auto& [childRow, span] : spans) {
            const Passage* passage = passageTo(u, childRow);
            allBuses.push_back(
                {u, childRow, addRun(childRow - 1, span.first, span.second),
                 passage ? &ways[static_cast<std::size_t>(passage - passages.data())] : nullptr});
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
            const QRectF& left = slot[a] < slot[b] ? boxes[a].rect : boxes[b].rect;
            const QRectF& right = slot[a] < slot[b] ? boxes[b].rect : boxes[a].rect;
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
    for (std::size_t i = 0; i < passages.size(); ++i) {
        if (!passages[i].partners) {
            continue;
        }
        const std::size_t u = passages[i].u;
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
    return layout;
}
