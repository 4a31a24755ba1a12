// SPDX-License-Identifier: GPL-3.0-or-later
// How fast one family is compared by both laws when nine heirs die one after
// the other before the division: each a son who leaves a son and a
// daughter, the son dying in turn. Ten trees are divided by the Civil Code,
// passed on, counted into the classes and composed into one Hanafi table of
// ten problems, the most the composition takes.
#include "harzel/FamilyComparison.h"
#include "harzel/FamilyReading.h"

#include <benchmark/benchmark.h>
#include <stdexcept>
#include <string>

namespace {

using harzel::statute::TreeValue;

TreeValue text(std::string value) {
    TreeValue v;
    v.kind = TreeValue::Kind::string;
    v.text = std::move(value);
    return v;
}

TreeValue boolean(bool value) {
    TreeValue v;
    v.kind = TreeValue::Kind::boolean;
    v.boolean = value;
    return v;
}

// A son and a daughter; the son dies later with a family of the same shape
// until `laterDeaths` is used up.
TreeValue family(int laterDeaths, int year) {
    TreeValue tree;
    tree.kind = TreeValue::Kind::object;
    if (year > 0) {
        tree.members.push_back({"deathDate", text(std::to_string(year) + "-01-01")});
    }
    tree.members.push_back({"sex", text("male")});
    TreeValue son;
    son.kind = TreeValue::Kind::object;
    son.members.push_back({"alive", boolean(true)});
    son.members.push_back({"sex", text("male")});
    if (laterDeaths > 0) {
        son.members.push_back({"laterDeath", family(laterDeaths - 1, year + 1)});
    }
    TreeValue daughter;
    daughter.kind = TreeValue::Kind::object;
    daughter.members.push_back({"alive", boolean(true)});
    daughter.members.push_back({"sex", text("female")});
    TreeValue children;
    children.kind = TreeValue::Kind::array;
    children.items.push_back(std::move(son));
    children.items.push_back(std::move(daughter));
    tree.members.push_back({"children", std::move(children)});
    return tree;
}

void FamilyComparisonWithNineLaterDeaths(benchmark::State& state) {
    const auto tree = harzel::statute::readFamilyTree(family(9, 2015));
    if (!tree) {
        throw std::logic_error(tree.refusal().message);
    }
    const harzel::EstateFigures estate{100'000'000, 0, 0, 0, false};
    for (auto _ : state) {
        const auto comparison = harzel::family::compareFamily(tree.value(), estate);
        if (!comparison || comparison->persons.size() != 11) {
            throw std::logic_error("the chain is not compared");
        }
        benchmark::DoNotOptimize(comparison);
    }
}
BENCHMARK(FamilyComparisonWithNineLaterDeaths);

} // namespace
