// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/KinDivision.h"
#include "harzel/KinInvariants.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <random>

namespace harzel::testing {
namespace {

// The random test picks from this array with i % 2, so it has to hold both methods.
constexpr KinMethod methods[] = {KinMethod::muhammad, KinMethod::abuYusuf};

// A count that the path's class allows: an ancestor is one person.
std::string countFor(const KinPath& path, int wanted) {
    // The smaller of the two keeps 0 as 0 and turns 3 into 1 for an ancestor. The class is read
    // without a test, so the path must have one; the callers take theirs from distantKinPaths().
    return std::to_string(kinClassOf(path)->number == 2 ? std::min(wanted, 1) : wanted);
}

// Writes a whole case on one line for a failure message, such as "husband 1, wives 0,
// daughter.son=2" after the method, so that it can be typed in again.
std::string describe(const KinCase& kinCase) {
    std::string text = "method " + std::string(kinMethodKey(kinCase.method)) + ", husband " +
                       std::to_string(kinCase.spouse.husband) + ", wives " +
                       std::to_string(kinCase.spouse.wives);
    for (const KinEntry& entry : kinCase.entries) {
        text += ", " + entry.path + "=" + entry.count;
    }
    return text;
}

// The case is described only when it fails.
void expectSound(const KinCase& kinCase) {
    const Division division = divideDistantKindred(kinCase);
    // A failed ASSERT returns from this helper alone, so the caller's loops carry on with their
    // next case.
    ASSERT_EQ(brokenKinInvariant(kinCase, division), std::nullopt) << describe(kinCase);
}

// The division with its line `index` changed by `change`.
template <typename Change>
Division altered(const Division& division, std::size_t index, Change change) {
    // The copy is rebuilt line by line through append, with the change made on the way. The index
    // counts all the lines, the spouse's included when there is one.
    Division copy;
    copy.denominator = division.denominator;
    // The outcome and method are carried over as they are, so that the changed line is the only
    // difference.
    copy.kin = division.kin;
    for (std::size_t i = 0; i < division.lines().size(); ++i) {
        DivisionLine line = division.lines()[i];
        if (i == index) {
            change(line);
        }
        copy.append(line);
    }
    return copy;
}

// Each relative alone takes the whole of what the spouse leaves.
TEST(KinProperties, EveryPathAloneTakesTheKinsPortion) {
    // No spouse, a husband, and three wives, whose joint share has to be divided by three.
    const KinSpouse spouses[] = {{0, 0}, {1, 0}, {0, 3}};
    for (const KinPath& path : distantKinPaths()) {
        for (KinMethod method : methods) {
            for (KinSpouse spouse : spouses) {
                const KinCase kinCase{spouse, {{kinPathKey(path), countFor(path, 3)}}, method};
                const Division division = divideDistantKindred(kinCase);
                const DivisionLine* spouseLine = kinSpouseLine(division);
                // Shares are per person, so the line's total is the share times the count, and it
                // is 0 without a spouse.
                const std::int64_t spouseTotal =
                    spouseLine ? spouseLine->share * spouseLine->count : 0;
                const DivisionLine& line = kinLines(division).front();
                // With a husband and three sons of a daughter, for example, he has 3 of 6 parts
                // and each of them 1, so 1 * 3 = 6 - 3.
                ASSERT_EQ(line.share * line.count, division.denominator - spouseTotal)
                    << describe(kinCase);
                ASSERT_EQ(brokenKinInvariant(kinCase, division), std::nullopt) << describe(kinCase);
            }
        }
    }
}

// Every two relatives of one class (and generation) together: the filters
// and both methods meet every pair of shapes.
TEST(KinProperties, EveryPairOfOneClassAddsUp) {
    std::map<KinClass, std::vector<KinPath>> byClass;
    for (const KinPath& path : distantKinPaths()) {
        // Every listed path has a class, so the optional can be read directly. The generation is
        // part of the key, which keeps the generations of class 4 apart.
        byClass[*kinClassOf(path)].push_back(path);
    }
    for (const auto& [kinClass, paths] : byClass) {
        for (std::size_t i = 0; i < paths.size(); ++i) {
            // Starting after i gives each pair once and never puts a path beside itself. A class
            // of 114 paths makes 114 * 113 / 2 = 6441 pairs, each divided by both methods.
            for (std::size_t j = i + 1; j < paths.size(); ++j) {
                for (KinMethod method : methods) {
                    // The counts 1 and 2 differ so that the number of persons matters too; for two
                    // ancestors both become 1.
                    expectSound({{},
                                 {{kinPathKey(paths[i]), countFor(paths[i], 1)},
                                  {kinPathKey(paths[j]), countFor(paths[j], 2)}},
                                 method});
                }
            }
        }
    }
}

// Mixtures of every class, with and without a spouse, drawn with a fixed seed.
TEST(KinProperties, RandomMixturesOfAllClassesAddUp) {
    const std::vector<KinPath>& paths = distantKinPaths();
    std::mt19937 random(20261215);
    // Both bounds can be drawn, hence the size less one.
    std::uniform_int_distribution<std::size_t> pathIndex(0, paths.size() - 1);
    std::uniform_int_distribution<int> lines(1, 12);
    // A count of 0 puts a relative on a line with nobody there, so a mixture may even hold no
    // living relative at all.
    std::uniform_int_distribution<int> count(0, 4);
    std::uniform_int_distribution<int> spouseKind(-1, 4); // -1 a husband, else wives
    for (int i = 0; i < 20000; ++i) {
        KinCase kinCase;
        const int kind = spouseKind(random);
        // A draw of 0 gives no husband and no wives, so one case in six on average has no spouse.
        kinCase.spouse = kind < 0 ? KinSpouse{1, 0} : KinSpouse{0, kind};
        kinCase.method = methods[i % 2];
        const int wanted = lines(random);
        // Loops until enough different relatives are found, since a repeated draw adds nothing.
        while (static_cast<int>(kinCase.entries.size()) < wanted) {
            const KinPath& path = paths[pathIndex(random)];
            const std::string key = kinPathKey(path);
            // Each path may stand on one line only, so one already chosen is drawn again.
            if (std::ranges::none_of(kinCase.entries,
                                     [&](const KinEntry& e) { return e.path == key; })) {
                kinCase.entries.push_back({key, countFor(path, count(random))});
            }
        }
        expectSound(kinCase);
    }
}

TEST(KinProperties, SharesThatCannotBeHeldExactlyAreRefused) {
    // All five are of class 1 and four links away, so none drops out and every count enters the
    // common denominator. The counts are different primes just below 2^31, so they share no factor
    // to cancel: two of them multiply to about 2^62, and a third goes far beyond 64 bits.
    const KinCase kinCase{{0, 3},
                          {{"daughter.son.son.daughter", "2147483647"},
                           {"daughter.daughter.son.son", "2147483629"},
                           {"daughter.son.daughter.son", "2147483587"},
                           {"daughter.daughter.daughter.daughter", "2147483579"},
                           {"daughter.daughter.son.daughter", "2147483563"}},
                          KinMethod::muhammad};
    // The throwing form is tried first. If it returns at all, the ADD_FAILURE after the call
    // reports it.
    try {
        divideDistantKindred(kinCase);
        ADD_FAILURE() << "not refused";
    } catch (const KinRefusedError& error) {
        EXPECT_EQ(error.code(), "OVERFLOW");
        EXPECT_EQ(std::string_view(error.what()), "Sayılar hesaplanamayacak kadar büyük");
    }
    // The other form returns the refusal instead of throwing it, and must give the same code and
    // text.
    Division division;
    std::vector<CheckedKinEntry> checked;
    const std::optional<KinRefusal> refusal = divideDistantKindredOrRefuse(
        kinCase.spouse, kinCase.entries, kinCase.method, division, checked);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->code(), "OVERFLOW");
    // The figures are too large together, so no single entry is named, and the message carries no
    // entry number.
    EXPECT_EQ(refusal->entry, 0);
    EXPECT_EQ(kinRefusalMessage(*refusal), "Sayılar hesaplanamayacak kadar büyük");
}

// The division into a kept result, as a batch makes it, is the one made
// afresh, whatever the result held before; a refused entry gives its refusal.
TEST(KinProperties, DivisionIntoAKeptResultMatchesAFreshOne) {
    // The results have three lines, one, two and none, in that order, and the outcomes change as
    // well. Anything left in the kept result by the case before would show.
    const KinCase cases[] = {
        {{1, 0}, {{"daughter.son", "2"}, {"mother.father", "1"}}, KinMethod::muhammad},
        {{0, 2}, {}, KinMethod::abuYusuf},
        {{}, {{"fullSister.son", "3"}, {"daughter.daughter.son", "1"}}, KinMethod::abuYusuf},
        {{}, {}, KinMethod::muhammad},
    };
    // Declared outside the loop on purpose: both objects go from one case to the next without
    // being cleared here.
    Division kept;
    std::vector<CheckedKinEntry> checked;
    for (const KinCase& kinCase : cases) {
        SCOPED_TRACE(describe(kinCase));
        ASSERT_EQ(divideDistantKindredOrRefuse(kinCase.spouse, kinCase.entries, kinCase.method,
                                               kept, checked),
                  std::nullopt);
        const Division fresh = divideDistantKindred(kinCase);
        EXPECT_EQ(kept.denominator, fresh.denominator);
        EXPECT_EQ(kept.kin, fresh.kin);
        // Checked before the lines are compared, because a kept result that did not shrink would
        // have more of them.
        ASSERT_EQ(kept.lines().size(), fresh.lines().size());
        for (std::size_t i = 0; i < fresh.lines().size(); ++i) {
            const DivisionLine& line = kept.lines()[i];
            const DivisionLine& expected = fresh.lines()[i];
            EXPECT_EQ(line.label, expected.label) << "line " << i;
            EXPECT_EQ(line.share, expected.share) << "line " << i;
            EXPECT_EQ(line.count, expected.count) << "line " << i;
            EXPECT_EQ(line.heirs, expected.heirs) << "line " << i;
            EXPECT_EQ(line.kinReason, expected.kinReason) << "line " << i;
            EXPECT_EQ(line.kinClass, expected.kinClass) << "line " << i;
        }
        EXPECT_EQ(brokenKinInvariant(kinCase, kept), std::nullopt);
    }
    // The first entry is valid and the second is not. The message counts from 1, so it speaks of
    // the second relative.
    const std::vector<KinEntry> refused = {{"daughter.son", "1"}, {"bogus", "1"}};
    const std::optional<KinRefusal> refusal =
        divideDistantKindredOrRefuse({}, refused, KinMethod::muhammad, kept, checked);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->code(), "UNKNOWN_LINK");
    EXPECT_EQ(kinRefusalMessage(*refusal), "2. yakın: 'bogus' tanınmayan bir bağ");
}

TEST(KinInvariants, NameWhatIsBroken) {
    // The husband takes 3 of 6, the daughter's son 2 and the daughter's daughter 1, while the
    // mother's father has nothing because his class is farther. Every change below starts from
    // these numbers.
    const KinCase kinCase{
        {1, 0},
        {{"daughter.son", "1"}, {"daughter.daughter", "1"}, {"mother.father", "1"}},
        KinMethod::muhammad};
    const Division sound = divideDistantKindred(kinCase);
    ASSERT_EQ(brokenKinInvariant(kinCase, sound), std::nullopt);
    // The messages below quote sums and fractions over 6, so the denominator is settled first.
    ASSERT_EQ(sound.denominator, 6);
    // The husband's line comes first: the relatives' lines are 1, 2, 3.
    const auto share = [](std::int64_t value) {
        // The value is captured by copy because the returned function is called after this one has
        // ended.
        return [value](DivisionLine& line) { line.share = value; };
    };

    // The sum would now be 5 as well, but the line without a reason is reported first.
    EXPECT_EQ(brokenKinInvariant(kinCase, altered(sound, 2, share(0))),
              "line 2 takes nothing without a reason");

    const Division farther = altered(altered(sound, 1, share(1)), 3, [](DivisionLine& line) {
        line.share = 1;
        line.kinReason = KinReason::none;
    });
    EXPECT_EQ(brokenKinInvariant(kinCase, farther),
              "line 3 is outside the nearest class but not excluded by it");

    EXPECT_EQ(brokenKinInvariant(kinCase, altered(altered(sound, 0, share(2)), 1, share(3))),
              "the spouse takes 2/6 in all");

    EXPECT_EQ(brokenKinInvariant(kinCase, altered(sound, 1, share(1))),
              "the persons' shares add up to 5, not 6");

    Division toSpouse = sound;
    // The shares stay right and only the mark changes, which must not agree with a case that has
    // living relatives.
    toSpouse.kin->outcome = KinOutcome::raddToSpouse;
    EXPECT_EQ(brokenKinInvariant(kinCase, toSpouse), "the outcome is raddToSpouse, not division");

    Division otherMethod = sound;
    otherMethod.kin->method = KinMethod::abuYusuf;
    EXPECT_EQ(brokenKinInvariant(kinCase, otherMethod),
              "the division is not marked as the distant kindred's with the case's method");

    // The line keeps the path of the daughter's son but bears the label of the daughter's
    // daughter, so the label is checked against the path.
    const Division relabelled =
        altered(sound, 1, [](DivisionLine& line) { line.label = "KIZININ KIZI"; });
    EXPECT_EQ(brokenKinInvariant(kinCase, relabelled), "line 1 is not labelled as the relative");
}

} // namespace
} // namespace harzel::testing
