// SPDX-License-Identifier: GPL-3.0-or-later
// harzel-cli --family with a family entered as persons and unions: Ahmet
// dies, then his son Ali before the division; Ali's own heirs come from the
// same persons. Both laws' figures per person, with the document's estate,
// run as the real program.
#include "ProgramRun.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace harzel::cli::test {
namespace {

using Json = nlohmann::ordered_json;

const std::string ahmetsFamily =
    R"({"harzel": 2, "deceased": "P1", "divided": "2025-06-01",
        "persons": [{"id": "P1", "name": "Ahmet", "sex": "male", "died": "2024-03-10"},
                    {"id": "P2", "name": "Ayşe", "sex": "female"},
                    {"id": "P3", "name": "Mehmet", "sex": "male"},
                    {"id": "P4", "name": "Ali", "sex": "male", "died": "2024-09-01"},
                    {"id": "P5", "name": "Zehra", "sex": "female"},
                    {"id": "P6", "name": "Can", "sex": "male"}],
        "unions": [{"partners": ["P1", "P2"], "children": ["P3", "P4"]},
                   {"partners": ["P4", "P5"], "children": ["P6"]}],
        "estate": "384000", "heirsConsent": false})";

TEST(FamilyPersons, DividesEveryDeathFromTheSamePersons) {
    const ProgramRun run = runCli({"--family", "-", "--law", "both", "--json"}, ahmetsFamily);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json result = Json::parse(run.out);
    // Hanafi: Ayşe 1/8 and 1/6 of Ali's 7/16; Zehra 1/8 of it, Can the
    // rest. The Code: Ali's 3/8 to Zehra (a quarter) and Can.
    EXPECT_EQ(result["compare"], Json::parse(R"([
        {"key":"P2","hanafi":"19/96","statutory":"1/4","difference":"-5/96",
         "hanafiAmount":"76000.00","statutoryAmount":"96000.00"},
        {"key":"P3","hanafi":"7/16","statutory":"3/8","difference":"1/16",
         "hanafiAmount":"168000.00","statutoryAmount":"144000.00"},
        {"key":"P5","hanafi":"7/128","statutory":"3/32","difference":"-5/128",
         "hanafiAmount":"21000.00","statutoryAmount":"36000.00"},
        {"key":"P6","hanafi":"119/384","statutory":"9/32","difference":"11/384",
         "hanafiAmount":"119000.00","statutoryAmount":"108000.00"}])"));
}

// Each person once, by id: what Ahmet's estate and Ali's give him by each
// law, his totals and their difference, in JSON, in text and on a batch line.
TEST(FamilyPersons, GivesEveryPersonOneRowWithEachEstate) {
    const ProgramRun run = runCli({"--family", "-", "--law", "both", "--json"}, ahmetsFamily);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Json::parse(run.out)["persons"], Json::parse(R"([
        {"id":"P2","name":"Ayşe","hanafi":"19/96","civil":"1/4","difference":"-5/96",
         "hanafiAmount":"76000.00","civilAmount":"96000.00","diedBeforeDivision":false,
         "estates":[{"from":"P1","hanafi":"1/8","civil":"1/4"},
                    {"from":"P4","hanafi":"7/96","civil":"0"}]},
        {"id":"P3","name":"Mehmet","hanafi":"7/16","civil":"3/8","difference":"1/16",
         "hanafiAmount":"168000.00","civilAmount":"144000.00","diedBeforeDivision":false,
         "estates":[{"from":"P1","hanafi":"7/16","civil":"3/8"}]},
        {"id":"P5","name":"Zehra","hanafi":"7/128","civil":"3/32","difference":"-5/128",
         "hanafiAmount":"21000.00","civilAmount":"36000.00","diedBeforeDivision":false,
         "estates":[{"from":"P4","hanafi":"7/128","civil":"3/32"}]},
        {"id":"P6","name":"Can","hanafi":"119/384","civil":"9/32","difference":"11/384",
         "hanafiAmount":"119000.00","civilAmount":"108000.00","diedBeforeDivision":false,
         "estates":[{"from":"P4","hanafi":"119/384","civil":"9/32"}]},
        {"id":"P4","name":"Ali","hanafi":"0","civil":"0","difference":"0",
         "hanafiAmount":"0.00","civilAmount":"0.00","diedBeforeDivision":true,
         "estates":[{"from":"P1","hanafi":"7/16","civil":"3/8"}]}])"));

    const ProgramRun text = runCli({"--family", "-", "--law", "both"}, ahmetsFamily);
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_NE(text.out.find("Karşılaştırma (Hanefî / Medeni Kanun / fark):\n"
                            "  P2: 19/96 / 1/4 / -5/96 (76000.00 / 96000.00)\n"
                            "    Ahmet (P1) mirasından: 1/8 / 1/4\n"
                            "    Ali (P4) mirasından: 7/96 / 0\n"),
              std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("  P4: 0 / 0 / 0 (0.00 / 0.00); paylaşmadan önce öldü, aldığı kendi "
                            "mirasçılarına geçti\n"
                            "    Ahmet (P1) mirasından: 7/16 / 3/8\n"),
              std::string::npos)
        << text.out;

    std::string line = ahmetsFamily;
    std::replace(line.begin(), line.end(), '\n', ' ');
    const ProgramRun batch = runCli(
        {"--batch"}, R"({"family": )" + line + R"(, "law": "both", "estate": "384000"})" + "\n");
    ASSERT_EQ(batch.exitCode, 0) << batch.err;
    EXPECT_EQ(Json::parse(batch.out)["persons"], Json::parse(run.out)["persons"]);
}

// Bekir, Ahmet's brother, dies after him and before the division; beside
// Ahmet's sons he takes nothing by either law, so his death changes nothing,
// and the Code alone (the default law) says so rather than refusing.
TEST(FamilyPersons, ABrotherWhoTakesNothingDiesLaterWithANote) {
    const ProgramRun run = runCli({"--family", "-", "--json"}, R"({"harzel": 2, "deceased": "A",
        "divided": "2025-01-01",
        "persons": [{"id": "A", "name": "Ahmet", "sex": "male", "died": "2024-03-10"},
                    {"id": "M", "name": "Mehmet", "sex": "male"},
                    {"id": "F", "name": "Fuat", "sex": "male", "died": true},
                    {"id": "B", "name": "Bekir", "sex": "male", "died": "2024-05-01"}],
        "unions": [{"partners": ["A"], "children": ["M"]},
                   {"partners": ["F"], "children": ["A", "B"]}]})");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json result = Json::parse(run.out);
    ASSERT_EQ(result["heirs"].size(), 1u);
    EXPECT_EQ(result["heirs"][0]["key"], "M");
    EXPECT_EQ(result["heirs"][0]["share"], "1");
    EXPECT_EQ(result["notes"].back(), "Bekir (siblings[0]) Medeni Kanun'a göre terekeden pay "
                                      "almadığından ölümü bu paylaşımı değiştirmez.");
}

TEST(FamilyPersons, RefusesAFamilyThatCannotBeWithTheNames) {
    const ProgramRun run = runCli({"--family", "-"}, R"({"harzel": 2, "deceased": "A",
        "persons": [{"id": "A", "name": "Ahmet", "sex": "male", "died": "2024-01-01"}],
        "unions": [{"partners": ["A", "A"]}]})");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "Ahmet (A) bir evlilikte iki kez eş olarak girilmiş.\n");
}

} // namespace
} // namespace harzel::cli::test
