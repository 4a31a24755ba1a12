// SPDX-License-Identifier: GPL-3.0-or-later
// harzel-cli --successive and batch lines with "problems": the combined table
// as text and JSON, the estate over the reduced result, and every kind of
// refusal with its code, problem, entry, message and exit code.
#include "ProgramRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

namespace harzel::cli::test {
namespace {

// The Sirājiyya's four deaths.
const std::string sirajiyya =
    R"({"problems": [{"heirs": {"husband": 1, "daughters": 1, "mother": 1}},)"
    R"( {"deceased": "1.husband.1", "heirs": {"wives": 1, "mother": 1, "father": 1}},)"
    R"( {"deceased": "1.daughters.1", "heirs": {"sons": 2, "daughters": 1, "mothersMother": 1},)"
    R"(  "same": {"mothersMother.1": "1.mother.1"}},)"
    R"( {"deceased": "1.mother.1", "heirs": {"husband": 1, "fullBrothers": 2}}]})";

// Three sons; one dies leaving the other two: the table's 6 reduces to 2.
const std::string threeSons =
    R"({"problems": [{"heirs": {"sons": 3}}, {"deceased": "1.sons.1",)"
    R"( "heirs": {"fullBrothers": 2}, "same": {"fullBrothers.1": "1.sons.2",)"
    R"( "fullBrothers.2": "1.sons.3"}}]})";

// The amounts can be checked by hand. Each death multiplies the earlier shares by one factor and
// the new problem's shares by another, and a person found in both gets the sum. In the third
// problem the daughter's 9 meets a base of 6: gcd 3, so the earlier table takes 6 / 3 = 2 and the
// new problem 9 / 3 = 3. The first mother, who is also the grandmother there, goes from 3 to 3 × 2
// + 1 × 3 = 9.
TEST(SuccessiveText, PrintsTheClassicalTableAndTheReducedResult) {
    const ProgramRun run = runCli({"--successive", "-"}, sirajiyya);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The factor above a C column is the one it is multiplied by at the next death, and the factor
    // above an M column is that problem's own. So C3 = 32 under ×4 becomes C4 = 128, and the last
    // C column has none. The table puts equal heirs in one row with the share of each, while the
    // result below gives each person a line. The padding is compared too, so a change of column
    // width shows up here.
    EXPECT_EQ(run.out,
              "Münâsaha — tereke paylaşılmadan ölen mirasçılar\n"
              "\n"
              "                                                 M1  M2  C2  M3  C3  M4   C4\n"
              "çarpan (vefk)                                    ×1  ×1  ×2  ×3  ×4  ×9\n"
              "tashih / câmia                                   16   4  16   6  32   4  128\n"
              "M1 kızı 1/1 †                                     9       9\n"
              "M1 kocası 1/1 †                                   4\n"
              "M1 annesi 1/1 †                                   3       3   1   9\n"
              "M2 karısı 1/1                                         1   1       2        8\n"
              "M2 babası 1/1                                         2   2       4       16\n"
              "M2 annesi 1/1                                         1   1       2        8\n"
              "M3 oğlu (2 kişi, herbiri)                                     2   6       24\n"
              "M3 kızı 1/1                                                   1   3       12\n"
              "M4 kocası 1/1                                                         2   18\n"
              "M4 ana-baba bir erkek kardeşi (2 kişi, herbiri)                       1    9\n"
              "Mk: k. mesele (tashihi ve sihâmı), Ck: k. ölümden sonra câmia\n"
              "\n"
              "2. mesele: istikamet, önceki ×1, bu mesele ×1\n"
              "3. mesele: tevâfuk (1/3 ile), önceki ×2, bu mesele ×3\n"
              "4. mesele: tebâyün, önceki ×4, bu mesele ×9\n"
              "\n"
              "Sonuç: payda 128\n"
              "M2 karısı 1/1                       8  1/16\n"
              "M2 babası 1/1                      16  1/8\n"
              "M2 annesi 1/1                       8  1/16\n"
              "M3 oğlu 1/2                        24  3/16\n"
              "M3 oğlu 2/2                        24  3/16\n"
              "M3 kızı 1/1                        12  3/32\n"
              "M4 kocası 1/1                      18  9/64\n"
              "M4 ana-baba bir erkek kardeşi 1/2   9  9/128\n"
              "M4 ana-baba bir erkek kardeşi 2/2   9  9/128\n");
}

// Each son starts with 1 of 3. The dead son's 1 meets a base of 2 with no common factor, so the
// table is multiplied by 2 and the new problem by 1, which gives 6. Each living son has 1 × 2 + 1
// × 1 = 3, and 3, 3 of 6 reduce by 3 to 1, 1 of 2.
TEST(SuccessiveText, ExplainGivesOneSentencePerStepAndTheReduction) {
    const ProgramRun run = runCli({"--successive", "-", "--explain"}, threeSons);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Only the sentence and the result block are looked for, so the rest of the report may change
    // without breaking this test. The whole output is printed when a text is not found.
    EXPECT_NE(run.out.find("2. mesele: M1 oğlu 1/3 öldü; elindeki 1 ile meselenin tashihi 2 "
                           "arasında tebâyün var; önceki tablo 2 ile, bu mesele 1 (vefk) ile "
                           "çarpılır; câmia 6.\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("Sonuç: payda 2 (câmia 6, ihtisar ÷3)\n"
                           "M1 oğlu 2/3  1  1/2\n"
                           "M1 oğlu 3/3  1  1/2\n"),
              std::string::npos)
        << run.out;
}

TEST(SuccessiveJson, ListsEveryStepAndEveryLivingHeir) {
    const ProgramRun run = runCli({"--successive", "-", "--json"}, sirajiyya);
    // Ends the test on a failed run, since parsing an empty or broken output would throw and hide
    // the error text.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json result = nlohmann::json::parse(run.out);
    EXPECT_EQ(result["outcome"], "successive");
    EXPECT_EQ(result["base"], 128);
    EXPECT_EQ(result["reducedBase"], 128);
    // Four problems give three steps: the first problem has no earlier table to be joined to. A
    // step's index is therefore its problem number less 2, and the third problem stands at index
    // 1.
    ASSERT_EQ(result["steps"].size(), 3u);
    const nlohmann::json& third = result["steps"][1];
    EXPECT_EQ(third,
              nlohmann::json::parse(
                  R"({"problem":3,"deceased":"1.daughters.1","portion":9,"base":6,"gcd":3,)"
                  R"("relation":"tevâfuk","relationCode":"muwafaqa","multiplierBefore":2,)"
                  R"("multiplierOwn":3,"combinedBase":32,"explanation":"3. mesele: M1 kızı 1/1 )"
                  R"(öldü; elindeki 9 ile meselenin tashihi 6 arasında tevâfuk (1/3 ile) var; )"
                  R"(önceki tablo 2 ile, bu mesele 3 (vefk) ile çarpılır; câmia 32."})"));
    // The three steps show the three relations of portion to base: 4 on 4 divides evenly, 9 and 6
    // share the factor 3, and 9 and 4 share none.
    std::vector<std::string> relations;
    for (const auto& step : result["steps"]) {
        relations.push_back(step["relationCode"]);
    }
    EXPECT_EQ(relations, (std::vector<std::string>{"istiqama", "muwafaqa", "mubayana"}));
    // An id is the problem's number, the heir line and the person's place in that line, from 1.
    // Those who died later are left out, so no id here starts with 1: the first problem's three
    // heirs all die.
    std::vector<std::string> ids;
    std::int64_t total = 0;
    for (const auto& person : result["persons"]) {
        ids.push_back(person["id"]);
        total += person["amount"].get<std::int64_t>();
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"2.wives.1", "2.father.1", "2.mother.1", "3.sons.1",
                                             "3.sons.2", "3.daughters.1", "4.husband.1",
                                             "4.fullBrothers.1", "4.fullBrothers.2"}));
    // The amounts of the living must add up to the whole base: 8 + 16 + 8 + 24 + 24 + 12 + 18 + 9
    // + 9 = 128. A portion lost or counted twice when a person is found in two problems would
    // break this sum.
    EXPECT_EQ(total, 128);
    // 24 of 128 is 3/16. The reduced amount equals the amount because the nine amounts have no
    // common factor: 9 is odd and 8 is not divisible by 3.
    EXPECT_EQ(result["persons"][3],
              nlohmann::json::parse(R"({"id":"3.sons.1","label":"M3 oğlu 1/2","problem":3,)"
                                    R"("line":"sons","amount":24,"reducedAmount":24,)"
                                    R"("share":"3/16"})"));
}

// The debts come off before the division: 1000.01 - 0.01 = 1000.00, and half of it is 500.00 with
// nothing left over. The odd cent makes a division of the undiminished estate show up in the
// amounts.
TEST(SuccessiveJson, ReducedResultAndTheEstateOverIt) {
    const ProgramRun run = runCli(
        {"--successive", "-", "--json", "--estate", "1000.01", "--debts", "0.01"}, threeSons);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json result = nlohmann::json::parse(run.out);
    EXPECT_EQ(result["base"], 6);
    EXPECT_EQ(result["reducedBase"], 2);
    EXPECT_EQ(result["result"], "Sonuç: payda 2 (câmia 6, ihtisar ÷3)");
    ASSERT_EQ(result["persons"].size(), 2u);
    // The two sons have equal rights by both deaths, so one set of values holds for both: 3 of 6,
    // written as 1 of 2 after the reduction.
    for (const auto& person : result["persons"]) {
        EXPECT_EQ(person["amount"], 3);
        EXPECT_EQ(person["reducedAmount"], 1);
        EXPECT_EQ(person["share"], "1/2");
        EXPECT_EQ(person["estateAmount"], "500.00");
    }
    EXPECT_EQ(result["remainder"], "0.00");
    EXPECT_EQ(result["estate"]["debts"], "0.01");
}

// One refused input with its whole answer, which lacks the final newline. The message inside the
// JSON also serves as the expected text of the run without --json, so it is written only once.
struct RefusedRow {
    const char* name;
    std::string input;
    std::string json; // the whole answer of --json
};

// Test names show the row's name, not its bytes.
void PrintTo(const RefusedRow& row, std::ostream* out) {
    *out << row.name;
}

const RefusedRow refusedRows[] = {
    {"notJson", "{\"problems\": [",
     R"({"outcome":"error","code":"BAD_INPUT","problem":null,)"
     R"("entry":null,"message":"Geçersiz giriş: 15. baytta JSON okunamıyor: metin yarıda )"
     R"(bitiyor."})"},
    {"noProblemsKey", R"({"deaths": []})",
     R"({"outcome":"error","code":"BAD_INPUT","problem":null,"entry":"deaths",)"
     R"("message":"Geçersiz giriş: bilinmeyen anahtar."})"},
    {"emptyList", R"({"problems": []})",
     R"({"outcome":"error","code":"NO_PROBLEMS","problem":null,"entry":null,)"
     R"("message":"İlk ölünün mirasçılarını girin."})"},
    {"unknownLine", R"({"problems": [{"heirs": {"sons": 1, "cousins": 2}}]})",
     R"({"outcome":"error","code":"BAD_INPUT","problem":1,"entry":"heirs.cousins",)"
     R"("message":"1. mesele, \"heirs.cousins\": Geçersiz giriş: bilinmeyen sınıf."})"},
    {"countAsTextThatIsNoCount", R"({"problems": [{"heirs": {"sons": "iki"}}]})",
     R"({"outcome":"error","code":"BAD_INPUT","problem":1,"entry":"heirs.sons",)"
     R"("message":"1. mesele, \"heirs.sons\": Geçersiz giriş: kişi sayısı 0 ile 999 arasında )"
     R"(bir tam sayı olmalı."})"},
    {"asabeOutOfRange", R"({"problems": [{"heirs": {"husband": 1}, "asabe": 21}]})",
     R"({"outcome":"error","code":"BAD_INPUT","problem":1,"entry":"asabe",)"
     R"("message":"1. mesele, \"asabe\": Geçersiz giriş: asabe sınıfı 1 ile 20 arasında bir )"
     R"(tam sayı olmalı."})"},
    {"sameNotAnObject",
     R"({"problems": [{"heirs": {"sons": 1}}, {"deceased": "1.sons.1", "same": [1]}]})",
     R"({"outcome":"error","code":"BAD_INPUT","problem":2,"entry":"same",)"
     R"("message":"2. mesele, \"same\": Geçersiz giriş: \"same\" bir nesne olmalı."})"},
    {"deceasedNotAString",
     R"({"problems": [{"heirs": {"sons": 1}}, {"deceased": 5, "heirs": {"sons": 1}}]})",
     R"({"outcome":"error","code":"BAD_REF","problem":2,"entry":"deceased",)"
     R"("message":"2. mesele, \"deceased\": Böyle bir kişi yok: '5'."})"},
    {"twice",
     R"({"problems": [{"heirs": {"wives": 1, "sons": 2}}, {"deceased": "1.wives.1", )"
     R"("heirs": {"sons": 2}, "same": {"sons.1": "1.sons.1", "sons.2": "1.sons.2"}}, )"
     R"({"deceased": "2.sons.1", "heirs": {"sons": 1}}, )"
     R"({"deceased": "1.sons.1", "heirs": {"sons": 1}}]})",
     R"({"outcome":"error","code":"TWICE","problem":4,"entry":"deceased",)"
     R"("message":"4. mesele, \"deceased\": M1 oğlu 1/2 daha önce öldü olarak girildi."})"},
    {"household",
     R"({"problems": [{"heirs": {"sons": 1}}, {"deceased": "1.sons.1", )"
     R"("heirs": {"father": 2}}]})",
     R"({"outcome":"error","code":"HOUSEHOLD","problem":2,"entry":null,)"
     R"("message":"2. mesele: Babası en çok bir kişi olabilir: '2'."})"},
};

// Empty on purpose: it only ties the row type to the parameterised test, and its name must match
// the one in the instantiation below.
class SuccessiveRefusal : public testing::TestWithParam<RefusedRow> {};

// Runs the same input twice, because the two forms use different streams: with --json the refusal
// is the result on standard output, without it that stream stays empty. Both end with exit code 2.
TEST_P(SuccessiveRefusal, AnswersWithCodeProblemEntryAndMessage) {
    const RefusedRow& row = GetParam();
    const ProgramRun json = runCli({"--successive", "-", "--json"}, row.input);
    EXPECT_EQ(json.exitCode, 2);
    EXPECT_EQ(json.out, row.json + "\n");
    // As text the message alone, on standard error.
    const ProgramRun text = runCli({"--successive", "-"}, row.input);
    EXPECT_EQ(text.exitCode, 2);
    EXPECT_EQ(text.out, "");
    // Parsing undoes the JSON escapes, so an entry written as \"same\" in the row is expected with
    // plain quotes in the text.
    EXPECT_EQ(text.err, nlohmann::json::parse(row.json)["message"].get<std::string>() + "\n");
}

// The row's name becomes part of the test's name, so it must be unique in the table and use only
// letters, digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Rows, SuccessiveRefusal, testing::ValuesIn(refusedRows),
                         [](const auto& info) { return info.param.name; });

TEST(SuccessiveBatch, LineWithProblemsGivesTheSameJson) {
    const ProgramRun single = runCli({"--successive", "-", "--json"}, threeSons);
    std::string estateLine = threeSons;
    estateLine.pop_back(); // the closing brace
    estateLine += R"(, "estate": "10"})";
    // With --explain, as every result of --successive --json is explained.
    const ProgramRun batch =
        runCli({"--batch", "--explain"},
               threeSons + "\n" + R"({"heirs": {"sons": 1}})" + "\n" + estateLine + "\n" +
                   R"({"problems": [{"heirs": {"sons": 1}}, {"deceased": "1.sons.2"}]})" + "\n" +
                   R"({"heirs": {"sons": 1}, "kin": [{"path": "problems"}]})" + "\n");
    ASSERT_EQ(batch.exitCode, 0) << batch.err;
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = batch.out.find('\n', at)) != std::string::npos;
         at = end + 1) {
        lines.push_back(batch.out.substr(at, end - at));
    }
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0] + "\n", single.out);
    EXPECT_EQ(nlohmann::json::parse(lines[1])["outcome"], "settled");
    EXPECT_EQ(nlohmann::json::parse(lines[2])["persons"][0]["estateAmount"], "5.00");
    EXPECT_EQ(lines[3], R"({"outcome":"error","code":"BAD_REF","problem":2,"entry":"deceased",)"
                        R"("message":"2. mesele, \"deceased\": Böyle bir kişi yok: '1.sons.2'."})");
    // A word "problems" inside a single case's text does not make it successive
    // deaths: the line is read as one case, whose relative is refused.
    EXPECT_EQ(nlohmann::json::parse(lines[4])["code"], "UNKNOWN_LINK");
}

// The input is a good one in all four runs, so the refusal can come only from the options. A wrong
// mix of options ends with 64, unlike the 2 of a refused case.
TEST(SuccessiveOptions, HeirOptionsAndBatchDoNotGoWithIt) {
    const ProgramRun withHeirs = runCli({"--successive", "-", "--sons", "1"}, threeSons);
    EXPECT_EQ(withHeirs.exitCode, 64);
    EXPECT_NE(withHeirs.err.find("--sons excludes --successive"), std::string::npos);
    const ProgramRun withBatch = runCli({"--batch", "--successive", "-"}, threeSons);
    EXPECT_EQ(withBatch.exitCode, 64);
    const ProgramRun withKin = runCli({"--successive", "-", "--kin", "mother.father=1"}, threeSons);
    EXPECT_EQ(withKin.exitCode, 64);
    EXPECT_NE(withKin.err.find("--kin excludes --successive"), std::string::npos) << withKin.err;
    const ProgramRun withAsabe = runCli({"--successive", "-", "--asabe", "3"}, threeSons);
    EXPECT_EQ(withAsabe.exitCode, 64);
}

TEST(SuccessiveOptions, FileThatCannotBeRead) {
    const ProgramRun run = runCli({"--successive", "/nonexistent/deaths.json"});
    EXPECT_EQ(run.exitCode, 74);
    EXPECT_EQ(run.err,
              "harzel-cli: '/nonexistent/deaths.json' okunamadı: Böyle bir dosya ya da dizin "
              "yok\n");
}

// A spouse alone is an heir of the chain: his fard and the radd give him the
// estate, as a single case without kin settles it; wives share it.
TEST(SuccessiveOptions, ASpouseAloneTakesTheEstate) {
    const ProgramRun alone =
        runCli({"--successive", "-", "--json"}, R"({"problems": [{"heirs": {"husband": 1}}]})");
    EXPECT_EQ(alone.exitCode, 0) << alone.err;
    EXPECT_NE(
        alone.out.find(R"("persons":[{"id":"1.husband.1","label":"M1 kocası 1/1","problem":1,)"
                       R"("line":"husband","amount":1,"reducedAmount":1,"share":"1"}]})"),
        std::string::npos)
        << alone.out;
    const ProgramRun widows = runCli(
        {"--successive", "-"},
        R"({"problems": [{"heirs": {"wives": 2, "sons": 1}}, {"deceased": "1.sons.1", "heirs": {"wives": 3}}]})");
    EXPECT_EQ(widows.exitCode, 0) << widows.err;
    EXPECT_NE(widows.out.find("Sonuç: payda 48\n"), std::string::npos) << widows.out;
    EXPECT_NE(widows.out.find("M2 karısı 3/3  14  7/24\n"), std::string::npos) << widows.out;
}

// A count written as a string is read as a batch case line reads it: the
// same table as the count written as a number.
TEST(SuccessiveOptions, CountsAsStringsAreReadAsInACaseLine) {
    const ProgramRun numbers = runCli(
        {"--successive", "-"},
        R"({"problems": [{"heirs": {"sons": 2, "wives": 1}}, {"deceased": "1.sons.1", "heirs": {"daughters": 3}}]})");
    const ProgramRun strings = runCli(
        {"--successive", "-"},
        R"({"problems": [{"heirs": {"sons": "2", "wives": " 1"}}, {"deceased": "1.sons.1", "heirs": {"daughters": "3"}}]})");
    EXPECT_EQ(strings.exitCode, 0) << strings.err;
    EXPECT_EQ(strings.out, numbers.out);
}

// A successive line is explained as a case line is: its steps' sentences
// with --explain or "explain": true, none without; "explain" is read as a
// case line reads it.
TEST(SuccessiveBatch, LineIsExplainedWhenAsked) {
    const std::string deaths =
        R"({"problems": [{"heirs": {"husband": 1, "fullBrothers": 2}}, {"deceased": "1.husband.1", "heirs": {"sons": 4}}])";
    const ProgramRun lines =
        runCli({"--batch"}, deaths + "}\n" + deaths + R"(, "explain": true})" + "\n" + deaths +
                                R"(, "explain": "yes"})" + "\n");
    std::vector<std::string> out;
    for (std::size_t at = 0, end; (end = lines.out.find('\n', at)) != std::string::npos;
         at = end + 1) {
        out.push_back(lines.out.substr(at, end - at));
    }
    ASSERT_EQ(out.size(), 3u) << lines.out;
    EXPECT_EQ(out[0].find("\"explanation\""), std::string::npos) << out[0];
    EXPECT_NE(out[1].find("\"explanation\""), std::string::npos) << out[1];
    EXPECT_EQ(out[2], R"({"outcome":"error","code":"BAD_INPUT","problem":null,"entry":"explain",)"
                      R"("message":"Geçersiz giriş: \"explain\" true ya da false olmalı."})");
    const ProgramRun all = runCli({"--batch", "--explain"}, deaths + "}\n");
    EXPECT_EQ(all.out, out[1] + "\n");
}

} // namespace
} // namespace harzel::cli::test
