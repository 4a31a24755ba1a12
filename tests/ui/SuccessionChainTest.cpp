// SPDX-License-Identifier: GPL-3.0-or-later
// The chain of successive deaths the windows keep: who may die next, which
// known persons fit a line of his household, the deaths added one by one and
// the last one undone, checked against the engine's table of the same deaths
// (the Sirājiyya's four deaths).
#include "SuccessionChain.h"

#include "SuccessiveInput.h"
#include "harzel/Classification.h"
#include "harzel/HeirClasses.h"
#include "harzel/SuccessionChoices.h"
#include "harzel/SuccessionRows.h"
#include "harzel/SuccessionTexts.h"

#include <QTest>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace {

using Counts = SuccessionChain::Counts;

// Runs a SuccessionChain through whole successions and holds its table against one that
// harzel::composeSuccession() makes from an equivalent SuccessionInput. Each test builds its own
// chain: start() takes the first household, pickNextDeceased() names who dies, and addDeath() adds
// his household. Both start() and addDeath() return a refusal, so an empty result means success.
// Persons are passed as indices into the chain's table, which person() looks up by id such as
// "1.husband.1": problem, line and ordinal.
Counts counts(std::initializer_list<std::pair<std::string_view, int>> lines) {
    Counts counts{};
    for (const auto& [key, count] : lines) {
        // Lines that are not named keep the 0 of the value-initialised counts; a key given twice
        // keeps its last count.
        counts[static_cast<std::size_t>(harzel::successionLineIndex(key))] = count;
    }
    return counts;
}

int line(std::string_view key) {
    return harzel::successionLineIndex(key);
}

// Keeps the order of the given indices, so the comparisons below check the order of the choices as
// well as their content.
QStringList labels(const SuccessionChain& chain, const std::vector<int>& persons) {
    QStringList shown;
    for (const int person : persons) {
        shown << QString::fromStdString(harzel::personLabel(chain.result(), person));
    }
    return shown;
}

// The person of the chain's table with this id.
int person(const SuccessionChain& chain, std::string_view id) {
    for (int p = 0; p < static_cast<int>(chain.result().persons.size()); ++p) {
        if (harzel::personId(chain.result(), p) == id) {
            return p;
        }
    }
    return -1;
}

// The law's interchange form of the same deaths, as the engine reads it.
harzel::SuccessionInput sirajiyyaInput(std::size_t problems) {
    // Copies the line counts index by index, so both sides of a comparison start from the same
    // counts() notation.
    const auto household = [](const Counts& lines) {
        harzel::SuccessionProblemInput problem;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            problem.counts[i] = {lines[i], true};
        }
        return problem;
    };
    harzel::SuccessionInput input;
    input.problems.push_back(household(counts({{"husband", 1}, {"daughters", 1}, {"mother", 1}})));
    input.problems.push_back(household(counts({{"wives", 1}, {"mother", 1}, {"father", 1}})));
    // Each later problem names a deceased from problem 1, so cutting the list after any of the
    // deaths leaves no reference to a missing person.
    input.problems.back().deceased = "1.husband.1";
    input.problems.push_back(
        household(counts({{"sons", 2}, {"daughters", 1}, {"mothersMother", 1}})));
    input.problems.back().deceased = "1.daughters.1";
    const std::string grandmother = harzel::entryName(line("mothersMother"), 1);
    const std::string mother = "1.mother.1";
    // The optional list must exist before anything is pushed into it. Its one pair says that the
    // daughter's mothersMother is the mother of problem 1, so the two are one person.
    input.problems.back().same.emplace();
    input.problems.back().same->push_back({grandmother, mother});
    input.problems.push_back(household(counts({{"husband", 1}, {"fullBrothers", 2}})));
    input.problems.back().deceased = "1.mother.1";
    // All four problems are built first and the tail is dropped: 2 keeps the first household and
    // the husband's death. Callers pass 1 to 4.
    input.problems.resize(problems);
    return input;
}

// The chain's table is the engine's table of the input, figure by figure.
void compareWithInput(const SuccessionChain& chain, const harzel::SuccessionInput& input) {
    const harzel::SuccessionOutcome expected = harzel::composeSuccession(input);
    QVERIFY(expected.ok());
    const harzel::SuccessionResult& want = expected.result();
    const harzel::SuccessionResult& got = chain.result();
    QCOMPARE(chain.problemCount(), static_cast<int>(input.problems.size()));
    QCOMPARE(got.combinedBases, want.combinedBases);
    QCOMPARE(got.combined, want.combined);
    // The sizes must agree before the loop, which indexes both tables by the same p. The order of
    // the persons must agree too.
    QCOMPARE(got.persons.size(), want.persons.size());
    for (std::size_t p = 0; p < want.persons.size(); ++p) {
        QCOMPARE(harzel::personId(got, static_cast<int>(p)),
                 harzel::personId(want, static_cast<int>(p)));
        QCOMPARE(got.persons[p].diedIn, want.persons[p].diedIn);
    }
}

void compareWithEngine(const SuccessionChain& chain, std::size_t problems) {
    compareWithInput(chain, sirajiyyaInput(problems));
}

} // namespace

class SuccessionChainTest : public QObject {
    Q_OBJECT

private slots:
    // The entry window's household, classified, starts the chain.
    void theFirstHouseholdIsReadFromTheClassifiedState() {
        harzel::CalculationState state;
        harzel::HeirEntries entries = harzel::emptyEntries();
        // Entries are text, as typed into a box: one character '1' stands for one heir.
        entries[static_cast<std::size_t>(harzel::heirClassIndex("husband"))].assign(1, '1');
        entries[static_cast<std::size_t>(harzel::heirClassIndex("daughters"))].assign(1, '1');
        entries[static_cast<std::size_t>(harzel::heirClassIndex("mother"))].assign(1, '1');
        harzel::classifyHeirs(state, entries);
        QVERIFY(SuccessionChain::countsOf(state) ==
                counts({{"husband", 1}, {"daughters", 1}, {"mother", 1}}));
        QCOMPARE(SuccessionChain::asabeClassOf(state), 0);
        // The choice and the count are set by hand here. asabeClassOf() reads the one, and
        // countsOf() puts the other on asabeLine.
        state.asabeChoice = 3;
        state.asabeCount = 2;
        QCOMPARE(SuccessionChain::asabeClassOf(state), 3);
        QCOMPARE(SuccessionChain::countsOf(state)[harzel::asabeLine], 2);
    }

    void theSirajiyyasDeathsAddedOneByOneGiveTheEnginesTable() {
        SuccessionChain chain;
        // By the law's shares the base is 16: the husband takes 4, the daughter 9 and the mother
        // 3, the surplus returning to the last two only.
        QVERIFY(!chain.start(counts({{"husband", 1}, {"daughters", 1}, {"mother", 1}}), 0));
        compareWithEngine(chain, 1);
        // The choices come in the table's order, daughter first, not in the order in which the
        // household was written.
        QCOMPARE(labels(chain, chain.nextDeceasedChoices()),
                 (QStringList{"M1 kızı 1/1", "M1 kocası 1/1", "M1 annesi 1/1"}));

        chain.pickNextDeceased(person(chain, "1.husband.1"));
        // The husband's 4 parts divide evenly among his wife (1), mother (1) and father (2), so
        // the base stays 16.
        QVERIFY(!chain.addDeath(counts({{"wives", 1}, {"mother", 1}, {"father", 1}}), 0, {}));
        compareWithEngine(chain, 2);
        // An accepted death uses up the pick, so each addDeath() needs a pickNextDeceased() before
        // it.
        QVERIFY(!chain.nextDeceased());

        // The daughter's grandmother is the first deceased's mother.
        chain.pickNextDeceased(person(chain, "1.daughters.1"));
        // The dead husband, the daughter who is dying now and the second problem's father are left
        // out: a grandmother on this line must be a living woman.
        QCOMPARE(labels(chain, chain.sameChoices(line("mothersMother"))),
                 (QStringList{"M1 annesi 1/1", "M2 karısı 1/1", "M2 annesi 1/1"}));
        // The daughter's 9 parts meet a base of 6, and 3 divides both, so the base doubles to 32.
        // The mother then holds 3 * 2 from the first problem and 1 * 3 as grandmother, 9 in all.
        QVERIFY(!chain.addDeath(counts({{"sons", 2}, {"daughters", 1}, {"mothersMother", 1}}), 0,
                                {{line("mothersMother"), 1, person(chain, "1.mother.1")}}));
        compareWithEngine(chain, 3);

        chain.pickNextDeceased(person(chain, "1.mother.1"));
        QVERIFY(!chain.addDeath(counts({{"husband", 1}, {"fullBrothers", 2}}), 0, {}));
        compareWithEngine(chain, 4);
        // The mother's 9 parts and her household's base of 4 have no common divisor, so 32 * 4 =
        // 128.
        QCOMPARE(chain.result().combinedBase(), 128);
    }

    // A man leaves a wife, a daughter and his son's son; the daughter dies
    // leaving her husband, her mother (his wife) and her full brother's son
    // (his grandson), the residuary of her household. The grandson's parts of
    // both problems stand on one row, as the command line's --successive
    // reads the same deaths.
    void aKnownResiduaryGivesTheCommandLinesTable() {
        SuccessionChain chain;
        QVERIFY(!chain.start(counts({{"wives", 1}, {"daughters", 1}, {"sonsSons", 1}}), 0));
        chain.pickNextDeceased(person(chain, "1.daughters.1"));
        // A full brother's son is a man: the wife is no choice.
        QCOMPARE(labels(chain, chain.residuaryChoices(1)), (QStringList{"M1 oğlunun oğlu 1/1"}));
        // The same table gives a longer list for class 12: the class decides whether the wife may
        // stand as residuary.
        QCOMPARE(labels(chain, chain.residuaryChoices(12)),
                 (QStringList{"M1 oğlunun oğlu 1/1", "M1 karısı 1/1"}));
        const int grandson = person(chain, "1.sonsSons.1");
        // The second argument, 1, is the residuary class for the "asabe" line. Every earlier death
        // passes 0, having no such line.
        QVERIFY(!chain.addDeath(
            counts({{"husband", 1}, {"mother", 1}, {"asabe", 1}}), 1,
            {{line("mother"), 1, person(chain, "1.wives.1")}, {harzel::asabeLine, 1, grandson}}));

        const harzel::SuccessionInput carried = chain.input();
        QVERIFY(carried.problems[1].same.has_value());
        // The residuary is the last pair given to addDeath(), so back() finds it; the pair before
        // it ties the mother to the wife.
        QCOMPARE(carried.problems[1].same->back().entry, std::string("asabe.1"));
        QCOMPARE(carried.problems[1].same->back().person, std::string("1.sonsSons.1"));
        // The same deaths written as JSON must give the same table, which ties the windows' way in
        // to the command line's.
        compareWithInput(
            chain, harzel::cli::readSuccessive(
                       R"({"problems": [{"heirs": {"wives": 1, "daughters": 1, "sonsSons": 1}},
                          {"deceased": "1.daughters.1",
                           "heirs": {"husband": 1, "mother": 1}, "asabe": 1, "asabeCount": 1,
                           "same": {"mother.1": "1.wives.1", "asabe.1": "1.sonsSons.1"}}]})",
                       false)
                       .succession);

        const harzel::SuccessionResult& table = chain.result();
        QStringList rows;
        for (const harzel::SuccessionRow& row : harzel::successionRows(table)) {
            rows << QString::fromStdString(row.label);
        }
        // Four rows for six heirs' places: the wife and the grandson each stand on two lines but
        // keep one row. The dagger marks the daughter, who has died.
        QCOMPARE(rows, (QStringList{"M1 kızı 1/1 †", "M1 oğlunun oğlu 1/1", "M1 karısı 1/1",
                                    "M2 kocası 1/1"}));
        QCOMPARE(table.combinedBase(), 24);
        // The first base is 8, with 3 parts for the grandson; the second is 6, with 1 part for
        // him. The daughter's 4 parts share the divisor 2 with 6, so the first problem is
        // multiplied by 3 and the second by 2: base 24, and 9 + 2 = 11 for him.
        QCOMPARE(table.amount(grandson), 3 * 3 + 1 * 2);
    }

    void undoingTheLastDeathGivesTheTableBeforeIt() {
        SuccessionChain chain;
        QVERIFY(!chain.start(counts({{"husband", 1}, {"daughters", 1}, {"mother", 1}}), 0));
        chain.pickNextDeceased(person(chain, "1.husband.1"));
        QVERIFY(!chain.addDeath(counts({{"wives", 1}, {"mother", 1}, {"father", 1}}), 0, {}));
        chain.pickNextDeceased(person(chain, "1.daughters.1"));
        QVERIFY(!chain.addDeath(counts({{"sons", 2}, {"daughters", 1}, {"mothersMother", 1}}), 0,
                                {{line("mothersMother"), 1, person(chain, "1.mother.1")}}));

        // Takes away the daughter's whole household and the tie between grandmother and mother, so
        // the table must equal the one for two problems.
        chain.undoLastDeath();
        compareWithEngine(chain, 2);
        // The daughter may die again, now with another household.
        QVERIFY(chain.nextDeceasedChoices() ==
                std::vector<int>({person(chain, "1.daughters.1"), person(chain, "1.mother.1"),
                                  person(chain, "2.wives.1"), person(chain, "2.father.1"),
                                  person(chain, "2.mother.1")}));
        chain.undoLastDeath();
        compareWithEngine(chain, 1);
        // The first deceased's household is no death to undo.
        chain.undoLastDeath();
        compareWithEngine(chain, 1);
    }

    // A refused death leaves the chain as it was, its deceased still picked.
    void aRefusedDeathChangesNothing() {
        SuccessionChain chain;
        QVERIFY(!chain.start(counts({{"husband", 1}, {"daughters", 1}, {"mother", 1}}), 0));
        // This index stays valid for all the rows below because a refused death may not alter the
        // table.
        const int husband = person(chain, "1.husband.1");
        chain.pickNextDeceased(husband);
        // One refusal: the name is printed when the check fails, and the message must match to the
        // letter.
        struct Row {
            const char* name;
            Counts household;
            std::vector<SamePerson> same;
            QString message;
        };
        const Row rows[] = {
            {"a man leaves a husband",
             counts({{"husband", 1}, {"sons", 1}}),
             {},
             QStringLiteral("2. mesele, \"heirs.husband\": Erkek ölünün kocası olamaz")},
            {"one person on two lines",
             counts({{"mother", 1}, {"mothersMother", 1}}),
             {{line("mother"), 1, person(chain, "1.mother.1")},
              {line("mothersMother"), 1, person(chain, "1.mother.1")}},
             QStringLiteral("2. mesele, \"same.mothersMother.1\": Aynı kişi bir meselede iki "
                            "sınıfta olamaz")},
            {"nobody inherits",
             counts({}),
             {},
             QStringLiteral("2. ölünün mirasçısı yok; bu sürümde münâsaha "
                            "yapılamaz")},
        };
        // All rows use one chain and the husband is picked only once, so a refusal that lost the
        // pick or added a problem would also upset the rows after it.
        for (const Row& row : rows) {
            const auto refusal = chain.addDeath(row.household, 0, row.same);
            QVERIFY2(refusal.has_value(), row.name);
            QCOMPARE(QString::fromStdString(refusal->message), row.message);
            compareWithEngine(chain, 1);
            QCOMPARE(chain.nextDeceased(), std::optional<int>(husband));
        }
    }

    // A first household the engine refuses starts no chain.
    void aFirstHouseholdWithoutHeirsStartsNoChain() {
        SuccessionChain chain;
        const auto refusal = chain.start(counts({}), 0);
        QVERIFY(refusal.has_value());
        QCOMPARE(QString::fromStdString(refusal->message),
                 QStringLiteral("1. ölünün mirasçısı yok; bu sürümde münâsaha "
                                "yapılamaz"));
        QVERIFY(!chain.started());
        QVERIFY(chain.nextDeceasedChoices().empty());
    }
};

// No application object is created, since the chain is tested without windows. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(SuccessionChainTest)
#include "SuccessionChainTest.moc"
