// SPDX-License-Identifier: GPL-3.0-or-later
// harzel-cli with an heir not yet known, run as the real program: what is
// paid now, what is kept back and each outcome, in JSON and text, with an
// estate, and the refusals of the options and of the case.
#include "ProgramRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace harzel::cli::test {
namespace {

using Json = nlohmann::ordered_json;

TEST(UncertainHeir, PaysTheLeastOfEveryBirthAndKeepsTheRestWithItsAmount) {
    const ProgramRun run = runCli({"--wives", "1", "--father", "1", "--mother", "1", "--daughters",
                                   "1", "--unborn", "--estate", "21600", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json result = Json::parse(run.out);
    EXPECT_EQ(result["outcome"], "reserved");
    EXPECT_EQ(result["heir"], Json::parse(R"({"kind":"unborn","place":"child","class":null,
                                              "view":null})"));
    EXPECT_EQ(result["denominator"], 216);
    Json now = Json::array();
    for (const Json& line : result["now"]) {
        now.push_back({line["label"], line["share"], line["amount"]});
    }
    EXPECT_EQ(now, Json::parse(R"([["KIZI",39,"3900.00"],["ZEVCE",24,"2400.00"],
                                  ["BABA",32,"3200.00"],["ANA",32,"3200.00"],
                                  ["HAML",0,"0.00"]])"));
    EXPECT_EQ(result["reserve"], 89);
    EXPECT_EQ(result["reserveAmount"], "8900.00");
    ASSERT_EQ(result["outcomes"].size(), 3u);
    const Json& daughterBorn = result["outcomes"][1];
    EXPECT_EQ(daughterBorn["when"], "bornDaughter");
    EXPECT_EQ(daughterBorn["scale"], 8);
    // Her own division: 'awl from 24 to 27.
    EXPECT_EQ(daughterBorn["division"]["denominator"], 27);
    EXPECT_EQ(daughterBorn["division"]["awl"], Json::parse(R"({"before":24,"after":27})"));
    EXPECT_NE(result["notes"][1].get<std::string>().find("kefil"), std::string::npos);
}

TEST(UncertainHeir, WritesWhatIsPaidNowBeforeEachOutcomeAsText) {
    const ProgramRun run =
        runCli({"--sons", "1", "--daughters", "1", "--missing", "sons", "--estate", "900"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.substr(0, run.out.find("\n\nMefkûd sağ ise")),
              "Şimdi verilenler:\n"
              "1  tane  KIZI              1/3  300.00\n"
              "Bekletilen  2/3  600.00\n"
              "Kuruşa yuvarlamadan artan  0.00");
    EXPECT_NE(run.out.find("Mefkûdun kendi malı"), std::string::npos);
}

TEST(UncertainHeir, RefusesWhatCannotBeDivided) {
    struct Row {
        const char* name;
        std::vector<std::string> arguments;
        int exitCode;
        const char* err;
    };
    const Row rows[] = {
        {"TwoUnknownHeirs",
         {"--sons", "1", "--unborn", "--missing", "sons"},
         64,
         "--unborn excludes --missing\nRun with --help for more information.\n"},
        {"AHermaphroditeUterineSibling",
         {"--sons", "1", "--hermaphrodite", "maternalSibling"},
         64,
         "--hermaphrodite: not a place of such an heir: "
         "child|sonsChild|sonsSonsChild|fullSibling|paternalSibling\n"
         "Run with --help for more information.\n"},
        {"AViewWithoutAHermaphrodite",
         {"--sons", "1", "--hermaphrodite-view", "companions"},
         64,
         "--hermaphrodite-view requires --hermaphrodite\nRun with --help for more information.\n"},
        {"AnotherSchool",
         {"--sons", "1", "--unborn", "--school", "shafii"},
         64,
         "--school: an heir not yet known is divided by the Hanafi school only\n"
         "Run with --help for more information.\n"},
        {"MissingFromAnEmptyClass",
         {"--daughters", "1", "--missing", "sons"},
         2,
         "Mefkûd kişi, sayısı en az bir olan bir sınıftan olmalıdır.\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ProgramRun run = runCli(row.arguments);
        EXPECT_EQ(run.exitCode, row.exitCode);
        EXPECT_EQ(run.err, row.err);
    }
}

TEST(UncertainHeir, ABatchLineNamesItsHeirNotYetKnownOrIsRefused) {
    const std::string lines =
        R"({"heirs": {"sons": 1, "daughters": 1}, "missing": "sons", "estate": "900"})"
        "\n"
        R"({"heirs": {"sons": 1}, "hermaphroditeView": "companions", "hermaphrodite": "child"})"
        "\n"
        R"({"heirs": {"sons": 1}, "unborn": false})"
        "\n"
        R"({"heirs": {"sons": 1}, "hermaphroditeView": "companions"})"
        "\n"
        R"({"heirs": {"sons": 1}, "unborn": true, "missing": "sons"})"
        "\n"
        R"({"heirs": {"sons": 1}, "unborn": "uncle"})"
        "\n"
        R"({"heirs": {"sons": 1}, "unborn": true, "unborn": true})"
        "\n"
        R"({"heirs": {"sons": 1}, "unborn": true, "school": "shafii"})"
        "\n";
    const ProgramRun run = runCli({"--batch"}, lines);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<Json> results;
    for (std::size_t at = 0, end = 0; (end = run.out.find('\n', at)) != std::string::npos;
         at = end + 1) {
        results.push_back(Json::parse(run.out.substr(at, end - at)));
    }
    ASSERT_EQ(results.size(), 8u);
    EXPECT_EQ(results[0]["outcome"], "reserved");
    EXPECT_EQ(results[0]["reserveAmount"], "600.00");
    // Without --explain a batch line's outcomes carry no explanation.
    EXPECT_FALSE(results[0]["outcomes"][0]["division"].contains("explanation"));
    // The view is taken whichever member comes first.
    EXPECT_EQ(results[1]["heir"]["view"], "companions");
    EXPECT_EQ(results[1]["now"][0]["share"], 7);
    EXPECT_EQ(results[2]["outcome"], "settled");
    const char* const refusals[] = {
        "\"hermaphroditeView\" için \"hermaphrodite\" verilmeli.",
        "\"unborn\", \"missing\" ve \"hermaphrodite\" anahtarlarından bir satırda yalnız biri "
        "verilebilir.",
        "\"unborn\" true ya da bir yer olmalı: \"child\", \"sonsChild\", \"sonsSonsChild\", "
        "\"fullSibling\", \"paternalSibling\" ya da \"maternalSibling\".",
        "Anahtar \"unborn\" iki kez verilmiş.",
        "Henüz bilinmeyen bir vâris yalnız Hanefî mezhebine göre taksim edilir.",
    };
    for (std::size_t i = 0; i < std::size(refusals); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(results[3 + i]["outcome"], "error");
        EXPECT_EQ(results[3 + i]["message"], refusals[i]);
    }
}

} // namespace
} // namespace harzel::cli::test
