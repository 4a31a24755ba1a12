// SPDX-License-Identifier: GPL-3.0-or-later
// The amounts of the command line: what each field accepts and the exact
// words of each refusal.
#include "InputError.h"
#include "Money.h"

#include <gtest/gtest.h>

namespace harzel::cli {
namespace {

// One case of the table: the text given for a field, and either the amount it must yield or the
// refusal it must cause. An empty message marks an accepted text; in a refused row kurus is not
// looked at and stays 0.
struct AmountRow {
    const char* name;
    AmountField field;
    const char* text;
    Kurus kurus;         // when message is empty
    const char* message; // the refusal, without the closing period
};

// Amounts are counted in hundredths: "1250000.50" is 1250000 * 100 + 50 = 125000050, and "0.5" is
// 50, not 5. The limit is tried from both sides, since 1000000000000000 is just 0.01 above the
// largest. The field decides the noun and the verb of a refusal, as in "The estate ... is" and
// "The debts ... are". A lone "-" is refused as no amount, not as a negative one.
const AmountRow amountRows[] = {
    {"zero", AmountField::estate, "0", 0, ""},
    {"wholeLira", AmountField::estate, "1250000", 125000000, ""},
    {"twoDecimals", AmountField::debts, "1250000.50", 125000050, ""},
    {"oneDecimalIsTenKurus", AmountField::bequest, "0.5", 50, ""},
    {"leadingZerosDoNotCount", AmountField::estate, "000999999999999999.99", largestAmount, ""},
    {"largest", AmountField::funeral, "999999999999999.99", largestAmount, ""},
    {"sixteenDigits", AmountField::estate, "1000000000000000", 0,
     "The estate '1000000000000000' is too large; the largest is 999999999999999.99"},
    {"debtsTooLarge", AmountField::debts, "1000000000000000", 0,
     "The debts '1000000000000000' are too large; the largest is 999999999999999.99"},
    {"negative", AmountField::estate, "-0.01", 0, "The estate cannot be negative: '-0.01'"},
    {"negativeFuneral", AmountField::funeral, "-1", 0,
     "The funeral costs cannot be negative: '-1'"},
    {"empty", AmountField::estate, "", 0,
     "'' is not a valid amount; write the estate like 1250000 or 1250000.50"},
    {"onlyMinus", AmountField::estate, "-", 0,
     "'-' is not a valid amount; write the estate like 1250000 or 1250000.50"},
    {"threeDecimals", AmountField::estate, "1.005", 0,
     "'1.005' is not a valid amount; write the estate like 1250000 or 1250000.50"},
    {"pointWithoutDecimals", AmountField::estate, "1.", 0,
     "'1.' is not a valid amount; write the estate like 1250000 or 1250000.50"},
    {"pointWithoutLira", AmountField::estate, ".5", 0,
     "'.5' is not a valid amount; write the estate like 1250000 or 1250000.50"},
    {"plusSign", AmountField::estate, "+1", 0,
     "'+1' is not a valid amount; write the estate like 1250000 or 1250000.50"},
    {"trailingBlank", AmountField::estate, "1 ", 0,
     "'1 ' is not a valid amount; write the estate like 1250000 or 1250000.50"},
    {"exponent", AmountField::estate, "1e5", 0,
     "'1e5' is not a valid amount; write the estate like 1250000 or 1250000.50"},
    {"turkishCommaBequest", AmountField::bequest, "1250,50", 0,
     "'1250,50' is not a valid amount; write the bequest like 1250000 or 1250000.50"},
};

TEST(ReadAmountOption, readsExactKurusOrRefuses) {
    for (const AmountRow& row : amountRows) {
        // Names the row in any failure reported below, as all rows share one test.
        SCOPED_TRACE(row.name);
        if (*row.message == '\0') {
            // An InputError thrown here is not caught, so it fails the test and the rows after it
            // do not run.
            EXPECT_EQ(readAmountOption(row.text, row.field), row.kurus);
            continue;
        }
        try {
            readAmountOption(row.text, row.field);
            // Reached only when the call returned without throwing. The failure is not fatal, so
            // the remaining rows are still tried.
            ADD_FAILURE() << "accepted";
        } catch (const InputError& error) {
            // Compares the characters, not the pointers, so a changed word or an added closing
            // period fails the row.
            EXPECT_STREQ(error.what(), row.message);
        }
    }
}

} // namespace
} // namespace harzel::cli
