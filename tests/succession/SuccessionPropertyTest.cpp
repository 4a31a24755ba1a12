// SPDX-License-Identifier: GPL-3.0-or-later
// Over random chains: the combined table always adds up to its base, and each
// person's amount over the base is the part of the first estate that reaches
// him through every deceased, summed independently with exact fractions.
#include "RandomChain.h"

#include <gtest/gtest.h>
#include <numeric>

namespace harzel::test {
namespace {

__extension__ using Wide = __int128;

struct Part {
    Wide numerator = 0;
    Wide denominator = 1;

    void add(Wide n, Wide d) {
        numerator = numerator * d + n * denominator;
        denominator *= d;
        reduce();
    }
    void reduce() {
        Wide a = numerator < 0 ? -numerator : numerator;
        Wide b = denominator;
        while (b != 0) {
            const Wide t = a % b;
            a = b;
            b = t;
        }
        if (a > 1) {
            numerator /= a;
            denominator /= a;
        }
    }
};

// part(p) = [p in problem 1]·s1(p)/B1 + Σ part(d_k)·s_k(p)/B_k, in death order.
void checkParts(const SuccessionResult& result) {
    std::vector<Part> parts(result.persons.size());
    for (std::size_t k = 0; k < result.problems.size(); ++k) {
        const SuccessionProblem& problem = result.problems[k];
        Part inherited{1, 1};
        if (problem.deceased >= 0) {
            inherited = parts[static_cast<std::size_t>(problem.deceased)];
            parts[static_cast<std::size_t>(problem.deceased)] = Part{};
        }
        for (const ProblemEntry& entry : problem.entries) {
            parts[static_cast<std::size_t>(entry.person)].add(inherited.numerator * entry.siham,
                                                              inherited.denominator * problem.base);
        }
        const std::vector<std::int64_t>& amounts = result.combined[k];
        const std::int64_t base = result.combinedBases[k];
        std::int64_t total = 0;
        for (std::size_t p = 0; p < amounts.size(); ++p) {
            SCOPED_TRACE(std::string("after problem ")
                             .append(std::to_string(k + 1))
                             .append(", ")
                             .append(personId(result, static_cast<int>(p))));
            ASSERT_GE(amounts[p], 0);
            total += amounts[p];
            EXPECT_TRUE(Wide{amounts[p]} * parts[p].denominator == parts[p].numerator * base);
        }
        EXPECT_EQ(total, base) << "after problem " << k + 1;
        if (k > 0) {
            EXPECT_EQ(base % result.combinedBases[k - 1], 0);
        }
    }
}

TEST(SuccessionPropertyTest, TableAddsUpAndFractionsMatchTheParts) {
    std::mt19937 random(20261216);
    int longChains = 0;
    for (int chain = 0; chain < 300; ++chain) {
        const SuccessionInput input = randomChain(random, 2 + chain % 6);
        const SuccessionOutcome outcome = composeSuccession(input);
        ASSERT_TRUE(outcome.ok()) << outcome.refusal().message;
        SCOPED_TRACE(std::string("chain ").append(std::to_string(chain)));
        const SuccessionResult& result = outcome.result();
        checkParts(result);
        longChains += result.problems.size() >= 4 ? 1 : 0;
        // The reduction divides every amount and gives the least common
        // denominator of the final fractions.
        std::int64_t common = 0;
        for (std::size_t p = 0; p < result.persons.size(); ++p) {
            ASSERT_EQ(result.amount(static_cast<int>(p)) % result.reduction, 0);
            common = std::gcd(common, result.reducedAmount(static_cast<int>(p)));
        }
        EXPECT_EQ(common, 1);
    }
    EXPECT_GT(longChains, 50); // the draw really reaches deep chains
}

} // namespace
} // namespace harzel::test
