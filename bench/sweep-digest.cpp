// SPDX-License-Identifier: GPL-3.0-or-later
// How many households of the exhaustive sweep a change of the share rules
// moves. `harzel-sweep-digest write` prints one 64-bit digest of each
// household's division, in the sweep's order, as raw bytes on standard
// output; `harzel-sweep-digest compare` reads such a stream made by another
// build on standard input and counts the households whose division differs,
// naming the first few. Run the two builds side by side through a pipe:
//   old/harzel-sweep-digest write | new/harzel-sweep-digest compare
// The households are those of harzel-sweep: each single-person class absent or
// present, nobody, a husband, one wife or two wives, every other class 0, 1 or 2.
#include "SweepHouseholds.h"
#include "harzel/Calculation.h"
#include "harzel/Classification.h"
#include "harzel/Division.h"
#include "harzel/Errors.h"
#include "harzel/HeirClasses.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <string>
#include <string_view>

namespace {

using sweep::Households;
using sweep::householdText;

// FNV-1a over the bytes of each value mixed in.
class Digest {
public:
    void mix(std::string_view bytes) {
        for (const char c : bytes) {
            value_ = (value_ ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
        }
        mix(static_cast<std::int64_t>(bytes.size()));
    }
    void mix(std::int64_t number) {
        for (int i = 0; i < 8; ++i) {
            value_ = (value_ ^ static_cast<std::uint64_t>((number >> (8 * i)) & 0xff)) *
                     1099511628211ULL;
        }
    }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 14695981039346656037ULL;
};

// Every line's label, count and reduced share, so that two divisions over
// different common denominators still digest alike when they give the same.
std::uint64_t digestOf(const harzel::HeirEntries& entries, harzel::CalculationState& state) {
    Digest digest;
    try {
        harzel::classifyHeirs(state, entries);
        if (harzel::residuaryMissing(state)) {
            harzel::takeResiduaryAnswer(state, "0", std::nullopt);
            if (harzel::belongsToDistantKindred(state)) {
                digest.mix("distant kindred");
                return digest.value();
            }
        }
        harzel::settleForReport(state);
        const harzel::Division division = harzel::divisionOf(state);
        for (const harzel::DivisionLine& line : division.lines()) {
            const std::int64_t common = std::gcd(line.share, division.denominator);
            digest.mix(line.label);
            digest.mix(line.count);
            digest.mix(line.residuary ? 1 : 0);
            digest.mix(line.share / common);
            digest.mix(division.denominator / common);
        }
    } catch (const harzel::CalculationError& error) {
        digest.mix("error");
        digest.mix(error.what());
    }
    return digest.value();
}

int write(const Households& households) {
    harzel::HeirEntries entries;
    harzel::CalculationState state;
    for (std::uint64_t index = 0; index < households.total(); ++index) {
        households.read(index, entries);
        const std::uint64_t digest = digestOf(entries, state);
        if (std::fwrite(&digest, sizeof digest, 1, stdout) != 1) {
            std::perror("harzel-sweep-digest: standard output");
            return 74;
        }
    }
    return std::fflush(stdout) == 0 ? 0 : 74;
}

int compare(const Households& households) {
    harzel::HeirEntries entries;
    harzel::CalculationState state;
    std::uint64_t changed = 0;
    for (std::uint64_t index = 0; index < households.total(); ++index) {
        std::uint64_t other = 0;
        if (std::fread(&other, sizeof other, 1, stdin) != 1) {
            std::fprintf(stderr, "harzel-sweep-digest: the other stream ends at household %llu\n",
                         static_cast<unsigned long long>(index));
            return 74;
        }
        households.read(index, entries);
        if (digestOf(entries, state) != other) {
            if (++changed <= 20) {
                std::printf("  %s\n", householdText(entries).c_str());
            }
        }
    }
    std::printf("%llu of %llu households divide differently\n",
                static_cast<unsigned long long>(changed),
                static_cast<unsigned long long>(households.total()));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const Households households;
    if (argc == 2 && std::strcmp(argv[1], "write") == 0) {
        return write(households);
    }
    if (argc == 2 && std::strcmp(argv[1], "compare") == 0) {
        return compare(households);
    }
    std::fprintf(stderr, "usage: harzel-sweep-digest write | harzel-sweep-digest compare\n");
    return 64;
}
