// SPDX-License-Identifier: GPL-3.0-or-later
// harzel-cli --family with a later death: Ali survives his father and dies
// before the division, leaving his widow, his son and his mother (the
// deceased's widow). Each law's figures per living person, in text, JSON
// and a batch line, and the refusals of a later death, run as the real
// program.
#include "ProgramRun.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace harzel::cli::test {
namespace {

using Json = nlohmann::ordered_json;

// W stands in this tree twice, as the deceased's wife and as Ali's mother. The shared id makes the
// two entries one person, so what she takes from both estates is added up under one key. Ali is
// alive at his father's death, which gives him a share to pass on. G and D have no name, and the
// text output calls such a person by the id.
const std::string aliDiesLater =
    R"({"sex": "male", "spouse": {"id": "W", "name": "Ayşe"}, "children": [
        {"id": "S", "name": "Ali", "alive": true, "sex": "male", "laterDeath": {
            "deathDate": "2024-05-01", "spouse": {"id": "SW", "name": "Zeynep"},
            "children": [{"id": "G", "alive": true, "sex": "male"}],
            "mother": {"id": "W", "alive": true}}},
        {"id": "D", "alive": true, "sex": "female"}]})";

TEST(FamilyLaterDeath, PassesAlisShareOnByTheCode) {
    // Without --law the division follows the Civil Code, so the heirs stand at the top of the
    // result and not under "statutory".
    const ProgramRun run = runCli({"--family", "-", "--json"}, aliDiesLater);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json result = Json::parse(run.out);
    // Ali's 3/8: his widow a quarter of it, his son the rest; his mother
    // takes nothing beside his son (TMK 495, 499/1).
    Json shares = Json::array();
    // Key and share are joined into one string, so the comparison below covers who inherits, how
    // much, and in what order.
    for (const Json& heir : result["heirs"]) {
        shares.push_back(heir["key"].get<std::string>() + " " + heir["share"].get<std::string>());
    }
    // The widow takes 1/4 and the two children 3/8 each. Of Ali's 3/8, SW gets 3/8 x 1/4 = 3/32
    // and G 3/8 x 3/4 = 9/32. Ali himself has no row, and the four shares add up to 32/32.
    EXPECT_EQ(shares, Json::parse(R"(["W 1/4", "D 3/8", "SW 3/32", "G 9/32"])"));
    // This must stop the test on a mismatch, because indexing an empty const array below is
    // undefined.
    ASSERT_EQ(result["laterDeaths"].size(), 1u);
    const Json& ali = result["laterDeaths"][0];
    EXPECT_EQ(ali["key"], "S");
    EXPECT_EQ(ali["name"], "Ali");
    EXPECT_EQ(ali["deathDate"], "2024-05-01");
    // "passed" is measured in the father's estate, while the shares inside "division" are measured
    // in Ali's own: Zeynep's 1/4 there is the 3/32 above.
    EXPECT_EQ(ali["passed"], "3/8");
    EXPECT_EQ(ali["division"]["heirs"][0]["share"], "1/4");
}

TEST(FamilyLaterDeath, ComparesTheLivingByBothLaws) {
    // W's Hanafi share is 18/144 + 14/144 = 2/9, which is 64000 of the 288000. The difference is
    // Hanafi less statutory: 8/36 - 9/36 = -1/36. Json keeps the order of keys and compares it
    // too, so the expected rows must list their fields in the order they are printed.
    const ProgramRun run =
        runCli({"--family", "-", "--law", "both", "--json", "--estate", "288000"}, aliDiesLater);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json result = Json::parse(run.out);
    // Hanafi: W 3/24 and, as Ali's mother, 1/6 of his 14/24; SW 1/8 and G
    // the rest of it (17/24); D 7/24.
    EXPECT_EQ(result["compare"], Json::parse(R"([
        {"key":"W","hanafi":"2/9","statutory":"1/4","difference":"-1/36",
         "hanafiAmount":"64000.00","statutoryAmount":"72000.00"},
        {"key":"D","hanafi":"7/24","statutory":"3/8","difference":"-1/12",
         "hanafiAmount":"84000.00","statutoryAmount":"108000.00"},
        {"key":"SW","hanafi":"7/96","statutory":"3/32","difference":"-1/48",
         "hanafiAmount":"21000.00","statutoryAmount":"27000.00"},
        {"key":"G","hanafi":"119/288","statutory":"9/32","difference":"19/144",
         "hanafiAmount":"119000.00","statutoryAmount":"81000.00"}])"));
    const Json& table = result["hanafi"]["successive"];
    EXPECT_EQ(table["outcome"], "successive");
    // Over the base of 288 the living hold W 64, D 84, SW 21 and G 119, which together make 288.
    EXPECT_EQ(table["reducedBase"], 288);
    // The table names Ali by his place among the first problem's heirs, not by his id.
    EXPECT_EQ(table["steps"][0]["deceased"], "1.sons.1");
    EXPECT_EQ(result["statutory"]["laterDeaths"][0]["passed"], "3/8");
}

TEST(FamilyLaterDeath, PrintsTheTableAndAlisDivisionAsText) {
    const ProgramRun run = runCli({"--family", "-", "--law", "both"}, aliDiesLater);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Only these pieces are looked for, so other wording can change freely. The last one gives G's
    // Hanafi share, statutory share and difference in that order.
    for (const char* part :
         {"=== Münâsaha: sonradan ölenler ===\n", "Sonuç: payda 288\n",
          "--- Sonradan ölen Ali (children[0]) (2024-05-01): terekedeki payı 3/8, kendi "
          "mirasçılarına geçer (TMK 580/2) ---\n",
          "  G: 119/288 / 9/32 / 19/144\n"}) {
        EXPECT_NE(run.out.find(part), std::string::npos) << part << "\n" << run.out;
    }
}

TEST(FamilyLaterDeath, BatchLineGivesTheSameJson) {
    const ProgramRun single = runCli({"--family", "-", "--law", "hanafi", "--json"}, aliDiesLater);
    // A batch line is one line.
    std::string line = aliDiesLater;
    std::replace(line.begin(), line.end(), '\n', ' ');
    // Explained, as every result of --family --json is; without --explain
    // or "explain" a batch line is not.
    const ProgramRun batch =
        runCli({"--batch", "--explain"}, R"({"family": )" + line + R"(, "law": "hanafi"})" + "\n");
    ASSERT_EQ(batch.exitCode, 0);
    EXPECT_EQ(batch.out, single.out);
    const ProgramRun asked = runCli(
        {"--batch"}, R"({"family": )" + line + R"(, "law": "hanafi", "explain": true})" + "\n");
    EXPECT_EQ(asked.out, single.out);
    const ProgramRun plain =
        runCli({"--batch"}, R"({"family": )" + line + R"(, "law": "hanafi"})" + "\n");
    const Json unexplained = Json::parse(plain.out);
    EXPECT_FALSE(unexplained.contains("explanation")) << plain.out;
    EXPECT_TRUE(Json::parse(single.out).contains("explanation"));
    EXPECT_FALSE(unexplained["successive"]["steps"][0].contains("explanation")) << plain.out;
    EXPECT_EQ(unexplained["successive"]["reducedBase"], 288);
    EXPECT_EQ(Json::parse(single.out)["successive"]["reducedBase"], 288);
}

TEST(FamilyLaterDeath, GivesTheTableThatSuccessiveGivesForTheSameDeaths) {
    // Son and daughter; the son dies leaving two sons (LUBAB p.901), as a
    // tree and as the problems of --successive.
    const ProgramRun family = runCli({"--family", "-", "--law", "hanafi", "--json"},
                                     R"({"sex": "male", "children": [
        {"alive": true, "sex": "male", "laterDeath": {"deathDate": "2024-01-01",
            "children": [{"alive": true, "sex": "male"}, {"alive": true, "sex": "male"}]}},
        {"alive": true, "sex": "female"}]})");
    // "1.sons.1" ties the second problem to the only son of the first.
    const ProgramRun successive = runCli({"--successive", "-", "--json"},
                                         R"({"problems": [{"heirs": {"sons": 1, "daughters": 1}},
        {"deceased": "1.sons.1", "heirs": {"sons": 2}}]})");
    ASSERT_EQ(family.exitCode, 0) << family.err;
    ASSERT_EQ(successive.exitCode, 0) << successive.err;
    EXPECT_EQ(Json::parse(family.out)["successive"], Json::parse(successive.out));
    // The son's 2/3 splits into 1/3 for each of his sons, beside the daughter's 1/3, so 3 is
    // enough as the base. Fixing it here keeps two equally wrong tables from passing.
    EXPECT_EQ(Json::parse(successive.out)["reducedBase"], 3);
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
// The json is the exact output without its final line break.
struct RefusalRow {
    const char* name;
    std::string law;
    std::string tree;
    std::string json;
};

void PrintTo(const RefusalRow& row, std::ostream* out) {
    *out << row.name;
}

const RefusalRow refusals[] = {
    {"FatherBesideAChild", "medeni",
     R"({"children": [{"id": "C", "alive": true}],
        "father": {"name": "Veli", "alive": true, "laterDeath": {"deathDate": "2024-01-01"}}})",
     R"({"outcome":"error","code":"NOT_HEIR","message":"Veli (father) ilk terekede mirasçı değil."})"},
    {"DeadPerson", "medeni",
     R"({"children": [{"alive": false, "laterDeath": {"deathDate": "2024-01-01"}}]})",
     R"({"outcome":"error","code":"BAD_INPUT","message":"Geçersiz giriş: children[0].laterDeath yalnız ölüm anında sağ olan kişi için girilir."})"},
    {"SexMissingInHisFamily", "both",
     R"({"sex": "male", "children": [{"id": "S", "alive": true, "sex": "male",
        "laterDeath": {"deathDate": "2024-01-01", "children": [{"alive": true}]}}]})",
     R"({"outcome":"error","code":"SEX_MISSING","message":"children[0].laterDeath.children[0] için cinsiyet (erkek/kadın) girilmelidir."})"},
    {"NobodyInHisFamily", "hanafi",
     R"({"sex": "male", "children": [{"id": "S", "alive": true, "sex": "male",
        "laterDeath": {"deathDate": "2024-01-01", "siblings": [
            {"alive": false, "sex": "female"}]}},
        {"id": "D", "alive": true, "sex": "female"}]})",
     R"({"outcome":"error","code":"NO_HEIRS","problem":2,"entry":null,"message":"2. ölünün mirasçısı yok; bu sürümde münâsaha yapılamaz."})"},
};

class FamilyLaterDeathRefusal : public testing::TestWithParam<RefusalRow> {};

TEST_P(FamilyLaterDeathRefusal, PrintsCodeAndMessageAndExitsWith2) {
    const RefusalRow& row = GetParam();
    const ProgramRun run = runCli({"--family", "-", "--json", "--law", row.law}, row.tree);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, row.json + "\n");
    // The expected text is read out of the row's JSON, so standard error must carry the same
    // message, unquoted and unescaped.
    EXPECT_EQ(run.err, Json::parse(row.json)["message"].get<std::string>() + "\n");
}

INSTANTIATE_TEST_SUITE_P(Trees, FamilyLaterDeathRefusal, testing::ValuesIn(refusals),
                         [](const testing::TestParamInfo<RefusalRow>& info) {
                             return std::string(info.param.name);
                         });

// A hundred sons, one of whom dies after his father leaving a son: the
// first estate is divided as a hundred sons alone divide it, a hundredth
// each, and the dead son's hundredth passes to his son.
TEST(FamilyLaterDeath, AHundredSonsBesideALaterDeath) {
    std::string tree = R"({"sex": "male", "deathDate": "2024-01-01", "children": [)"
                       R"({"alive": true, "sex": "male", "laterDeath": {"deathDate": "2024-05-01",)"
                       R"( "children": [{"alive": true, "sex": "male"}]}})";
    for (int son = 1; son < 100; ++son) {
        tree += R"(, {"alive": true, "sex": "male"})";
    }
    tree += "]}";
    const ProgramRun run = runCli({"--family", "-", "--law", "hanafi", "--json"}, tree);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json result = Json::parse(run.out);
    EXPECT_EQ(result["denominator"], 100);
    EXPECT_EQ(result["successive"]["reducedBase"], 100);
    EXPECT_EQ(result["successive"]["persons"].size(), 100u);
}

} // namespace
} // namespace harzel::cli::test
