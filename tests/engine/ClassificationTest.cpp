// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the entries and the classification's own steps; the share rules'
// worked examples are in the tables of each family.
#include "ClassificationCase.h"
#include "harzel/Errors.h"

#include <gtest/gtest.h>

namespace harzel::testing {
namespace {

// Checks how classifyHeirs reads the heirs' entries and what it leaves in the state. The table of
// failures pins which entry is blamed and in what words, when several entries are bad or the
// household cannot exist. The remaining tests look at the state itself: counts read before a
// failure stay, slots and residuary remain empty until the rules run, and a second call on the
// same state starts afresh.
struct ReadingFailure {
    const char* name;
    Heirs heirs;
    std::string message;
};

// Entries are checked in a fixed reading order, whatever order a row lists them in: sons come
// before sonsSons, so 'b' is blamed and not 'a'. For one entry the sign is checked before the
// upper limit, and the limit on wives before the clash with a husband. That clash is reported
// before a bad father, who is read later. In the last row the explicit length 3 keeps the NUL byte
// in the string; the two control bytes are shown as four characters each, and after 54 of the 70
// nines the text is cut with an ellipsis.
const ReadingFailure readingFailures[] = {
    {"NotANumber", {{"daughters", "x"}, {"sons", "1"}}, "Kızı kutusundaki 'x' bir tam sayı değil"},
    {"FirstInReadingOrderIsNamed",
     {{"sonsSons", "a"}, {"sons", "b"}},
     "Oğlu kutusundaki 'b' bir tam sayı değil"},
    {"NegativeCount", {{"wives", "-1"}}, "Kişi sayısı eksi olamaz: '-1'"},
    {"NegativeCountKeepsItsText", {{"fullSisters", "  -07"}}, "Kişi sayısı eksi olamaz: '  -07'"},
    {"NegativeHexadecimal", {{"husband", "$FFFFFFFF"}}, "Kişi sayısı eksi olamaz: '$FFFFFFFF'"},
    {"NegativeBeforeInvalid",
     {{"sons", "-2"}, {"daughters", "x"}},
     "Kişi sayısı eksi olamaz: '-2'"},
    {"InvalidBeforeNegative",
     {{"sons", "x"}, {"daughters", "-2"}},
     "Oğlu kutusundaki 'x' bir tam sayı değil"},
    // Households that cannot exist: one father, one mother, one of each
    // grandparent, a husband or at most four wives.
    {"TwoFathers", {{"father", "2"}, {"sons", "1"}}, "Babası en çok bir kişi olabilir: '2'"},
    {"TwoMothers", {{"mother", "2"}, {"daughters", "1"}}, "Anası en çok bir kişi olabilir: '2'"},
    {"FiveMothersMothers",
     {{"fathersMother", "1"}, {"mothersMother", "5"}},
     "Anasının anası en çok bir kişi olabilir: '5'"},
    {"TwoHusbandsAsTyped", {{"husband", " +2"}}, "Zevc (Kocası) en çok bir kişi olabilir: ' +2'"},
    {"TwoGreatGrandfathersInHexadecimal",
     {{"fathersFathersFather", "$2"}},
     "Babasının babasının babası en çok bir kişi olabilir: '$2'"},
    {"TwoFathersFathersMothers",
     {{"fathersFathersMother", "2"}},
     "Babanın babasının anası en çok bir kişi olabilir: '2'"},
    {"FiveWives", {{"wives", "5"}}, "Zevce (Hanımı) en çok dört kişi olabilir: '5'"},
    {"HusbandAndWives", {{"husband", "1"}, {"wives", "2"}}, "Zevc ile zevce birlikte yazılamaz"},
    {"HusbandAndWivesBeforeALaterEntry",
     {{"husband", "1"}, {"wives", "1"}, {"father", "2"}},
     "Zevc ile zevce birlikte yazılamaz"},
    {"TooManyWivesBeforeTheHusbandBesideThem",
     {{"husband", "1"}, {"wives", "5"}},
     "Zevce (Hanımı) en çok dört kişi olabilir: '5'"},
    {"NegativeBeforeTooMany", {{"father", "-2"}}, "Kişi sayısı eksi olamaz: '-2'"},
    {"TooManyBeforeALaterInvalidEntry",
     {{"father", "2"}, {"mother", "x"}},
     "Babası en çok bir kişi olabilir: '2'"},
    {"EchoedTextIsShownEscapedAndCut",
     {{"sons", std::string("7\0\x1b", 3) + std::string(70, '9')}},
     "Oğlu kutusundaki '7\\x00\\x1b" + std::string(54, '9') + "…' bir tam sayı değil"},
};

void PrintTo(const ReadingFailure& c, std::ostream* out) {
    *out << c.name;
}

class ReadingFailures : public ::testing::TestWithParam<ReadingFailure> {};

// Catching CalculationError covers conversion, negative and household errors alike, since the
// table mixes them.
TEST_P(ReadingFailures, StopWithTheMessageOfTheFirstBadEntry) {
    CalculationState state;
    try {
        classifyHeirs(state, entriesOf(GetParam().heirs));
        FAIL() << "no error";
    } catch (const CalculationError& error) {
        // The table side is a std::string, so this compares the characters and not the pointers.
        EXPECT_EQ(error.what(), GetParam().message);
    }
    // Reading fails before a share rule has filled a slot, so no partial division is left to be
    // shown.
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
    // Counts are stored as they are read, so the two entries before the bad one stay in the state
    // after the exception. Wives and mother come later and are still zero.
    EXPECT_EQ(state.sons, 1);
    EXPECT_EQ(state.daughters, 1);
    EXPECT_EQ(state.wives, 0);
    EXPECT_EQ(state.mother, 0);
    // Slots are numbered from 1, so 1 means that none has been taken.
    EXPECT_EQ(state.nextSlot, 1);
    EXPECT_TRUE(state.residuary.empty());
}

TEST(Classification, EveryEntryIsReadIntoItsOwnCount) {
    // Entries with an upper limit come already filled, and those without one come empty.
    HeirEntries entries = entriesAtMost("");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].empty()) {
            // Each open entry gets a value made from its own position, so two counts read into
            // each other's fields would show up. Position 11, the full brothers, gets 111. The
            // filled entries are left alone, because a value of 100 or more would break their
            // limits.
            entries[i] = std::to_string(100 + i);
        }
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
    EXPECT_EQ(state.wives, 4);
    EXPECT_EQ(state.fullBrothers, 111);
    EXPECT_EQ(state.fullSisters, 112);
    EXPECT_EQ(state.paternalBrothers, 113);
    EXPECT_EQ(state.paternalSisters, 114);
    EXPECT_EQ(state.maternalSiblings, 115);
    // Four wives are entered, and a husband beside them would be refused, so his count has to be
    // zero.
    EXPECT_EQ(state.husband, 0);
    EXPECT_EQ(state.father, 1);
    EXPECT_EQ(state.mother, 1);
    EXPECT_EQ(state.mothersMothersMother, 1);
}

TEST(Classification, NothingOfAnEarlierCalculationSurvives) {
    CalculationState state;
    classifyHeirs(state, entriesOf({{"husband", "1"}, {"daughters", "1"}, {"father", "1"}}));
    // The first run must leave plenty behind for the second to clear: three slots and a residuary.
    // The father appears twice because he has a fixed sixth and also takes what is left, here 1 of
    // 12 after 6 + 3 + 2.
    ASSERT_EQ(slotsOf(state),
              (std::vector<Slot>{{"KIZ", 1, 1, 2}, {"ZEVC", 1, 1, 4}, {"BABA", 1, 1, 6}}));
    ASSERT_EQ(residuaryOf(state), (Residuary{"BABA", 1, "", 0}));

    classifyHeirs(state, entriesOf({{"husband", "1"}}));

    // Without a child the husband's share rises from a quarter to a half. An old daughter count
    // would keep it at a quarter, and old slots would still be listed.
    EXPECT_EQ(slotsOf(state), (std::vector<Slot>{{"ZEVC", 1, 1, 2}}));
    EXPECT_TRUE(state.residuary.empty());
    EXPECT_EQ(state.nextSlot, 2);
}

// An empty household is valid input: it raises no error and simply fills nothing.
TEST(Classification, NoHeirsLeaveAnEmptyTable) {
    CalculationState state;
    classifyHeirs(state, emptyEntries());
    EXPECT_EQ(state.nextSlot, 1);
    EXPECT_EQ(filledSlots(state), 0);
    EXPECT_TRUE(state.residuary.empty());
}

} // namespace
} // namespace harzel::testing
