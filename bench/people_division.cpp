// SPDX-License-Identifier: GPL-3.0-or-later
// How fast a family entered as persons and unions is divided: the deceased's
// ten children died before him, each leaving ten, generation after
// generation, the last alive: 1,110 persons with 1,000 heirs at depth 3,
// 111,110 with 100,000 at depth 5. The tree around him is derived from the
// unions, then divided by both laws and compared.
#include "harzel/FamilyComparison.h"
#include "harzel/People.h"

#include <benchmark/benchmark.h>
#include <stdexcept>
#include <string>

namespace {

using namespace harzel::statute;

FamilyDate dateOf(std::string text, DeathDate day) {
    return FamilyDate{true, false, day, day, std::move(text)};
}

People generations(int depth) {
    People people;
    people.persons.push_back(
        {"P0", "Ahmet", Sex::male, {}, dateOf("2024-03-10", {2024, 3, 10}), {}, {}});
    std::vector<std::size_t> parents = {0};
    for (int generation = 1; generation <= depth; ++generation) {
        std::vector<std::size_t> next;
        for (const std::size_t parent : parents) {
            FamilyUnion u;
            u.partners.push_back(people.persons[parent].id);
            for (int c = 0; c < 10; ++c) {
                PersonRecord child;
                child.id = std::to_string(people.persons.size());
                child.id.insert(child.id.begin(), 'P');
                child.sex = Sex::male;
                if (generation < depth) {
                    child.died = dateOf("2020-01-01", {2020, 1, 1});
                }
                u.children.push_back({child.id, false});
                next.push_back(people.persons.size());
                people.persons.push_back(std::move(child));
            }
            people.unions.push_back(std::move(u));
        }
        parents = std::move(next);
    }
    return people;
}

void DerivedTree(benchmark::State& state) {
    const People people = generations(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Refusable<FamilyTree> tree = deceasedTree(people, "P0", {2025, 6, 1});
        if (!tree) {
            throw std::runtime_error(tree.refusal().message);
        }
        benchmark::DoNotOptimize(tree);
    }
    state.counters["persons"] = static_cast<double>(people.persons.size());
}
BENCHMARK(DerivedTree)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);

void PersonsByBothLaws(benchmark::State& state) {
    const People people = generations(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Refusable<FamilyTree> tree = deceasedTree(people, "P0", {2025, 6, 1});
        if (!tree) {
            throw std::runtime_error(tree.refusal().message);
        }
        const auto compared = harzel::family::compareFamily(*tree, std::nullopt);
        if (!compared) {
            throw std::runtime_error(compared.refusal().message);
        }
        benchmark::DoNotOptimize(compared);
    }
    state.counters["persons"] = static_cast<double>(people.persons.size());
}
BENCHMARK(PersonsByBothLaws)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);

} // namespace
