// SPDX-License-Identifier: GPL-3.0-or-later
// Every household that can exist in which each single-person class is absent
// or present, the deceased leaves nobody, a husband, one wife or two wives,
// and each other class has 0, 1 or 2 persons (2^9 × 4 × 3^11), classified
// and settled as the program does when no distant residuary heir is named.
// Every settled division is checked against the invariants. Progress goes to
// standard error; the counts per outcome to standard output.
#include "SweepHouseholds.h"
#include "harzel/Calculation.h"
#include "harzel/Classification.h"
#include "harzel/Errors.h"
#include "harzel/ExplanationInvariants.h"
#include "harzel/Invariants.h"
#include "harzel/Settlement.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// Splits the numbered households into one slice per hardware thread, and each worker reads,
// divides, checks and counts its own slice. Workers write to separate tallies and share only an
// atomic progress counter, which main polls every five seconds until it reaches the total. Main
// then joins the workers before it adds up their tallies, so the tallies need no lock. The exit
// status is 1 if a settled division broke an invariant, else 0.
enum Outcome { exact, awl, residue, radd, spouseMotherFather, distantKindred, error, outcomes };
// The names stand in the order of the enumerators, which serve as indexes here and in Tally; the
// last enumerator, outcomes, is their number. A new outcome must go before it and get its name at
// the same place.
constexpr const char* outcomeNames[outcomes] = {
    "exact", "'awl", "residue", "radd", "spouse-mother-father case", "distant kindred", "error"};

struct Tally {
    std::array<std::uint64_t, outcomes> counts{};
    std::uint64_t brokenCount = 0;
    std::vector<std::string> broken; // the first few, to show
};

// Holds only the numbering of the households, which run reads without changing, so all threads
// work on one Sweep.
class Sweep {
public:
    std::uint64_t total() const { return households_.total(); }

    // Divides the households total*part/parts up to total*(part+1)/parts.
    void run(unsigned part, unsigned parts, Tally& tally, std::atomic<std::uint64_t>& done) const {
        // Multiplying before dividing makes each slice end where the next begins, with no
        // household lost or taken twice. A total of 10 in 3 parts gives 0 to 3, 3 to 6 and 6 to
        // 10.
        const std::uint64_t first = total() * part / parts;
        const std::uint64_t last = total() * (part + 1) / parts;
        harzel::HeirEntries entries;
        harzel::CalculationState state;
        std::uint64_t pending = 0;
        for (std::uint64_t index = first; index < last; ++index) {
            households_.read(index, entries);
            ++tally.counts[divide(entries, state, tally)];
            // Progress is added in blocks so that the threads do not contend for the shared
            // counter at every household.
            if (++pending == 65536) {
                done += pending;
                pending = 0;
            }
        }
        // The rest of the last block must be added too, or the counter would never reach the total
        // and main would wait forever. With 4 parts a slice has 90,699,264 households: 1,383 full
        // blocks and 62,976 left over.
        done += pending;
    }

private:
    static Outcome divide(const harzel::HeirEntries& entries, harzel::CalculationState& state,
                          Tally& tally) {
        try {
            harzel::classifyHeirs(state, entries);
            if (harzel::residuaryMissing(state)) {
                harzel::takeResiduaryAnswer(state, "0", std::nullopt);
                // These households leave before settlement, so the invariants are not checked for
                // them.
                if (harzel::belongsToDistantKindred(state)) {
                    return distantKindred;
                }
            }
            // Settling changes the state in place, and both checks compare the state before with
            // the state after, so a copy is kept.
            const harzel::CalculationState classified = state;
            harzel::settleForReport(state);
            auto broken = harzel::brokenInvariant(classified, state);
            // The explanation is checked only if the division passed, so a household counts as
            // broken at most once.
            if (!broken) {
                broken = harzel::brokenExplanation(classified, state);
            }
            if (broken) {
                ++tally.brokenCount;
                // The limit of 20 holds for each thread's tally and only for the texts;
                // brokenCount goes on counting.
                if (tally.broken.size() < 20) {
                    tally.broken.push_back(sweep::householdText(entries) + ": " + *broken);
                }
            }
            // The order of these tests decides the outcome when more than one would hold: this
            // case comes first, then 'awl, then radd, and the residue is looked at last.
            if (harzel::isSpouseMotherFatherCase(classified)) {
                return spouseMotherFather;
            }
            if (state.awlApplied) {
                return awl;
            }
            if (state.raddApplied) {
                return radd;
            }
            return state.residue > 0 ? residue : exact;
        } catch (const harzel::CalculationError&) {
            // A refusal is counted as an outcome of its own and the slice goes on. It does not
            // count as a broken invariant, so it leaves the exit status alone.
            return error;
        }
    }

    sweep::Households households_;
};

} // namespace

int main() {
    const Sweep sweep;
    // The library may report 0 when it cannot tell the number of threads; one worker then does
    // everything.
    const unsigned parts = std::max(1u, std::thread::hardware_concurrency());
    // The vector has its full size before the first thread starts, because the workers hold
    // references to its elements.
    std::vector<Tally> tallies(parts);
    std::atomic<std::uint64_t> done{0};
    std::vector<std::thread> workers;
    const auto start = std::chrono::steady_clock::now();
    for (unsigned part = 0; part < parts; ++part) {
        // The part is captured by value because the loop goes on changing it; everything else
        // outlives the workers, which are joined below.
        workers.emplace_back([&, part] { sweep.run(part, parts, tallies[part], done); });
    }
    for (;;) {
        // Sleeping first keeps the elapsed time above zero for the rate. It also means that the
        // total time printed is at least five seconds, even for a faster run.
        std::this_thread::sleep_for(std::chrono::seconds(5));
        const std::uint64_t finished = done.load();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double rate = static_cast<double>(finished) / seconds;
        std::fprintf(stderr, "%llu of %llu households, %.0f a second, %.0f s left\n",
                     static_cast<unsigned long long>(finished),
                     static_cast<unsigned long long>(sweep.total()), rate,
                     static_cast<double>(sweep.total() - finished) / rate);
        if (finished == sweep.total()) {
            break;
        }
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    Tally all;
    for (const Tally& tally : tallies) {
        for (int o = 0; o < outcomes; ++o) {
            all.counts[static_cast<std::size_t>(o)] += tally.counts[static_cast<std::size_t>(o)];
        }
        all.brokenCount += tally.brokenCount;
        // The tallies are joined in the order of the slices, so the broken households are listed
        // in the sweep's order.
        all.broken.insert(all.broken.end(), tally.broken.begin(), tally.broken.end());
    }
    std::printf("%llu households in %.0f s on %u threads\n",
                static_cast<unsigned long long>(sweep.total()), seconds, parts);
    for (int o = 0; o < outcomes; ++o) {
        std::printf("%-26s %llu\n", outcomeNames[o],
                    static_cast<unsigned long long>(all.counts[static_cast<std::size_t>(o)]));
    }
    std::printf("broken invariants: %llu\n", static_cast<unsigned long long>(all.brokenCount));
    for (const std::string& line : all.broken) {
        std::printf("  %s\n", line.c_str());
    }
    return all.brokenCount == 0 ? 0 : 1;
}
