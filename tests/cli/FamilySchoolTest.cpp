// SPDX-License-Identifier: GPL-3.0-or-later
// harzel-cli --family with --school: the family's Hanafi side divided by the
// school chosen, beside the Civil Code, and what is refused.
#include "ProgramRun.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace harzel::cli::test {
namespace {

// A man who left his paternal grandfather and a full brother, his father
// dead before him.
constexpr const char* grandfatherAndBrother =
    R"({"deathDate": "2020-01-01", "sex": "male", "father": {"id": "F", "alive": false},
        "siblings": [{"id": "B", "alive": true, "sex": "male"}],
        "grandparents": {"paternalGrandfather": {"id": "G", "alive": true, "sex": "male"}}})";

std::string between(const std::string& text, const std::string& from, const std::string& to) {
    const std::size_t start = text.find(from);
    if (start == std::string::npos) {
        return {};
    }
    const std::size_t end = text.find(to, start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

TEST(FamilySchool, TheSchoolDividesTheHanafiSide) {
    const ProgramRun shafii =
        runCli({"--family", "-", "--law", "both", "--school", "shafii"}, grandfatherAndBrother);
    ASSERT_EQ(shafii.exitCode, 0) << shafii.err;
    EXPECT_EQ(between(shafii.out, "===", "\n\n"),
              "=== Şâfiî mezhebi ===\nASABELER\n1  tane  BABASININ BABASI              1/2\n"
              "1  tane  ERKEK KARDES              1/2\n- Aile Şâfiî mezhebine göre bölündü.");
    EXPECT_EQ(between(shafii.out, "Karşılaştırma", "  F:"),
              "Karşılaştırma (Şâfiî / Medeni Kanun / fark):\n  B: 1/2 / 1 / -1/2\n"
              "  G: 1/2 / 0 / 1/2\n");
    const ProgramRun json =
        runCli({"--family", "-", "--law", "hanafi", "--school", "hanbali", "--json"},
               grandfatherAndBrother);
    ASSERT_EQ(json.exitCode, 0) << json.err;
    EXPECT_NE(json.out.find(R"("familyNotes":["Aile Hanbelî mezhebine göre bölündü."],)"
                            R"("school":"hanbali")"),
              std::string::npos)
        << json.out;
    // No school named: the Hanafi division, as before.
    const ProgramRun hanafi = runCli({"--family", "-", "--law", "both"}, grandfatherAndBrother);
    ASSERT_EQ(hanafi.exitCode, 0) << hanafi.err;
    EXPECT_EQ(between(hanafi.out, "===", "\n\n"),
              "=== Hanefî hukuku ===\nASABELER\n1  tane  BABASININ BABASI              1/1");
}

// A document of persons names its school, which --school overrides.
TEST(FamilySchool, ADocumentOfPersonsNamesItsSchool) {
    const std::string document =
        R"({"harzel": 2, "deceased": "A", "divided": "2025-01-01", "school": "shafii",
            "persons": [{"id": "A", "sex": "male", "died": "2024-01-01"},
                        {"id": "F", "sex": "male", "died": "2000-01-01"},
                        {"id": "M", "sex": "female", "died": "2001-01-01"},
                        {"id": "G", "sex": "male"}, {"id": "B", "sex": "male"}],
            "unions": [{"partners": ["G"], "children": ["F"]},
                       {"partners": ["F", "M"], "children": ["A", "B"]}]})";
    struct Row {
        const char* name;
        std::vector<std::string> arguments;
        const char* grandfather;
    };
    const Row rows[] = {
        {"its own school",
         {"--family", "-", "--law", "hanafi"},
         "BABASININ BABASI              1/2"},
        {"the command line's",
         {"--family", "-", "--law", "hanafi", "--school", "hanbali"},
         "BABASININ BABASI              1/2\n1  tane  ERKEK KARDES              1/2\n- Aile "
         "Hanbelî"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ProgramRun run = runCli(row.arguments, document);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find(row.grandfather), std::string::npos) << run.out;
    }
}

// A batch line of a family takes its school as --school does.
TEST(FamilySchool, ABatchLineNamesItsSchool) {
    // One line each, as a batch reads them.
    const std::string family = R"("family": {"sex": "male", "father": {"alive": false}, )"
                               R"("siblings": [{"alive": true, "sex": "male"}], "grandparents": )"
                               R"({"paternalGrandfather": {"alive": true, "sex": "male"}}})";
    const ProgramRun run =
        runCli({"--batch"}, "{" + family + R"(, "law": "hanafi", "school": "shafii"})" + "\n{" +
                                family + R"(, "school": "maliki"})" + "\n{" + family +
                                R"(, "law": "both", "school": "all"})" + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < run.out.size();) {
        const std::size_t end = run.out.find('\n', start);
        lines.push_back(run.out.substr(start, end - start));
        start = end + 1;
    }
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_NE(lines[0].find(R"("residuaries":[{"label":"BABASININ BABASI","count":1,"share":1,)"),
              std::string::npos)
        << lines[0];
    EXPECT_NE(lines[0].find(R"("school":"shafii")"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1], R"({"outcome":"error","code":"BAD_INPUT","message":"Geçersiz giriş: )"
                        R"(school yalnız \"law\": \"hanafi\" ya da \"both\" ile verilir."})");
    EXPECT_EQ(lines[2], R"({"outcome":"error","code":"BAD_INPUT","message":"Geçersiz giriş: )"
                        R"(school okunamadı."})");
}

TEST(FamilySchool, WhatIsRefused) {
    struct Row {
        const char* name;
        std::vector<std::string> arguments;
        const char* input;
        int exitCode;
        const char* err;
    };
    const Row rows[] = {
        {"four schools at once are for one household",
         {"--family", "-", "--law", "both", "--school", "all"},
         grandfatherAndBrother,
         64,
         "--school: a family is divided by one school: all four side by side are for a "
         "household of --son, --daughter, ...\nRun with --help for more information.\n"},
        {"the Civil Code alone has no school",
         {"--family", "-", "--school", "maliki"},
         grandfatherAndBrother,
         64,
         "--school: divides a family's Hanafi side: give --law hanafi or both\n"
         "Run with --help for more information.\n"},
        {"later deaths compose Hanafi divisions",
         {"--family", "-", "--law", "both", "--school", "shafii"},
         R"({"deathDate": "2020-01-01", "sex": "male",
             "children": [{"id": "C", "alive": true, "sex": "male",
               "laterDeath": {"deathDate": "2021-01-01", "sex": "male",
                 "children": [{"id": "G", "alive": true, "sex": "male"}]}}]})",
         2,
         "Sonradan ölen mirasçısı olan aile yalnız Hanefî mezhebine göre bölünür: ardışık "
         "ölümlerin (münâsaha) tablosu her ölümü Hanefî bölümüyle kurar.\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ProgramRun run = runCli(row.arguments, row.input);
        EXPECT_EQ(run.exitCode, row.exitCode);
        EXPECT_EQ(run.err, row.err);
    }
}

} // namespace
} // namespace harzel::cli::test
