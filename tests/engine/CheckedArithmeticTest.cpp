// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's one checked arithmetic, at the edges of its types.
#include "harzel/CheckedArithmetic.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace harzel::numbers {
namespace {

constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t least = std::numeric_limits<std::int64_t>::min();

enum class Operation { sum, difference, product };

struct OperationRow {
    const char* name;
    Operation operation;
    std::int64_t a;
    std::int64_t b;
    std::optional<std::int64_t> expected; // nothing: refused
};

const OperationRow operationRows[] = {
    {"sumReachesTheMost", Operation::sum, most - 1, 1, most},
    {"sumPastTheMost", Operation::sum, most, 1, std::nullopt},
    {"sumReachesTheLeast", Operation::sum, least + 1, -1, least},
    {"sumPastTheLeast", Operation::sum, least, -1, std::nullopt},
    {"sumOfTheExtremes", Operation::sum, most, least, -1},
    {"differenceReachesTheLeast", Operation::difference, -1, most, least},
    {"differencePastTheMost", Operation::difference, 0, least, std::nullopt},
    {"differencePastTheLeast", Operation::difference, least, 1, std::nullopt},
    {"productOfTheMostAndOne", Operation::product, most, 1, most},
    {"productOfTheLeastAndMinusOne", Operation::product, least, -1, std::nullopt},
    {"productOfHalvesReachesTheLeast", Operation::product, std::int64_t{1} << 62, -2, least},
    {"productPastTheMost", Operation::product, std::int64_t{1} << 62, 2, std::nullopt},
    {"productOfThirtyTwoBitHalves", Operation::product, 3037000499, 3037000499,
     9223372030926249001},
    {"productJustPastTheMost", Operation::product, 3037000500, 3037000500, std::nullopt},
};

std::optional<std::int64_t> applied(const OperationRow& row) {
    switch (row.operation) {
    case Operation::sum:
        return sum(row.a, row.b);
    case Operation::difference:
        return difference(row.a, row.b);
    case Operation::product:
        return product(row.a, row.b);
    }
    return std::nullopt;
}

TEST(CheckedArithmetic, refusesWhatLeaves64Bits) {
    for (const OperationRow& row : operationRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(applied(row), row.expected);
    }
}

TEST(CheckedArithmetic, refusesWhatLeaves32Bits) {
    constexpr std::int32_t most32 = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t least32 = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(sum(most32, 0), most32);
    EXPECT_EQ(sum(most32, 1), std::nullopt);
    EXPECT_EQ(difference(least32, 1), std::nullopt);
    EXPECT_EQ(product(46341, 46341), std::nullopt);
    EXPECT_EQ(product(46340, 46340), 2147395600);
    EXPECT_EQ(narrowed<std::int32_t>(std::int64_t{most32}), most32);
    EXPECT_EQ(narrowed<std::int32_t>(std::int64_t{most32} + 1), std::nullopt);
    EXPECT_EQ(narrowed<std::int32_t>(std::int64_t{least32}), least32);
    EXPECT_EQ(narrowed<std::int32_t>(std::int64_t{least32} - 1), std::nullopt);
    EXPECT_EQ(narrowed<std::int64_t>(Wide{most}), most);
    EXPECT_EQ(narrowed<std::int64_t>(Wide{most} + 1), std::nullopt);
    EXPECT_EQ(narrowed<std::int64_t>(Wide{least}), least);
    EXPECT_EQ(narrowed<std::int64_t>(Wide{least} - 1), std::nullopt);
}

constexpr Wide twoTo64 = Wide{1} << 64;

struct GcdRow {
    const char* name;
    Wide a;
    Wide b;
    Wide expected;
};

const GcdRow gcdRows[] = {
    {"zeroAndZero", 0, 0, 0},
    {"zeroAndANumber", 0, -12, 12},
    {"signsIgnored", -12, 18, 6},
    {"leastOf64BitsAndZero", least, 0, Wide{1} << 63},
    {"leastAndMostOf64Bits", least, most, 1},
    {"mostOfUnsigned64BitsTwice", twoTo64 - 1, twoTo64 - 1, twoTo64 - 1},
    // Just past 64 bits the remainder is taken in 128.
    {"firstPast64BitsAndItsNeighbour", twoTo64, twoTo64 - 1, 1},
    {"firstPast64BitsAndAPowerOfTwo", twoTo64, Wide{1} << 40, Wide{1} << 40},
    {"productsOfTheMost", Wide{most} * most, Wide{most} * 3, most},
    {"productsOfTheLeast", Wide{least} * least, Wide{least} * -6, Wide{1} << 64},
    {"mostProductAndPrime", Wide{most} * most, 1000000007, 1},
    {"commonFactorPast64Bits", Wide{3} * twoTo64 * 5, Wide{3} * twoTo64 * 7, Wide{3} * twoTo64},
};

TEST(CheckedArithmetic, greatestCommonDivisorIn128Bits) {
    for (const GcdRow& row : gcdRows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(gcd(row.a, row.b) == row.expected);
        EXPECT_TRUE(gcd(row.b, row.a) == row.expected);
    }
}

} // namespace
} // namespace harzel::numbers
