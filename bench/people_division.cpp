// SPDX-License-Identifier: GPL-3.0-or-later
// How fast a family entered as persons and unions is divided: the deceased's
// ten children died before him, each leaving ten, generation after
// generation, the last alive: 1,110 persons with 1,000 heirs at depth 3,
// 111,110 with 100,000 at depth 5. The tree around him is derived from the
// unions, then divided by both laws and compared. Then other shapes of
// 1,000 and 100,000 persons: brothers and sisters; cousins; agnatic lines a
// hundred long; nine later deaths in a family of cousins.
//
// Release build, medians of three to five, on a shared machine (load 1-20,
// the range of several runs), before and after the persons were indexed by
// key in open tables of views, the Hanafi counting made no words for a
// person unless a note names him, and the derivation wrote each place in
// one allocation:
//                               1,000 persons   100,000 persons
//   generations (1,110/111,110)  2.1 -> 1.4 ms   1,170-1,270 -> 585-860 ms
//   brothers and sisters         1.4 -> 1.1 ms     680-780   -> 465-645 ms
//   cousins                      1.6 -> 1.2 ms     650-790   -> 560-620 ms
//   agnatic lines                1.8 -> 1.5 ms     700-730   -> 470-525 ms
//   nine later deaths            6.0 -> 2.5 ms   3,010-3,470 -> 610-770 ms
// Each later deceased's own tree still holds the ~99,000 cousins again and
// is counted in full: the persons first met in a later tree are listed with
// why they take nothing, and his Hanafi problem counts his distant kindred.
#include "harzel/FamilyComparison.h"
#include "harzel/People.h"
#include "harzel/StatutoryTransmission.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using namespace harzel::statute;

FamilyDate dateOf(std::string text, DeathDate day) {
    return FamilyDate{true, false, day, day, std::move(text)};
}

// A child of a union, neither adopted nor born out of wedlock.
UnionChild childOf(std::string id) {
    UnionChild child;
    child.id = std::move(id);
    return child;
}

FamilyUnion unionOf(std::vector<std::string> partners, std::vector<UnionChild> children = {}) {
    FamilyUnion u;
    u.partners = std::move(partners);
    u.children = std::move(children);
    return u;
}

People generations(int depth) {
    People people;
    PersonRecord deceased;
    deceased.id = "P0";
    deceased.name = "Ahmet";
    deceased.sex = Sex::male;
    deceased.died = dateOf("2024-03-10", {2024, 3, 10});
    people.persons.push_back(std::move(deceased));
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
                u.children.push_back(childOf(child.id));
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

// A family built person by person, each with a fresh id.
class FamilyBuilder {
public:
    People people;

    std::string add(Sex sex, std::optional<FamilyDate> died = std::nullopt) {
        PersonRecord person;
        person.id = std::to_string(people.persons.size());
        person.id.insert(person.id.begin(), 'P');
        person.sex = sex;
        person.died = std::move(died);
        people.persons.push_back(std::move(person));
        return people.persons.back().id;
    }
    FamilyUnion& join(std::vector<std::string> partners) {
        people.unions.push_back(unionOf(std::move(partners)));
        return people.unions.back();
    }
    static void child(FamilyUnion& u, const std::string& id) { u.children.push_back(childOf(id)); }
};

FamilyDate unknownDeath() {
    FamilyDate date;
    date.known = false;
    date.text = "true";
    return date;
}

// The deceased P0 without descendants; his dead parents' other children,
// `persons` brothers and sisters, all alive.
People manySiblings(int persons) {
    FamilyBuilder b;
    b.add(Sex::male, dateOf("2024-03-10", {2024, 3, 10}));
    const std::string father = b.add(Sex::male, unknownDeath());
    const std::string mother = b.add(Sex::female, unknownDeath());
    FamilyUnion parents = unionOf({father, mother}, {childOf("P0")});
    for (int i = 3; i < persons; ++i) {
        parents.children.push_back(childOf(b.add(i % 2 == 0 ? Sex::male : Sex::female)));
    }
    b.people.unions.push_back(std::move(parents));
    return std::move(b.people);
}

// The deceased P0, an only child of dead parents; his paternal
// grandparents' other sons, dead, each leaving a hundred sons alive: the
// cousins share the estate (the Code's third parentela, the Hanafi uncle's
// sons).
People manyCousins(int persons) {
    FamilyBuilder b;
    b.add(Sex::male, dateOf("2024-03-10", {2024, 3, 10}));
    const std::string father = b.add(Sex::male, unknownDeath());
    const std::string mother = b.add(Sex::female, unknownDeath());
    const std::string grandfather = b.add(Sex::male, unknownDeath());
    const std::string grandmother = b.add(Sex::female, unknownDeath());
    b.join({father, mother}).children.push_back(childOf("P0"));
    FamilyUnion grandparents = unionOf({grandfather, grandmother}, {childOf(father)});
    std::vector<FamilyUnion> uncles;
    while (static_cast<int>(b.people.persons.size()) + 101 <= persons) {
        const std::string uncle = b.add(Sex::male, unknownDeath());
        grandparents.children.push_back(childOf(uncle));
        FamilyUnion own = unionOf({uncle});
        for (int c = 0; c < 100; ++c) {
            own.children.push_back(childOf(b.add(Sex::male)));
        }
        uncles.push_back(std::move(own));
    }
    b.people.unions.push_back(std::move(grandparents));
    for (FamilyUnion& u : uncles) {
        b.people.unions.push_back(std::move(u));
    }
    return std::move(b.people);
}

// The deceased P0's sons, each the head of an agnatic line `depth` long,
// every man in it dead but the last: one son's son how low soever per line.
People agnaticLines(int persons, int depth) {
    FamilyBuilder b;
    b.add(Sex::male, dateOf("2024-03-10", {2024, 3, 10}));
    FamilyUnion own = unionOf({"P0"});
    std::vector<FamilyUnion> lines;
    while (static_cast<int>(b.people.persons.size()) + depth <= persons) {
        std::string head = b.add(Sex::male, unknownDeath());
        own.children.push_back(childOf(head));
        for (int level = 1; level < depth; ++level) {
            const std::string next =
                level + 1 < depth ? b.add(Sex::male, unknownDeath()) : b.add(Sex::male);
            lines.push_back(unionOf({head}, {childOf(next)}));
            head = next;
        }
    }
    b.people.unions.push_back(std::move(own));
    for (FamilyUnion& u : lines) {
        b.people.unions.push_back(std::move(u));
    }
    return std::move(b.people);
}

// Nine sons of P0 die one after another before the division, each leaving
// his wife and two sons; beside them the children of P0's sisters, who
// died before him, fill the family to `persons`: they take nothing, but
// every later death's tree holds them again (his paternal aunts'
// children). Agnates of that number would be refused by the composed
// table, which takes at most 99 persons on a line.
People laterDeathChain(int persons) {
    FamilyBuilder b;
    b.add(Sex::male, dateOf("2024-01-10", {2024, 1, 10}));
    const std::string father = b.add(Sex::male, unknownDeath());
    const std::string mother = b.add(Sex::female, unknownDeath());
    FamilyUnion parents = unionOf({father, mother}, {childOf("P0")});
    std::vector<FamilyUnion> sisters;
    while (static_cast<int>(b.people.persons.size()) + 101 + 1 + 9 * 4 <= persons) {
        const std::string sister = b.add(Sex::female, unknownDeath());
        parents.children.push_back(childOf(sister));
        FamilyUnion own = unionOf({sister});
        for (int c = 0; c < 100; ++c) {
            own.children.push_back(childOf(b.add(c % 2 == 0 ? Sex::male : Sex::female)));
        }
        sisters.push_back(std::move(own));
    }
    b.people.unions.push_back(std::move(parents));
    for (FamilyUnion& u : sisters) {
        b.people.unions.push_back(std::move(u));
    }
    FamilyUnion own = unionOf({"P0", b.add(Sex::female)});
    std::vector<FamilyUnion> sons;
    for (int s = 0; s < 9; ++s) {
        const DeathDate day{2024, 2 + s, 1};
        char text[16];
        std::snprintf(text, sizeof text, "2024-%02d-01", 2 + s);
        const std::string son = b.add(Sex::male, dateOf(text, day));
        own.children.push_back(childOf(son));
        FamilyUnion his = unionOf({son, b.add(Sex::female)});
        his.children.push_back(childOf(b.add(Sex::male)));
        his.children.push_back(childOf(b.add(Sex::male)));
        sons.push_back(std::move(his));
    }
    b.people.unions.push_back(std::move(own));
    for (FamilyUnion& u : sons) {
        b.people.unions.push_back(std::move(u));
    }
    return std::move(b.people);
}

// Derives the deceased's tree and divides it by both laws.
void byBothLaws(benchmark::State& state, const People& people) {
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

void SiblingsByBothLaws(benchmark::State& state) {
    byBothLaws(state, manySiblings(static_cast<int>(state.range(0))));
}
BENCHMARK(SiblingsByBothLaws)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void CousinsByBothLaws(benchmark::State& state) {
    byBothLaws(state, manyCousins(static_cast<int>(state.range(0))));
}
BENCHMARK(CousinsByBothLaws)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void AgnaticLinesByBothLaws(benchmark::State& state) {
    byBothLaws(state, agnaticLines(static_cast<int>(state.range(0)), 100));
}
BENCHMARK(AgnaticLinesByBothLaws)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void LaterDeathChainByBothLaws(benchmark::State& state) {
    byBothLaws(state, laterDeathChain(static_cast<int>(state.range(0))));
}
BENCHMARK(LaterDeathChainByBothLaws)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// P0's son dies after him, before the division, leaving `persons` children:
// by the Code alone (the composed Hanafi table takes at most 99 persons on a
// line), his share passes to each of them.
People sonWithManyChildren(int persons) {
    FamilyBuilder b;
    b.add(Sex::male, dateOf("2024-03-10", {2024, 3, 10}));
    const std::string son = b.add(Sex::male, dateOf("2024-09-01", {2024, 9, 1}));
    b.join({"P0"}).children.push_back(childOf(son));
    FamilyUnion his = unionOf({son});
    while (static_cast<int>(b.people.persons.size()) < persons) {
        his.children.push_back(childOf(b.add(Sex::female)));
    }
    b.people.unions.push_back(std::move(his));
    return std::move(b.people);
}

void LaterDeathByTheCode(benchmark::State& state) {
    const People people = sonWithManyChildren(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Refusable<FamilyTree> tree = deceasedTree(people, "P0", {2025, 6, 1});
        if (!tree) {
            throw std::runtime_error(tree.refusal().message);
        }
        Refusable<StatutoryDivision> first = divideByStatute(*tree);
        Refusable<Transmission> passed =
            transmitLaterDeaths(*tree, std::move(first.value()), NoShare::leaveOut);
        if (!passed) {
            throw std::runtime_error(passed.refusal().message);
        }
        benchmark::DoNotOptimize(passed);
    }
    state.counters["persons"] = static_cast<double>(people.persons.size());
}
BENCHMARK(LaterDeathByTheCode)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
