// SPDX-License-Identifier: GPL-3.0-or-later
// How fast the Civil Code divides a large family: 200 persons over five
// generations below the deceased, most of the upper ones predeceased so that
// every share passes down stirps after stirps, and a surviving spouse.
#include "harzel/FamilyReading.h"
#include "harzel/StatutoryDivision.h"

#include <benchmark/benchmark.h>
#include <stdexcept>

namespace {

using harzel::statute::TreeMember;
using harzel::statute::TreeValue;

TreeValue boolean(bool value) {
    TreeValue v;
    v.kind = TreeValue::Kind::boolean;
    v.boolean = value;
    return v;
}

// Children per person at each generation: 2, 3, 3, 3, then 2 or 3, which
// makes 2 + 6 + 18 + 54 + 120 = 200 persons.
TreeValue generation(int depth, int& fifthWithThree) {
    TreeValue list;
    list.kind = TreeValue::Kind::array;
    int count = depth == 0 ? 2 : 3;
    if (depth == 4) {
        count = fifthWithThree > 0 ? 3 : 2;
        fifthWithThree -= fifthWithThree > 0 ? 1 : 0;
    }
    for (int i = 0; i < count; ++i) {
        TreeValue person;
        person.kind = TreeValue::Kind::object;
        // The last generation alive, and one child in three above it.
        person.members.push_back({"alive", boolean(depth == 4 || (depth == 2 && i == 1))});
        if (depth < 4) {
            person.members.push_back({"children", generation(depth + 1, fifthWithThree)});
        }
        list.items.push_back(std::move(person));
    }
    return list;
}

TreeValue largeFamily() {
    TreeValue tree;
    tree.kind = TreeValue::Kind::object;
    tree.members.push_back({"spouse", boolean(true)});
    int fifthWithThree = 12;
    tree.members.push_back({"children", generation(0, fifthWithThree)});
    return tree;
}

harzel::statute::FamilyTree readLargeFamily() {
    const auto tree = harzel::statute::readFamilyTree(largeFamily());
    if (!tree) {
        throw std::logic_error(tree.refusal().message);
    }
    return tree.value();
}

void StatuteDivisionOf200Persons(benchmark::State& state) {
    const harzel::statute::FamilyTree tree = readLargeFamily();
    for (auto _ : state) {
        benchmark::DoNotOptimize(harzel::statute::divideByStatute(tree));
    }
}
BENCHMARK(StatuteDivisionOf200Persons);

void StatuteReadingAndDivisionOf200Persons(benchmark::State& state) {
    const TreeValue value = largeFamily();
    for (auto _ : state) {
        const auto tree = harzel::statute::readFamilyTree(value);
        benchmark::DoNotOptimize(harzel::statute::divideByStatute(tree.value()));
    }
}
BENCHMARK(StatuteReadingAndDivisionOf200Persons);

} // namespace
