// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of a family drawn from persons: its unions found by index, and
// each person's generation.
#include "FamilyTreeLayoutPeople.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <unordered_map>

using harzel::statute::PeopleDocument;

FamilyGraph familyGraphOf(const PeopleDocument& document) {
    const auto& persons = document.people.persons;
    std::unordered_map<std::string_view, std::size_t> index;
    index.reserve(persons.size());
    for (std::size_t p = 0; p < persons.size(); ++p) {
        index.emplace(persons[p].id, p);
    }
    FamilyGraph graph;
    graph.unionsOf.resize(persons.size());
    graph.parentUnions.resize(persons.size());
    const auto find = [&index](const std::string& id) -> std::optional<std::size_t> {
        const auto found = index.find(id);
        return found == index.end() ? std::nullopt : std::optional(found->second);
    };
    for (const auto& familyUnion : document.people.unions) {
        const std::size_t u = graph.partners.size();
        std::vector<std::size_t> partners;
        for (const std::string& id : familyUnion.partners) {
            const auto p = find(id);
            if (p && std::find(partners.begin(), partners.end(), *p) == partners.end()) {
                partners.push_back(*p);
                graph.unionsOf[*p].push_back(u);
            }
        }
        std::vector<std::size_t> children;
        for (const auto& child : familyUnion.children) {
            const auto c = find(child.id);
            // A child among his own parents the reader refuses; never drawn so.
            if (c && std::find(partners.begin(), partners.end(), *c) == partners.end() &&
                std::find(children.begin(), children.end(), *c) == children.end()) {
                children.push_back(*c);
                graph.parentUnions[*c].push_back(u);
            }
        }
        graph.partners.push_back(std::move(partners));
        graph.children.push_back(std::move(children));
    }
    return graph;
}

std::vector<int> familyGenerations(const FamilyGraph& graph, std::optional<std::size_t> deceased) {
    const std::size_t n = graph.unionsOf.size();
    std::vector<int> row(n, 0);
    std::vector<bool> seen(n, false);
    std::deque<std::size_t> queue;
    const auto visit = [&](std::size_t p, int at) {
        if (!seen[p]) {
            seen[p] = true;
            row[p] = at;
            queue.push_back(p);
        }
    };
    const auto walk = [&](std::size_t start) {
        visit(start, 0);
        while (!queue.empty()) {
            const std::size_t p = queue.front();
            queue.pop_front();
            for (const std::size_t u : graph.unionsOf[p]) {
                for (const std::size_t q : graph.partners[u]) {
                    visit(q, row[p]);
                }
                for (const std::size_t c : graph.children[u]) {
                    visit(c, row[p] + 1);
                }
            }
            for (const std::size_t u : graph.parentUnions[p]) {
                for (const std::size_t q : graph.partners[u]) {
                    visit(q, row[p] - 1);
                }
                for (const std::size_t c : graph.children[u]) {
                    visit(c, row[p]);
                }
            }
        }
    };
    if (deceased) {
        walk(*deceased);
    }
    for (std::size_t p = 0; p < n; ++p) {
        walk(p);
    }

    // The partners joined by unions, each set meant for one row; a set of
    // which one is the forebear of another, or of itself through a child,
    // cannot share a row: its persons stand each on his own. Sets in the
    // order of a walk that takes each set after every set of its parents;
    // those it never reaches are the ones that cannot share.
    std::vector<std::size_t> root(n);
    for (std::size_t p = 0; p < n; ++p) {
        root[p] = p;
    }
    const auto find = [&root](std::size_t p) {
        while (root[p] != p) {
            root[p] = root[root[p]];
            p = root[p];
        }
        return p;
    };
    for (const auto& partners : graph.partners) {
        for (std::size_t i = 1; i < partners.size(); ++i) {
            root[find(partners[i])] = find(partners[0]);
        }
    }
    const auto ordered = [&](const std::vector<std::size_t>& node) {
        // Parents' nodes before their children's: Kahn's walk.
        std::vector<std::size_t> waiting(n, 0);
        std::vector<std::vector<std::size_t>> below(n);
        for (std::size_t u = 0; u < graph.partners.size(); ++u) {
            for (const std::size_t c : graph.children[u]) {
                for (const std::size_t q : graph.partners[u]) {
                    below[node[q]].push_back(node[c]);
                    ++waiting[node[c]];
                }
            }
        }
        std::vector<std::size_t> order;
        for (std::size_t p = 0; p < n; ++p) {
            if (node[p] == p && waiting[p] == 0) {
                order.push_back(p);
            }
        }
        for (std::size_t next = 0; next < order.size(); ++next) {
            for (const std::size_t c : below[order[next]]) {
                if (--waiting[c] == 0) {
                    order.push_back(c);
                }
            }
        }
        return std::pair(std::move(order), std::move(below));
    };
    std::vector<std::size_t> node(n);
    for (std::size_t p = 0; p < n; ++p) {
        node[p] = find(p);
    }
    {
        std::vector<bool> reached(n, false);
        for (const std::size_t set : ordered(node).first) {
            reached[set] = true;
        }
        for (std::size_t p = 0; p < n; ++p) {
            if (!reached[node[p]]) {
                node[p] = p;
            }
        }
    }
    // Now no node is its own forebear but one who is his own ancestor,
    // which the reader refuses: drawn all the same, left where he was met.
    std::vector<int> at(n, std::numeric_limits<int>::min());
    for (std::size_t p = 0; p < n; ++p) {
        at[node[p]] = std::max(at[node[p]], row[p]);
    }
    const auto [order, below] = ordered(node);
    for (const std::size_t v : order) {
        for (const std::size_t c : below[v]) {
            at[c] = std::max(at[c], at[v] + 1);
        }
    }
    for (std::size_t p = 0; p < n; ++p) {
        row[p] = at[node[p]];
    }
    // Rows left empty closed up.
    std::vector<int> used(row);
    std::sort(used.begin(), used.end());
    used.erase(std::unique(used.begin(), used.end()), used.end());
    for (int& r : row) {
        r = static_cast<int>(std::lower_bound(used.begin(), used.end(), r) - used.begin());
    }
    return row;
}
