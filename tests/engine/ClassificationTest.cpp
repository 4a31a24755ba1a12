// Reading the entries and the classification's own steps; the share rules'
// worked examples are in the tables of each family.
#include "ClassificationCase.h"
#include "harzel/Errors.h"

#include <gtest/gtest.h>

namespace harzel::testing {
namespace {

struct ReadingFailure {
    const char* name;
    Heirs heirs;
    std::string message;
};

const ReadingFailure readingFailures[] = {
    {"NotANumber", {{"daughters", "x"}, {"sons", "1"}}, "'x' is not a valid integer value"},
    {"FirstInReadingOrderIsNamed",
     {{"sonsSons", "a"}, {"sons", "b"}},
     "'b' is not a valid integer value"},
    {"NegativeCount", {{"wives", "-1"}}, "Kişi sayısı eksi olamaz: '-1'"},
    {"NegativeCountKeepsItsText", {{"fullSisters", "  -07"}}, "Kişi sayısı eksi olamaz: '  -07'"},
    {"NegativeHexadecimal", {{"husband", "$FFFFFFFF"}}, "Kişi sayısı eksi olamaz: '$FFFFFFFF'"},
    {"NegativeBeforeInvalid",
     {{"sons", "-2"}, {"daughters", "x"}},
     "Kişi sayısı eksi olamaz: '-2'"},
    {"InvalidBeforeNegative",
     {{"sons", "x"}, {"daughters", "-2"}},
     "'x' is not a valid integer value"},
};

void PrintTo(const ReadingFailure& c, std::ostream* out) {
    *out << c.name;
}

class ReadingFailures : public ::testing::TestWithParam<ReadingFailure> {};

TEST_P(ReadingFailures, StopWithTheMessageOfTheFirstBadEntry) {
    CalculationState state;
    try {
        classifyHeirs(state, entriesOf(GetParam().heirs));
        FAIL() << "no error";
    } catch (const CalculationError& error) {
        EXPECT_EQ(error.what(), GetParam().message);
    }
    EXPECT_EQ(filledSlots(state), 0);
    EXPECT_TRUE(state.residuary.empty());
}

INSTANTIATE_TEST_SUITE_P(Reading, ReadingFailures, ::testing::ValuesIn(readingFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Classification, ReadingStopsAtTheFailingEntryAndNoRuleRuns) {
    // sons and daughters come first in reading order, sons' sons third.
    CalculationState state;
    EXPECT_THROW(classifyHeirs(state, entriesOf({{"sons", "1"},
                                                 {"daughters", "1"},
                                                 {"sonsSons", "x"},
                                                 {"wives", "2"},
                                                 {"mother", "1"}})),
                 ConversionError);
    EXPECT_EQ(state.sons, 1);
    EXPECT_EQ(state.daughters, 1);
    EXPECT_EQ(state.wives, 0);
    EXPECT_EQ(state.mother, 0);
    EXPECT_EQ(state.nextSlot, 1);
    EXPECT_TRUE(state.residuary.empty());
}

TEST(Classification, EveryEntryIsReadIntoItsOwnCount) {
    HeirEntries entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i] = std::to_string(100 + i);
    }
    CalculationState state;
    classifyHeirs(state, entries);
    // Counts that no step reduces keep what was typed, in reading order.
    EXPECT_EQ(state.sons, 100);
    EXPECT_EQ(state.daughters, 101);
    EXPECT_EQ(state.sonsSons, 102);
    EXPECT_EQ(state.sonsDaughters, 103);
    EXPECT_EQ(state.sonsSonsSons, 104);
    EXPECT_EQ(state.sonsSonsDaughters, 105);
    EXPECT_EQ(state.wives, 107);
    EXPECT_EQ(state.fullBrothers, 111);
    EXPECT_EQ(state.fullSisters, 112);
    EXPECT_EQ(state.paternalBrothers, 113);
    EXPECT_EQ(state.paternalSisters, 114);
    EXPECT_EQ(state.maternalSiblings, 115);
    // Single-person classes typed as more than one count as nobody.
    EXPECT_EQ(state.husband, 0);
    EXPECT_EQ(state.father, 0);
    EXPECT_EQ(state.mother, 0);
}

TEST(Classification, NothingOfAnEarlierCalculationSurvives) {
    CalculationState state;
    classifyHeirs(state, entriesOf({{"husband", "1"}, {"daughters", "1"}, {"father", "1"}}));
    ASSERT_EQ(slotsOf(state),
              (std::vector<Slot>{{"KIZ", 1, 1, 2}, {"ZEVC", 1, 1, 4}, {"BABA", 1, 1, 6}}));
    ASSERT_EQ(residuaryOf(state), (Residuary{"BABA", 1, "", 0}));

    classifyHeirs(state, entriesOf({{"husband", "1"}}));

    EXPECT_EQ(slotsOf(state), (std::vector<Slot>{{"ZEVC", 1, 1, 2}}));
    EXPECT_TRUE(state.residuary.empty());
    EXPECT_EQ(state.nextSlot, 2);
}

TEST(Classification, NoHeirsLeaveAnEmptyTable) {
    CalculationState state;
    classifyHeirs(state, emptyEntries());
    EXPECT_EQ(state.nextSlot, 1);
    EXPECT_EQ(filledSlots(state), 0);
    EXPECT_TRUE(state.residuary.empty());
}

} // namespace
} // namespace harzel::testing
