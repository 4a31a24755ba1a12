// SPDX-License-Identifier: GPL-3.0-or-later
// Amounts as a Turkish user types them, as a script writes them, and as they
// are shown back.
#include "harzel/Amounts.h"

#include <gtest/gtest.h>
#include <random>
#include <span>

namespace harzel {
namespace {

// Checks how money texts are read into kurus and shown back, with tables whose rows pair an input
// with its expected result. expectReadings runs the reading tables through readAmount in the typed
// or the plain notation, so one text can pass in the first and be refused in the second. Refused
// texts go on to amountRefusal for their message, and liraText is checked both on its own and by
// feeding its output back to readAmount. Refused rows expect zero kurus, so a failed reading must
// not leave a partial amount.
struct ReadingRow {
    const char* name;
    const char* text;
    Kurus kurus;
    AmountProblem problem;
};

constexpr auto none = AmountProblem::none;
constexpr auto malformed = AmountProblem::malformed;
constexpr auto negative = AmountProblem::negative;
constexpr auto tooLarge = AmountProblem::tooLarge;

// A lone point is judged by the digits after it: 1.25 has two, so it is 125 kurus, while 1.250 has
// three, so it is 1250 lira or 125000 kurus. Once leading zeros are dropped the lira part may have
// fifteen digits, and a sixteenth gives tooLarge. A text both negative and malformed, such as
// -1,2,3, counts as malformed.
const ReadingRow typedRows[] = {
    {"groupedWithComma", "1.250.000,50", 125000050, none},
    {"commaDecimals", "1250000,50", 125000050, none},
    {"pointDecimals", "1250000.50", 125000050, none},
    {"oneDecimalIsTenKurus", "0,5", 50, none},
    {"pointOneDecimal", "12.5", 1250, none},
    {"pointTwoDecimals", "1.25", 125, none},
    {"pointThreeDigitsIsThousands", "1.250", 125000, none},
    {"twoGroupsWithoutDecimals", "12.345.678", 1234567800, none},
    {"wholeLira", "1250000", 125000000, none},
    {"blanksAndLira", "  1.250.000,50 TL ", 125000050, none},
    {"liraWithoutBlank", "5TL", 500, none},
    {"blankIsZero", "   ", 0, none},
    {"emptyIsZero", "", 0, none},
    {"largestGrouped", "999.999.999.999.999,99", largestAmount, none},
    {"leadingZerosDoNotCount", "0000999999999999999,99", largestAmount, none},
    {"sixteenDigitsGrouped", "1.000.000.000.000.000", 0, tooLarge},
    {"sixteenDigits", "1000000000000000,00", 0, tooLarge},
    {"negative", "-1.250,00", 0, negative},
    {"negativeZero", "-0", 0, negative},
    {"malformedBeforeNegative", "-1,2,3", 0, malformed},
    {"onlyMinus", "-", 0, malformed},
    {"threeDecimals", "1,005", 0, malformed},
    {"groupAfterLongLead", "1250.000", 0, malformed},
    {"groupOfTwo", "1.25.000", 0, malformed},
    {"groupOfFour", "1.2500", 0, malformed},
    {"groupStartingWithZero", "0.250", 0, malformed},
    {"decimalPointAfterGroups", "1.250.000.50", 0, malformed},
    {"twoCommas", "1,250,50", 0, malformed},
    {"commaWithoutDecimals", "1250,", 0, malformed},
    {"pointWithoutDecimals", "1250.", 0, malformed},
    {"commaWithoutLira", ",50", 0, malformed},
    {"groupAfterComma", "1,250.00", 0, malformed},
    {"blankInside", "1 250", 0, malformed},
    {"plusSign", "+1", 0, malformed},
    {"letters", "on bin", 0, malformed},
    {"liraFirst", "TL 5", 0, malformed},
};

// Here a point is only a decimal sign, so 1.250 is malformed although the typed table reads it as
// 1250 lira. Empty text is malformed too, not zero.
const ReadingRow plainRows[] = {
    {"wholeLira", "1250000", 125000000, none},
    {"twoDecimals", "1250000.50", 125000050, none},
    {"oneDecimal", "0.5", 50, none},
    {"largest", "999999999999999.99", largestAmount, none},
    {"sixteenDigits", "1000000000000000", 0, tooLarge},
    {"negative", "-0.01", 0, negative},
    {"empty", "", 0, malformed},
    {"pointThreeDigits", "1.250", 0, malformed},
    {"comma", "1250000,50", 0, malformed},
    {"grouped", "1.250.000", 0, malformed},
    {"blank", " 1", 0, malformed},
    {"lira", "1 TL", 0, malformed},
};

void expectReadings(std::span<const ReadingRow> rows, AmountNotation notation) {
    for (const ReadingRow& row : rows) {
        // The checks below do not end the loop, so a single run can report several bad rows, and
        // the trace names each of them.
        SCOPED_TRACE(row.name);
        const AmountReading reading = readAmount(row.text, notation);
        EXPECT_EQ(reading.problem, row.problem);
        EXPECT_EQ(reading.kurus, row.kurus);
    }
}

TEST(ReadAmount, typedAsATurkishUserWritesIt) {
    expectReadings(typedRows, AmountNotation::typed);
}

TEST(ReadAmount, plainAsTheCommandLineTakesIt) {
    expectReadings(plainRows, AmountNotation::plain);
}

struct RefusalRow {
    const char* name;
    AmountField field;
    const char* text;
    const char* message;
};

// Messages quote the text as entered, so the last row keeps the blanks around 1.2345.
const RefusalRow refusalRows[] = {
    {"estateMalformed", AmountField::estate, "1,2,3",
     "Terike için yazılan '1,2,3' geçerli bir tutar değil; 1.250.000,50 gibi yazın"},
    {"funeralNegative", AmountField::funeral, "-5",
     "Teçhiz ve tekfin masrafları eksi olamaz: '-5'"},
    {"debtsTooLarge", AmountField::debts, "1.000.000.000.000.000",
     "Borçlar için yazılan '1.000.000.000.000.000' çok büyük; en çok "
     "999.999.999.999.999,99 TL olabilir"},
    {"bequestMalformedKeepsBlanks", AmountField::bequest, " 1.2345 ",
     "Vasiyet için yazılan ' 1.2345 ' geçerli bir tutar değil; 1.250.000,50 gibi yazın"},
};

TEST(AmountRefusal, namesTheFieldAndTheText) {
    for (const RefusalRow& row : refusalRows) {
        SCOPED_TRACE(row.name);
        const AmountReading reading = readAmount(row.text, AmountNotation::typed);
        // Fatal, because amountRefusal needs a real problem to describe; a failure here also skips
        // the remaining rows.
        ASSERT_FALSE(reading.ok());
        EXPECT_EQ(amountRefusal(row.field, reading.problem, row.text), row.message);
    }
}

struct LiraRow {
    const char* name;
    Kurus kurus;
    const char* text;
};

// Grouping starts between two neighbouring rows: 99999 kurus is 999,99 without a point, and one
// kurus more is 1.000,00.
const LiraRow liraRows[] = {
    {"zero", 0, "0,00 TL"},
    {"oneKurus", 1, "0,01 TL"},
    {"belowAThousand", 99999, "999,99 TL"},
    {"aThousand", 100000, "1.000,00 TL"},
    {"twoGroups", 125000050, "1.250.000,50 TL"},
    {"largest", largestAmount, "999.999.999.999.999,99 TL"},
    {"negative", -123456789, "-1.234.567,89 TL"},
};

TEST(LiraText, groupsThousandsWithPointsAndDecimalsWithAComma) {
    for (const LiraRow& row : liraRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(liraText(row.kurus), row.text);
    }
}

// Whatever is shown back reads as the same amount when typed again.
TEST(LiraText, readsBackAsTheSameAmount) {
    // The fixed seed repeats the same generator sequence on each run, so a failing amount can be
    // found again.
    std::mt19937_64 random(11);
    // Seventeen nines in kurus are 999.999.999.999.999,99 lira, the largest amount, so no drawn
    // value can be tooLarge. Drawing the length first keeps short amounts as frequent as long
    // ones.
    std::uniform_int_distribution<int> digits(1, 17);
    for (int i = 0; i < 2000; ++i) {
        Kurus amount = 0;
        for (int d = digits(random); d > 0; --d) {
            amount = amount * 10 + static_cast<Kurus>(random() % 10);
        }
        SCOPED_TRACE(amount);
        // The typed notation is needed here, since liraText writes a decimal comma and TL, which
        // the plain one refuses.
        const AmountReading reading = readAmount(liraText(amount), AmountNotation::typed);
        EXPECT_TRUE(reading.ok());
        EXPECT_EQ(reading.kurus, amount);
    }
}

} // namespace
} // namespace harzel
