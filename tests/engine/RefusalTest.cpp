// SPDX-License-Identifier: GPL-3.0-or-later
// Refusals as values: the calculation that returns its refusal refuses what
// the throwing one refuses, with the same message, and the throwing one still
// throws the error of that kind.
#include "harzel/Refusal.h"

#include "HeirFixtures.h"
#include "harzel/Calculation.h"
#include "harzel/Conversion.h"
#include "harzel/Errors.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <typeinfo>

namespace harzel::testing {
namespace {

struct RefusedCase {
    const char* name;
    Heirs heirs;
    ResiduaryAnswer answer;
    RefusalKind kind;
    std::string message;
    const std::type_info* thrown;
};

const RefusedCase refusedCases[] = {
    {"notANumber",
     {{"sons", "iki"}},
     {},
     RefusalKind::notInteger,
     "Oğlu kutusundaki 'iki' bir tam sayı değil",
     &typeid(ConversionError)},
    {"negativeCount",
     {{"daughters", "-1"}},
     {},
     RefusalKind::negativeCount,
     "Kişi sayısı eksi olamaz: '-1'",
     &typeid(NegativeCountError)},
    {"twoFathers",
     {{"father", "2"}},
     {},
     RefusalKind::tooManyPersons,
     "Babası en çok bir kişi olabilir: '2'",
     &typeid(TooManyPersonsError)},
    {"fiveWives",
     {{"wives", "5"}},
     {},
     RefusalKind::tooManyPersons,
     "Zevce (Hanımı) en çok dört kişi olabilir: '5'",
     &typeid(TooManyPersonsError)},
    {"husbandAndWife",
     {{"husband", "1"}, {"wives", "1"}},
     {},
     RefusalKind::husbandAndWives,
     "Zevc ile zevce birlikte yazılamaz",
     &typeid(HusbandAndWivesError)},
    // The first bad entry in reading order is the one named.
    {"firstBadEntry",
     {{"sons", "x"}, {"mother", "2"}},
     {},
     RefusalKind::notInteger,
     "Oğlu kutusundaki 'x' bir tam sayı değil",
     &typeid(ConversionError)},
    // The answer is read after the heirs, whether or not it is needed.
    {"answerNotANumber",
     {{"sons", "1"}},
     {"bir", 3},
     RefusalKind::notInteger,
     "'bir' bir tam sayı değil",
     &typeid(ConversionError)},
    {"answerNegative",
     {{"husband", "1"}},
     {"-2", 3},
     RefusalKind::negativeCount,
     "Kişi sayısı eksi olamaz: '-2'",
     &typeid(NegativeCountError)},
    {"answerWithoutClass",
     {{"husband", "1"}},
     {"2", std::nullopt},
     RefusalKind::noClassSelected,
     "Lütfen listeden bir sınıf işaretleyiniz",
     &typeid(NoClassSelectedError)},
    {"heirsBeforeAnswer",
     {{"sons", "-3"}},
     {"x", 3},
     RefusalKind::negativeCount,
     "Kişi sayısı eksi olamaz: '-3'",
     &typeid(NegativeCountError)},
};

class RefusedCalculation : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedCalculation, IsReturnedWithTheMessageTheErrorCarries) {
    const RefusedCase& row = GetParam();
    const HeirEntries entries = entriesOf(row.heirs);
    CalculationState state;
    const CalculationResult result = calculateOrRefuse(state, entries, row.answer);
    ASSERT_TRUE(result.refusal.has_value());
    EXPECT_EQ(result.refusal->kind, row.kind);
    EXPECT_EQ(refusalMessage(*result.refusal), row.message);
    try {
        calculate(state, entries, row.answer);
        FAIL() << "divided";
    } catch (const CalculationError& error) {
        EXPECT_EQ(typeid(error), *row.thrown);
        EXPECT_EQ(std::string(error.what()), row.message);
    }
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusedCalculation, ::testing::ValuesIn(refusedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CalculateOrRefuse, GivesTheOutcomeWithoutARefusal) {
    CalculationState state;
    const CalculationResult settled = calculateOrRefuse(state, entriesOf({{"sons", "2"}}));
    EXPECT_FALSE(settled.refusal.has_value());
    EXPECT_EQ(settled.outcome, Outcome::settled);
    const CalculationResult kin = calculateOrRefuse(state, entriesOf({{"husband", "1"}}));
    EXPECT_FALSE(kin.refusal.has_value());
    EXPECT_EQ(kin.outcome, Outcome::distantKindred);
}

TEST(EntryValue, IsNothingWhereReadEntryThrows) {
    for (const char* text : {"", " ", "x", "1.5", "$", "$123456789", "2147483648", "-"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(entryValue(text).has_value());
        EXPECT_THROW(readEntry(text), ConversionError);
    }
    EXPECT_EQ(entryValue(" -12"), -12);
    EXPECT_EQ(entryValue("$FFFFFFFF"), -1);
}

// Every 32-bit figure is a value, the least and the greatest included, and
// none of them reads as nothing.
TEST(EntryValue, HoldsEvery32BitValue) {
    struct Row {
        const char* text;
        std::int32_t value;
    };
    for (const Row& row : {Row{"2147483647", std::numeric_limits<std::int32_t>::max()},
                           Row{"$80000000", std::numeric_limits<std::int32_t>::min()},
                           Row{"$7FFFFFFF", std::numeric_limits<std::int32_t>::max()}, Row{"0", 0},
                           Row{"-2147483647", -2147483647}}) {
        SCOPED_TRACE(row.text);
        const EntryValue entry = entryValue(row.text);
        ASSERT_TRUE(entry.has_value());
        EXPECT_EQ(*entry, row.value);
        EXPECT_EQ(std::optional<std::int32_t>(entry), row.value);
    }
    EXPECT_EQ(std::optional<std::int32_t>(entryValue("-2147483648")), std::nullopt);
}

} // namespace
} // namespace harzel::testing
