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
// - a line that crosses rows passes each through a narrow block of its own;
// - the lines of one gap between rows are given heights of their own where
//   they would run over each other (FamilyTreeLayoutLines.cpp).
// Each step is linear in the persons and unions, or n log n where it sorts.
// The rows are found in FamilyTreeLayoutRows.cpp.
#include "FamilyTreeLayoutPeople.h"

#include <algorithm>

namespace {

using harzel::statute::PeopleDocument;

constexpr qreal partnerGap = 14; // between partners side by side
constexpr qreal familyGap = 24;  // between the blocks of a row
constexpr qreal margin = familyChartMargin;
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

    // The boxes across, where they stay; the lines are drawn from them
    // (FamilyTreeLayoutLines.cpp).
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

    FamilyChartPlaces places;
    places.row = row;
    places.owner = owner;
    places.sideBySide = sideBySide;
    places.dropX.resize(unions, 0);
    for (std::size_t u = 0; u < unions; ++u) {
        if (owner[u] != n) {
            places.dropX[u] = dropAt(u);
        }
    }
    for (const Passage& passage : passages) {
        FamilyCrossing crossing{passage.u, passage.endRow, passage.partners, {}};
        for (const std::size_t block : passage.blocks) {
            crossing.x.push_back(blockCentre(block));
        }
        places.crossings.push_back(std::move(crossing));
    }
    drawFamilyLines(layout, graph, places);
    return layout;
}
