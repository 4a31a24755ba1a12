// SPDX-License-Identifier: GPL-3.0-or-later
// The settlement of an estate in money: deductions, the bequest and its
// third, each person's amount cut to the kuruş and the kuruş left over.
#include "harzel/EstateSettlement.h"

#include "harzel/DeductionsNeedEstate.h"
#include "harzel/KinDivision.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <random>
#include <stdexcept>
#include <vector>

namespace harzel {
namespace {

// The two largest values drive the products and sums of the settlement to the ends of their types.
constexpr std::int32_t largestCount = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t largestShare = std::numeric_limits<std::int64_t>::max();

// The first members are the input and the rest the expected result. The figures are written by
// position as gross, funeral, debts, bequest and the heirs' consent, all amounts in kuruş.
struct SettlementRow {
    const char* name;
    EstateFigures figures;
    // Each entry is a count of persons and the share of one person, so {2, 7} over 16 stands for
    // 14 of the 16 parts.
    std::vector<LineShare> lines;
    std::int64_t denominator;
    // Expected:
    Kurus funeralPaid;
    // Debts are paid from what the funeral leaves: of 100000 with a funeral of 30000, debts of
    // 80000 get 70000.
    Kurus debtsPaid;
    Kurus net;
    // Never above a third of the net without consent, nor above the net with it.
    Kurus bequestPaid;
    // One amount for each line, in the order of the lines; the line total is this amount times its
    // count.
    std::vector<Kurus> perPerson;
    // The kuruş that rounding down leaves undistributed.
    Kurus remainder;
    // Empty when everything claimed is paid in full, even if the deductions use up the estate
    // exactly.
    std::optional<EstateNote> note;
};

// A wife (1/8) and two sons (7/16 each), over 16.
const std::vector<LineShare> wifeAndTwoSons = {{1, 2}, {2, 7}};
// Three daughters with a third each by radd, over 3.
const std::vector<LineShare> threeDaughters = {{3, 1}};

// In thirdCutToTheKurus the net is 10000, so a bequest of 5000 is cut to 3333. The other 6667
// gives three daughters 2222 each, 6666 in all, and 1 kuruş is left. The rows with the largest
// values multiply an amount of about 10^17 by a share of up to about 9.2 x 10^18, far beyond 64
// bits, so they fail if the product is formed in a narrower type. In deductionsExceedEstate a
// bequest is asked for too, yet the note speaks of the deductions.
const SettlementRow settlementRows[] = {
    {"estateAloneDividesExactly",
     {100000, 0, 0, 0, false},
     wifeAndTwoSons,
     16,
     0,
     0,
     100000,
     0,
     {12500, 43750},
     0,
     std::nullopt},
    {"kurusLeftOverOnce",
     {10000, 0, 0, 0, false},
     threeDaughters,
     3,
     0,
     0,
     10000,
     0,
     {3333},
     1,
     std::nullopt},
    {"funeralThenDebtsThenBequest",
     {125000050, 1000000, 4000050, 30000000, false},
     wifeAndTwoSons,
     16,
     1000000,
     4000050,
     120000000,
     30000000,
     {11250000, 39375000},
     0,
     std::nullopt},
    {"bequestOfExactlyAThird",
     {90000, 0, 0, 30000, false},
     threeDaughters,
     3,
     0,
     0,
     90000,
     30000,
     {20000},
     0,
     std::nullopt},
    {"bequestCutToAThird",
     {90000, 0, 0, 50000, false},
     threeDaughters,
     3,
     0,
     0,
     90000,
     30000,
     {20000},
     0,
     EstateNote::bequestCutToThird},
    {"thirdCutToTheKurus",
     {10000, 0, 0, 5000, false},
     threeDaughters,
     3,
     0,
     0,
     10000,
     3333,
     {2222},
     1,
     EstateNote::bequestCutToThird},
    {"consentPaysAboveAThird",
     {90000, 0, 0, 50000, true},
     threeDaughters,
     3,
     0,
     0,
     90000,
     50000,
     {13333},
     1,
     std::nullopt},
    {"consentNeverAboveNet",
     {90000, 10000, 0, 95000, true},
     threeDaughters,
     3,
     10000,
     0,
     80000,
     80000,
     {0},
     0,
     EstateNote::bequestCutToNet},
    {"deductionsExceedEstate",
     {100000, 30000, 80000, 5000, false},
     wifeAndTwoSons,
     16,
     30000,
     70000,
     0,
     0,
     {0, 0},
     0,
     EstateNote::deductionsExceedEstate},
    {"funeralAloneExceedsEstate",
     {100000, 120000, 5000, 0, true},
     wifeAndTwoSons,
     16,
     100000,
     0,
     0,
     0,
     {0, 0},
     0,
     EstateNote::deductionsExceedEstate},
    {"deductionsEqualToEstate",
     {100000, 40000, 60000, 0, false},
     wifeAndTwoSons,
     16,
     40000,
     60000,
     0,
     0,
     {0, 0},
     0,
     std::nullopt},
    {"largestEstateOverLargest32BitDenominator",
     {largestAmount, 0, 0, 0, false},
     {{1, largestCount - 1}, {1, 1}},
     largestCount,
     0,
     0,
     largestAmount,
     0,
     {99999999953433870, 46566128},
     1,
     std::nullopt},
    {"largestEstateOverLargestDenominator",
     {largestAmount, 0, 0, 0, false},
     {{1, largestShare - 1}, {1, 1}},
     largestShare,
     0,
     0,
     largestAmount,
     0,
     {99999999999999998, 0},
     1,
     std::nullopt},
    {"largestCountOfPersons",
     {largestAmount, 0, 0, 0, false},
     {{largestCount, 1}},
     largestCount,
     0,
     0,
     largestAmount,
     0,
     {46566128},
     1615891183,
     std::nullopt},
    {"largestBequestCutToAThird",
     {largestAmount, 0, 0, largestAmount, false},
     {{1, 1}},
     1,
     0,
     0,
     largestAmount,
     33333333333333333,
     {66666666666666666},
     0,
     EstateNote::bequestCutToThird},
    {"largestDeductionsExceed",
     {largestAmount, largestAmount, largestAmount, 0, false},
     {{1, 1}},
     1,
     largestAmount,
     0,
     0,
     0,
     {0},
     0,
     EstateNote::deductionsExceedEstate},
};

TEST(SettleEstate, followsTheOrderOfTheLaw) {
    for (const SettlementRow& row : settlementRows) {
        SCOPED_TRACE(row.name);
        const EstateSettlement settlement = settleEstate(row.figures, row.lines, row.denominator);
        EXPECT_EQ(settlement.funeralPaid, row.funeralPaid);
        EXPECT_EQ(settlement.debtsPaid, row.debtsPaid);
        EXPECT_EQ(settlement.net, row.net);
        EXPECT_EQ(settlement.bequestPaid, row.bequestPaid);
        // What the heirs divide is the net less the bequest as paid, not as asked: 90000 with a
        // bequest of 50000 cut to 30000 leaves 60000.
        EXPECT_EQ(settlement.divided, row.net - row.bequestPaid);
        // An assertion, not an expectation, because the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(settlement.lines.size(), row.perPerson.size());
        for (std::size_t i = 0; i < row.perPerson.size(); ++i) {
            EXPECT_EQ(settlement.lines[i].perPerson, row.perPerson[i]) << "line " << i;
            EXPECT_EQ(settlement.lines[i].total, row.perPerson[i] * row.lines[i].count)
                << "line " << i;
        }
        EXPECT_EQ(settlement.remainder, row.remainder);
        // Together with the remainder this accounts for the whole divided amount: 9999 handed out
        // and 1 left of 10000.
        EXPECT_EQ(settlement.distributed, row.net - row.bequestPaid - row.remainder);
        EXPECT_EQ(settlement.note, row.note);
    }
}

// Pins the exact wording shown to users, so a change of text has to be made here as well. The two
// bequest notes differ in whether the heirs consented.
TEST(EstateNoteText, saysWhyTheAmountsDiffer) {
    EXPECT_EQ(estateNoteText(EstateNote::deductionsExceedEstate),
              "Borçlar ve masraflar terikeyi aşıyor; vârislere bir şey kalmaz");
    EXPECT_EQ(estateNoteText(EstateNote::bequestCutToThird),
              "Vasiyet net terikenin üçte birini aşıyor; vârisler icazet vermediğinden "
              "üçte biri ödenir");
    EXPECT_EQ(estateNoteText(EstateNote::bequestCutToNet),
              "Vasiyet net terikeyi aşıyor; vârislerin icazetiyle de en çok net terike ödenir");
}

struct DeductionsRow {
    const char* name;
    bool estateGiven;
    DeductionsGiven given;
    bool refused;
};

const DeductionsRow deductionsRows[] = {
    {"nothingGiven", false, {}, false},
    {"funeralAlone", false, {.funeral = true}, true},
    {"debtsAlone", false, {.debts = true}, true},
    {"bequestAlone", false, {.bequest = true}, true},
    {"consentAlone", false, {.heirsConsent = true}, true},
    {"estateAlone", true, {}, false},
    {"everythingWithTheEstate", true, {true, true, true, true}, false},
};

TEST(DeductionsNeedEstate, refusesEachDeductionGivenWithoutAnEstate) {
    for (const DeductionsRow& row : deductionsRows) {
        SCOPED_TRACE(row.name);
        const std::optional<std::string_view> refusal =
            deductionsRefusal(row.estateGiven, row.given);
        if (row.refused) {
            EXPECT_EQ(refusal, "Teçhiz ve tekfin masrafları, borçlar, vasiyet ve icazet ancak "
                               "terike ile birlikte girilebilir");
        } else {
            EXPECT_EQ(refusal, std::nullopt);
        }
    }
}

struct RefusedRow {
    const char* name;
    EstateFigures figures;
    std::vector<LineShare> lines;
    std::int64_t denominator;
    // Compared in full, so it also tells which of the checks refused the row.
    const char* message;
};

// Each row breaks one rule and keeps the others, so the message is unambiguous. The zero
// denominator comes with no lines at all. In the last row, two persons with the largest share each
// add up to twice the 64-bit maximum, so the total has to be recognised as too large without
// wrapping round.
const RefusedRow refusedRows[] = {
    {"negativeEstate",
     {-1, 0, 0, 0, false},
     {{1, 1}},
     1,
     "settleEstate: the estate is outside 0 to largestAmount"},
    {"debtsAboveLargest",
     {0, 0, largestAmount + 1, 0, false},
     {{1, 1}},
     1,
     "settleEstate: the debts is outside 0 to largestAmount"},
    {"zeroDenominator", {1, 0, 0, 0, false}, {}, 0, "settleEstate: the denominator is below 1"},
    {"negativeCount",
     {1, 0, 0, 0, false},
     {{-1, 1}},
     1,
     "settleEstate: a count or share is negative"},
    {"sharesAboveTheWhole",
     {1, 0, 0, 0, false},
     {{largestCount, 2}},
     largestCount,
     "settleEstate: the shares add up to more than the whole"},
    {"sharesAboveTheLargestWhole",
     {1, 0, 0, 0, false},
     {{2, largestShare}},
     largestShare,
     "settleEstate: the shares add up to more than the whole"},
};

TEST(SettleEstate, refusesFiguresAndSharesItCannotSettle) {
    for (const RefusedRow& row : refusedRows) {
        SCOPED_TRACE(row.name);
        try {
            settleEstate(row.figures, row.lines, row.denominator);
            // ADD_FAILURE notes the failure and lets the loop go on to the remaining rows, where
            // FAIL would end the test.
            ADD_FAILURE() << "settled";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), row.message);
        }
    }
}

// A division of `denominator` into up to six lines whose shares add up to it.
std::vector<LineShare> randomLines(std::mt19937_64& random, std::int64_t denominator) {
    std::vector<LineShare> lines;
    // The part of the denominator not yet given out. It reaches exactly zero at the end, so the
    // shares fill the whole.
    std::int64_t left = denominator;
    while (left > 0) {
        // The sixth line always has one person, so its share can take all that is left and end the
        // loop; earlier lines have one to four persons.
        const std::int64_t count = lines.size() == 5 ? 1 : 1 + random() % 4;
        const std::int64_t most = left / count;
        // More persons were drawn than parts are left, say three persons for 2 parts. One person
        // then takes the rest, since a share of zero would never finish the division.
        if (most == 0) {
            lines.push_back({1, left});
            break;
        }
        // Up to the fifth line the share is random, from 1 to most. Since count times most never
        // exceeds what is left, the subtraction below cannot go negative.
        const std::int64_t share = lines.size() == 5 && left % count == 0
                                       ? most
                                       : 1 + static_cast<std::int64_t>(random() % most);
        lines.push_back({static_cast<std::int32_t>(count), share});
        left -= count * share;
    }
    return lines;
}

Kurus randomAmount(std::mt19937_64& random, Kurus most) {
    // Small and large amounts alike: a random number of digits first.
    const Kurus limit = std::min<Kurus>(most, static_cast<Kurus>(1) << (random() % 57));
    // Adding 1 before the remainder makes the limit itself a possible result, and zero is possible
    // too.
    return static_cast<Kurus>(random() % (static_cast<std::uint64_t>(limit) + 1));
}

TEST(SettleEstate, everythingAddsUpToTheGrossEstate) {
    // A fixed seed gives the same cases on every run of a build, so a failing case number can be
    // found again.
    std::mt19937_64 random(20261215);
    for (int i = 0; i < 20000; ++i) {
        // Denominators of 32 bits, and of 64 as the distant kindred have.
        const std::int64_t largest = i % 2 == 0 ? largestCount : largestShare;
        // Runs from 1 to the largest value inclusive; zero would be refused by settleEstate.
        const auto denominator =
            1 + static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(largest));
        const std::vector<LineShare> lines = randomLines(random, denominator);
        EstateFigures figures;
        figures.gross = randomAmount(random, largestAmount);
        // Dividing by a random number up to 1000 keeps the deductions mostly small beside the
        // estate, while still leaving cases in which they exceed it.
        figures.funeral = randomAmount(random, largestAmount) / (1 + random() % 1000);
        figures.debts = randomAmount(random, largestAmount) / (1 + random() % 1000);
        figures.bequest = randomAmount(random, largestAmount);
        figures.heirsConsent = random() % 2 == 0;
        SCOPED_TRACE(testing::Message() << "case " << i << " gross " << figures.gross);

        const EstateSettlement s = settleEstate(figures, lines, denominator);
        Kurus given = 0;
        std::int64_t persons = 0;
        for (std::size_t line = 0; line < lines.size(); ++line) {
            // Each person's amount is the largest whole kuruş not above the
            // exact share.
            __extension__ using Wide = __int128;
            // The product of an amount and a 64-bit share needs up to about 120 bits, so the check
            // is done in 128-bit integers and without any division of its own.
            const Wide exact = Wide{s.divided} * lines[line].share;
            // These two lines pin the amount from both sides. For 10000 kuruş and a share of 1
            // over 3, 3333 x 3 = 9999 is not above 10000, while 3334 x 3 = 10002 is.
            EXPECT_LE(Wide{s.lines[line].perPerson} * denominator, exact);
            EXPECT_GT(Wide{s.lines[line].perPerson + 1} * denominator, exact);
            given += s.lines[line].total;
            persons += lines[line].count;
        }
        EXPECT_EQ(s.distributed, given);
        // Nothing is lost or created: funeral, debts, bequest, the heirs' amounts and the
        // remainder give back the gross estate to the kuruş, even when the deductions exceed it.
        EXPECT_EQ(s.funeralPaid + s.debtsPaid + s.bequestPaid + given + s.remainder, figures.gross);
        EXPECT_GE(s.remainder, 0);
        // Rounding costs each person less than one kuruş and the shares fill the whole, so the
        // remainder stays below the number of persons: three daughters can leave at most 2.
        EXPECT_LT(s.remainder, std::max<std::int64_t>(persons, 1));
        EXPECT_LE(s.bequestPaid, figures.heirsConsent ? s.net : s.net / 3);
        // Holds in both directions: the note appears exactly when the deductions are greater than
        // the estate, not when they equal it, and it takes precedence over a bequest that is cut
        // in the same case.
        EXPECT_EQ(s.note == EstateNote::deductionsExceedEstate,
                  figures.funeral + figures.debts > figures.gross);
    }
}

// A division among the distant kindred is settled like any other, however
// many relatives it lists; with nobody at all the treasury takes what the heirs
// would share, and no kuruş is cut.
TEST(SettleDivision, settlesTheDistantKindredAndLeavesTheTreasuryItsWhole) {
    // The net is 99,000 kuruş once the funeral is paid, and with no bequest all of it goes to the
    // heirs or the treasury.
    const EstateFigures figures{.gross = 100'000, .funeral = 1'000, .debts = 0, .bequest = 0};
    KinCase many{{0, 3}, {}, KinMethod::muhammad};
    for (const KinPath& path : distantKinPaths()) {
        // Takes each path of five steps in the first class, one person apiece, to get a long list
        // of relatives who are all entered beside the three wives.
        if (kinClassOf(path)->number == 1 && path.size() == 5) {
            many.entries.push_back({kinPathKey(path), "1"});
        }
    }
    const Division division = divideDistantKindred(many);
    // Confirms that the list really outgrows the room of a division; otherwise the checks below
    // would say nothing about long lists.
    ASSERT_GT(division.lines().size(), static_cast<std::size_t>(divisionLineRoom));
    const EstateSettlement settled = settleDivision(figures, division);
    ASSERT_EQ(settled.lines.size(), division.lines().size());
    EXPECT_EQ(settled.lines[0].perPerson, 8'250); // each wife's twelfth of 990 lira
    // The amounts of so many relatives need not come out even, so only the sum with the remainder
    // is fixed.
    EXPECT_EQ(settled.distributed + settled.remainder, 99'000);
    EXPECT_EQ(settled.treasury, 0);

    // An empty case, with neither spouse nor relatives, gives a division without lines. The amount
    // then appears under treasury alone and counts neither as distributed nor as remainder.
    const EstateSettlement toTreasury =
        settleDivision(figures, divideDistantKindred({{}, {}, KinMethod::muhammad}));
    EXPECT_TRUE(toTreasury.lines.empty());
    EXPECT_EQ(toTreasury.treasury, 99'000);
    EXPECT_EQ(toTreasury.remainder, 0);
    EXPECT_EQ(toTreasury.distributed, 0);
}

} // namespace
} // namespace harzel
