// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows offer while a death is added: who may die next, and which
// known persons may stand on a line of his household.
#include "harzel/SuccessionChoices.h"

#include "SuccessionBuilders.h"
#include "harzel/Succession.h"
#include "harzel/SuccessionTexts.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace harzel::test {
namespace {

std::vector<std::string> ids(const SuccessionResult& result, const std::vector<int>& persons) {
    std::vector<std::string> names;
    for (const int person : persons) {
        names.push_back(personId(result, person));
    }
    return names;
}

int personWithId(const SuccessionResult& result, std::string_view id) {
    for (int person = 0; person < static_cast<int>(result.persons.size()); ++person) {
        if (personId(result, person) == id) {
            return person;
        }
    }
    throw std::invalid_argument(std::string("no person ").append(id));
}

// The Sirājiyya's four deaths, the first `problems` of them.
SuccessionResult sirajiyya(std::size_t problems) {
    SuccessionInput input;
    input.problems = {household({{"husband", 1}, {"daughters", 1}, {"mother", 1}}),
                      death("1.husband.1", {{"wives", 1}, {"mother", 1}, {"father", 1}}),
                      death("1.daughters.1", {{"sons", 2}, {"daughters", 1}, {"mothersMother", 1}},
                            {{"mothersMother.1", "1.mother.1"}}),
                      death("1.mother.1", {{"husband", 1}, {"fullBrothers", 2}})};
    input.problems.resize(problems);
    return composeSuccession(input).result();
}

TEST(SuccessionChoicesTest, LivingHeirsAreThoseWithAPartInTableOrder) {
    const SuccessionResult first = sirajiyya(1);
    // Persons stand line by line, in the lines' order, within each problem.
    EXPECT_EQ(ids(first, livingHeirs(first)),
              (std::vector<std::string>{"1.daughters.1", "1.husband.1", "1.mother.1"}));
    const SuccessionResult third = sirajiyya(3);
    EXPECT_EQ(ids(third, livingHeirs(third)),
              (std::vector<std::string>{"1.mother.1", "2.wives.1", "2.father.1", "2.mother.1",
                                        "3.sons.1", "3.sons.2", "3.daughters.1"}));
}

TEST(SuccessionChoicesTest, AnExcludedPersonIsNoHeirButMayBeKnownAgain) {
    SuccessionInput input;
    input.problems = {household({{"sons", 1}, {"sonsSons", 1}})};
    const SuccessionResult result = composeSuccession(input).result();
    EXPECT_EQ(ids(result, livingHeirs(result)), (std::vector<std::string>{"1.sons.1"}));
    // The son dies; his own son, the grandson excluded before, is his heir.
    const int son = personWithId(result, "1.sons.1");
    EXPECT_EQ(ids(result, sameCandidates(result, son, successionLineIndex("sons"))),
              (std::vector<std::string>{"1.sonsSons.1"}));
}

TEST(SuccessionChoicesTest, CandidatesAreAliveNotTheDeceasedAndOfTheLinesSex) {
    const SuccessionResult second = sirajiyya(2);
    const int daughter = personWithId(second, "1.daughters.1");
    struct Row {
        const char* name;
        std::string_view line;
        std::vector<std::string> candidates;
    };
    const Row rows[] = {
        // The husband is dead, the daughter is the one who dies.
        {"female line", "mothersMother", {"1.mother.1", "2.wives.1", "2.mother.1"}},
        {"male line", "father", {"2.father.1"}},
        // Her grandmother is two generations above her: no sibling of hers.
        {"either sex", "maternalSiblings", {"2.wives.1", "2.father.1", "2.mother.1"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ids(second, sameCandidates(second, daughter, successionLineIndex(row.line))),
                  row.candidates);
    }
}

TEST(SuccessionChoicesTest, ALinkedPersonOfUnknownSexTakesTheSexOfHisLine) {
    SuccessionInput input;
    // The maternal sibling of the first deceased is later entered as a
    // brother: from then on he is a man.
    input.problems = {household({{"husband", 1}, {"maternalSiblings", 1}, {"daughters", 1}}),
                      death("1.daughters.1", {{"father", 1}, {"paternalBrothers", 1}},
                            {{"paternalBrothers.1", "1.maternalSiblings.1"}})};
    const SuccessionResult result = composeSuccession(input).result();
    const int husband = personWithId(result, "1.husband.1");
    EXPECT_EQ(ids(result, sameCandidates(result, husband, successionLineIndex("mother"))),
              (std::vector<std::string>{}));
    EXPECT_EQ(ids(result, sameCandidates(result, husband, successionLineIndex("fullBrothers"))),
              (std::vector<std::string>{"1.maternalSiblings.1", "2.father.1"}));
}

// A man leaves a wife, a daughter and his son's son; the daughter dies next.
// Her residuary may be a person of the table of his sex.
TEST(SuccessionChoicesTest, ResiduaryCandidatesAreOfTheClasssSex) {
    SuccessionInput input;
    input.problems = {household({{"wives", 1}, {"daughters", 1}, {"sonsSons", 1}})};
    const SuccessionResult result = composeSuccession(input).result();
    const int daughter = personWithId(result, "1.daughters.1");
    struct Row {
        const char* name;
        int asabeClass;
        std::vector<std::string> candidates;
    };
    const Row rows[] = {
        {"full brother's son", 1, {"1.sonsSons.1"}},
        {"paternal uncle", 3, {"1.sonsSons.1"}},
        {"emancipator's brother", 17, {"1.sonsSons.1"}},
        {"emancipator, a man or a woman", 12, {"1.sonsSons.1", "1.wives.1"}},
        {"emancipator's emancipator", 20, {"1.sonsSons.1", "1.wives.1"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ids(result, residuaryCandidates(result, daughter, row.asabeClass)),
                  row.candidates);
    }
}

// The uncle who took the residue of the first estate is a man on every line
// a later household offers him; an emancipator may be either.
TEST(SuccessionChoicesTest, AResiduaryOfAClassOfMenIsOfferedOnMensLinesOnly) {
    struct Row {
        const char* name;
        int asabeClass;
        std::vector<std::string> mothers;
        std::vector<std::string> brothers;
    };
    // The first deceased's maternal sibling stands in the husband's
    // generation: his brother, never his mother.
    const Row rows[] = {
        {"paternal uncle", 3, {}, {"1.maternalSiblings.1", "1.asabe.1"}},
        {"emancipator", 12, {"1.asabe.1"}, {"1.maternalSiblings.1", "1.asabe.1"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SuccessionInput input;
        input.problems = {
            household({{"husband", 1}, {"maternalSiblings", 1}, {"asabe", 1}}, row.asabeClass)};
        const SuccessionResult result = composeSuccession(input).result();
        const int husband = personWithId(result, "1.husband.1");
        EXPECT_EQ(ids(result, sameCandidates(result, husband, successionLineIndex("mother"))),
                  row.mothers);
        EXPECT_EQ(ids(result, sameCandidates(result, husband, successionLineIndex("fullBrothers"))),
                  row.brothers);
    }
}

// Heirs of one deceased stand as many generations apart as their lines say:
// the son who dies next has his father's widow for a mother, his sister for
// a sister, never for a mother or a wife.
TEST(SuccessionChoicesTest, OnlyThoseWhoCanStandInThePlaceAreOffered) {
    SuccessionInput input;
    input.problems = {household({{"wives", 1}, {"sons", 1}, {"daughters", 1}, {"mother", 1}})};
    const SuccessionResult result = composeSuccession(input).result();
    const int son = personWithId(result, "1.sons.1");
    struct Row {
        const char* name;
        std::string_view line;
        std::vector<std::string> candidates;
    };
    const Row rows[] = {
        {"his mother", "mother", {"1.wives.1"}},
        {"his sister", "fullSisters", {"1.daughters.1"}},
        {"his father's mother", "fathersMother", {"1.mother.1"}},
        {"his wife", "wives", {}},
        {"his daughter", "daughters", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ids(result, sameCandidates(result, son, successionLineIndex(row.line))),
                  row.candidates);
    }
}

TEST(SuccessionChoicesTest, EntryNamesAreThoseALinkUses) {
    EXPECT_EQ(entryName(successionLineIndex("mothersMother"), 1), "mothersMother.1");
    EXPECT_EQ(entryName(asabeLine, 2), "asabe.2");
}

} // namespace
} // namespace harzel::test
