// SPDX-License-Identifier: GPL-3.0-or-later
// The refusals that a batch line gives as a value, each kind once: the
// amounts and the shape of successive deaths, a problem's household, the
// distant kindred's checks and their overflow, and the residuary count. Each
// line is answered on its own line and the batch goes on; the single case
// refuses the same way with the refused exit code.
#include "ProgramRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace harzel::cli::test {
namespace {

// One refused batch line and its whole answer. Neither text holds its newline: the test adds one
// to the input and cuts it from the output. The answer is compared as bytes, so the order of its
// keys and the spaces in it count.
struct RefusedLine {
    const char* name;
    const char* line;
    const char* json;
};

// Each count fits a signed 32-bit integer, whose largest value is 2147483647, so no count is too
// large by itself. The five are different primes, so their least common multiple is their product:
// two give nearly 2^62, and a third takes it to about 2^93, past 64 bits. The text is one member
// of a JSON object, without the braces.
const std::string overflowKin =
    R"("kin": [{"path": "daughter.son.son.daughter", "count": 2147483647}, )"
    R"({"path": "daughter.daughter.son.son", "count": 2147483629}, )"
    R"({"path": "daughter.son.daughter.son", "count": 2147483587}, )"
    R"({"path": "daughter.daughter.daughter.daughter", "count": 2147483579}, )"
    R"({"path": "daughter.daughter.son.daughter", "count": 2147483563}])";

// Built from overflowKin, which must stay above it: strings at namespace scope in one file are
// initialised in the order they are written.
const std::string overflowLine = R"({"heirs": {"wives": 3}, )" + overflowKin + "}";

const RefusedLine refusedLines[] = {
    {"successiveEstateShape", R"({"problems": [{"heirs": {"sons": 1}}], "estate": [1]})",
     R"({"outcome":"error","message":"\"estate\" metin ya da sayı olmalı."})"},
    {"successiveDeductionShape",
     R"({"problems": [{"heirs": {"sons": 1}}], "estate": "100", "debts": [2]})",
     R"({"outcome":"error","message":"\"debts\" metin ya da sayı olmalı."})"},
    {"successiveDeductionWithoutEstate",
     R"({"problems": [{"heirs": {"sons": 1}}], "funeral": "10"})",
     R"({"outcome":"error","message":"Teçhiz ve tekfin masrafları, borçlar, vasiyet ve icazet )"
     R"(ancak terike ile birlikte girilebilir."})"},
    {"successiveEstateNotAnAmount", R"({"problems": [{"heirs": {"sons": 1}}], "estate": "abc"})",
     R"({"outcome":"error","message":"'abc' geçerli bir tutar değil; terikeyi 1250000 ya da 1250000.50 gibi yazın."})"},
    {"successiveNegativeDeduction",
     R"({"problems": [{"heirs": {"sons": 1}}], "estate": "100", "funeral": "-1"})",
     R"({"outcome":"error","message":"Cenaze giderleri eksi olamaz: '-1'."})"},
    // Each amount once, as a plain or a family line has it.
    {"successiveEstateTwice",
     R"({"problems": [{"heirs": {"sons": 1}}], "estate": "1", "estate": "2"})",
     R"({"outcome":"error","code":"BAD_INPUT","problem":null,"entry":"estate",)"
     R"("message":"Geçersiz giriş: \"estate\" iki kez verilmiş."})"},
    {"successiveDebtsTwice",
     R"({"problems": [{"heirs": {"sons": 1}}], "estate": "5", "debts": "1", "debts": "2"})",
     R"({"outcome":"error","code":"BAD_INPUT","problem":null,"entry":"debts",)"
     R"("message":"Geçersiz giriş: \"debts\" iki kez verilmiş."})"},
    {"successiveNotJson", R"({"problems": [{"heirs": {"sons": 1}}])",
     R"({"outcome":"error","code":"BAD_INPUT","problem":null,"entry":null,)"
     R"("message":"Geçersiz giriş: 38. baytta JSON okunamıyor: metin yarıda bitiyor."})"},
    {"successiveHousehold", R"({"problems": [{"heirs": {"husband": 1, "wives": 1}}]})",
     R"({"outcome":"error","code":"HOUSEHOLD","problem":1,"entry":null,)"
     R"("message":"1. mesele: Zevc ile zevce birlikte yazılamaz."})"},
    {"kinUnknownLinkBesideHeirs",
     R"({"heirs": {"sons": 1}, "kin": [{"path": "daughter.son"}, {"path": "daughter.sun"}]})",
     R"({"outcome":"error","code":"UNKNOWN_LINK","message":"2. yakın: 'sun' tanınmayan bir bağ."})"},
    {"residuaryCountNotANumber", R"({"heirs": {"husband": 1}, "asabe": 3, "asabeCount": "abc"})",
     R"({"outcome":"error","message":"'abc' bir tam sayı değil."})"},
};

// A good case follows each of the nine rows and the overflow comes last, so row i is answered at
// 2i, its good case at 2i + 1, and there are 19 answers. The household row, i = 6, is answered at
// 12 and its good case at 13.
TEST(LineRefusal, EachLineIsAnsweredAndTheBatchGoesOn) {
    std::string input;
    std::string expected;
    for (const RefusedLine& row : refusedLines) {
        input += std::string(row.line) + "\n" + R"({"heirs": {"sons": 1}})" + "\n";
        expected += std::string(row.json) + "\n";
    }
    input += overflowLine + "\n";
    const ProgramRun run = runCli({"--batch"}, input);
    // A refused line does not make the batch fail: the exit code stays 0 and standard error stays
    // empty, as the refusals are part of the output.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    std::vector<std::string> lines;
    // Only text that ends in a newline counts as an answer. A last line without one would be
    // dropped here and then missed by the count below.
    for (std::size_t at = 0, end; (end = run.out.find('\n', at)) != std::string::npos;
         at = end + 1) {
        lines.push_back(run.out.substr(at, end - at));
    }
    // An assertion that ends the test, because the loop below reads by index and would run past
    // the end if an answer were missing.
    ASSERT_EQ(lines.size(), 2 * std::size(refusedLines) + 1);
    for (std::size_t i = 0; i < std::size(refusedLines); ++i) {
        SCOPED_TRACE(refusedLines[i].name);
        EXPECT_EQ(lines[2 * i], refusedLines[i].json);
        // The settled line after a refused one is not touched by it.
        EXPECT_EQ(nlohmann::json::parse(lines[2 * i + 1])["outcome"], "settled");
    }
    EXPECT_EQ(lines.back(), R"({"outcome":"error","code":"OVERFLOW",)"
                            R"("message":"Sayılar hesaplanamayacak kadar büyük."})");
}

TEST(LineRefusal, SingleCaseRefusesWithTheSameCodeAndExitCode) {
    const std::vector<std::string> overflow = {"--json",
                                               "--wives",
                                               "3",
                                               "--kin",
                                               "daughter.son.son.daughter=2147483647",
                                               "--kin",
                                               "daughter.daughter.son.son=2147483629",
                                               "--kin",
                                               "daughter.son.daughter.son=2147483587",
                                               "--kin",
                                               "daughter.daughter.daughter.daughter=2147483579",
                                               "--kin",
                                               "daughter.daughter.son.daughter=2147483563"};
    const ProgramRun kin = runCli(overflow);
    EXPECT_EQ(kin.exitCode, 2);
    EXPECT_EQ(kin.out, R"({"outcome":"error","code":"OVERFLOW",)"
                       R"("message":"Sayılar hesaplanamayacak kadar büyük."})"
                       "\n");
    EXPECT_EQ(kin.err, "Sayılar hesaplanamayacak kadar büyük.\n");

    const ProgramRun successive = runCli({"--successive", "-", "--estate", "abc"},
                                         R"({"problems": [{"heirs": {"sons": 1}}]})");
    EXPECT_EQ(successive.exitCode, 2);
    EXPECT_EQ(successive.out, "");
    EXPECT_EQ(successive.err,
              "'abc' geçerli bir tutar değil; terikeyi 1250000 ya da 1250000.50 gibi yazın.\n");
}

} // namespace
} // namespace harzel::cli::test
