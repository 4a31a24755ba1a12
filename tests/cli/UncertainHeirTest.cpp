// SPDX-License-Identifier: GPL-3.0-or-later
// harzel-cli with an heir not yet known, run as the real program: what is
// paid now, what is kept back and each outcome, in JSON and text, with an
// estate, and the refusals of the options and of the case; a family with a
// person not yet known, by both laws, on the command line and in a batch:
// a child in the womb, a hermaphrodite, and one with a later death.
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
              "1  tane  KIZI                1/3  300.00\n"
              "Bekletilen                   2/3  600.00\n"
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
         "child|sonsChild|sonsSonsChild|fullSibling|paternalSibling|fullBrothersChild|"
         "paternalBrothersChild\n"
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

// The wife with child, the father, the mother and a daughter, as persons.
const std::string pregnantWidow = R"({"harzel": 2, "deceased": "P1",
  "persons": [{"id": "P1", "name": "Ahmet", "sex": "male", "died": "2024-03-10"},
              {"id": "P2", "name": "Ayşe", "sex": "female"},
              {"id": "P3", "name": "Zeynep", "sex": "female"},
              {"id": "P4", "unborn": true},
              {"id": "P5", "name": "Mehmet", "sex": "male"},
              {"id": "P6", "name": "Fatma", "sex": "female"}],
  "unions": [{"partners": ["P1", "P2"], "children": ["P3", "P4"]},
             {"partners": ["P5", "P6"], "children": ["P1"]}]})";

TEST(UncertainHeir, AFamilyIsHeldByHanafiLawAndWaitsForTheBirthByTheCode) {
    const ProgramRun run =
        runCli({"--family", "-", "--law", "both", "--estate", "21600", "--json"}, pregnantWidow);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json result = Json::parse(run.out);
    EXPECT_EQ(result["outcome"], "both");
    const Json& hanafi = result["hanafi"];
    EXPECT_EQ(hanafi["outcome"], "reserved");
    EXPECT_EQ(hanafi["heir"], Json::parse(R"({"kind":"unborn","place":"child","class":null,
                                              "view":null,"person":"P4"})"));
    EXPECT_EQ(hanafi["denominator"], 216);
    Json now = Json::array();
    for (const Json& line : hanafi["now"]) {
        now.push_back({line["key"], line["label"], line["share"], line["amount"]});
    }
    EXPECT_EQ(now, Json::parse(R"([["P2","Ayşe, karısı",24,"2400.00"],
                                  ["P3","Zeynep, kızı",39,"3900.00"],
                                  ["P5","Mehmet, babası",32,"3200.00"],
                                  ["P6","Fatma, annesi",32,"3200.00"],
                                  ["P4","HAML",0,"0.00"]])"));
    EXPECT_EQ(hanafi["reserve"], 89);
    EXPECT_EQ(hanafi["reserveAmount"], "8900.00");
    ASSERT_EQ(hanafi["outcomes"].size(), 3u);
    EXPECT_EQ(hanafi["outcomes"][2]["when"], "stillborn");
    const Json& statutory = result["statutory"];
    EXPECT_EQ(statutory["outcome"], "postponed");
    EXPECT_EQ(statutory["held"], nullptr);
    ASSERT_EQ(statutory["outcomes"].size(), 3u);
    // Stillborn, the daughter takes what the children would have shared.
    EXPECT_EQ(statutory["outcomes"][2]["division"]["heirs"][1]["share"], "3/4");
    EXPECT_NE(statutory["notes"][0].get<std::string>().find("doğumuna kadar ertelenir"),
              std::string::npos);

    const ProgramRun text = runCli({"--family", "-", "--law", "both"}, pregnantWidow);
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_EQ(text.out.substr(0, text.out.find("\n\nÇocuk oğlan doğarsa")),
              "=== Hanefî hukuku ===\n"
              "Şimdi verilenler:\n"
              "1  tane  Ayşe, karısı                 24/216\n"
              "1  tane  Zeynep, kızı                 39/216\n"
              "1  tane  Mehmet, babası               32/216\n"
              "1  tane  Fatma, annesi                32/216\n"
              "Bekletilen                            89/216");
    EXPECT_NE(text.out.find("=== Türk Medeni Kanunu ===\nAna rahmindeki çocuk (P4) doğmadan "
                            "Medeni Kanun'a göre paylaştırma yapılmaz"),
              std::string::npos);
}

// A son, a hermaphrodite child and an adopted son, whom Hanafi law leaves
// out and the Code counts.
constexpr const char* hermaphroditeFamily = R"({"harzel": 2, "deceased": "P1",
  "persons": [{"id": "P1", "name": "Ahmet", "sex": "male", "died": "2024-03-10"},
              {"id": "P2", "sex": "female", "died": "2001"},
              {"id": "P3", "name": "Ali", "sex": "male"},
              {"id": "P4", "name": "Deniz", "hermaphrodite": true},
              {"id": "P5", "name": "Can", "sex": "male"}],
  "unions": [{"partners": ["P1", "P2"],
              "children": ["P3", "P4", {"id": "P5", "adopted": true}]}]})";

TEST(UncertainHeir, AFamilysHermaphroditeTakesTheWorseStateAndTheCodeDividesOnce) {
    const ProgramRun run =
        runCli({"--family", "-", "--law", "both", "--json"}, hermaphroditeFamily);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json result = Json::parse(run.out);
    const Json& hanafi = result["hanafi"];
    EXPECT_EQ(hanafi["heir"], Json::parse(R"({"kind":"hermaphrodite","place":"child",
                                              "class":null,"view":"abuHanifa","person":"P4"})"));
    EXPECT_EQ(hanafi["denominator"], 6);
    Json now = Json::array();
    for (const Json& line : hanafi["now"]) {
        now.push_back({line["key"], line["label"], line["share"]});
    }
    EXPECT_EQ(now, Json::parse(R"j([["P3","Ali, oğlu",4],["P4","HUNSA (Deniz)",2]])j"));
    EXPECT_EQ(hanafi["reserve"], 0);
    EXPECT_EQ(hanafi["paidBy"], "asFemale");
    ASSERT_EQ(hanafi["familyNotes"].size(), 1u);
    EXPECT_EQ(hanafi["familyNotes"][0].get<std::string>().rfind("Can, oğlu evlatlıktır;", 0), 0u);
    const Json& statutory = result["statutory"];
    EXPECT_EQ(statutory["outcome"], "divided");
    EXPECT_EQ(statutory["held"], nullptr);
    EXPECT_FALSE(statutory.contains("outcomes"));
    Json heirs = Json::array();
    for (const Json& heir : statutory["division"]["heirs"]) {
        heirs.push_back({heir["key"], heir["share"]});
    }
    EXPECT_EQ(heirs, Json::parse(R"([["P3","1/3"],["P4","1/3"],["P5","1/3"]])"));
    EXPECT_NE(statutory["notes"][0].get<std::string>().find("(TMK 495/2)"), std::string::npos);

    const ProgramRun text = runCli({"--family", "-", "--law", "both"}, hermaphroditeFamily);
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_EQ(text.out.substr(0, text.out.find("\n\nHünsâ erkek sayılırsa")),
              "=== Hanefî hukuku ===\n"
              "Taksim:\n"
              "1  tane  Ali, oğlu                  4/6\n"
              "1  tane  HUNSA (Deniz)              2/6");
    EXPECT_NE(text.out.find("\n- Can, oğlu evlatlıktır;"), std::string::npos);
    EXPECT_NE(text.out.find("=== Türk Medeni Kanunu ===\nCinsiyeti belirlenemeyen mirasçının "
                            "(Deniz (P4)) payı Medeni Kanun'a göre cinsiyetine bağlı değildir; "
                            "tek taksim:\n\nTürk Medeni Kanunu'na göre yasal mirasçılar"),
              std::string::npos);
    EXPECT_EQ(text.out.find("--- erkek sayılırsa ---"), std::string::npos);
    // The Code's heirs named as the user knows them in a family of persons.
    EXPECT_NE(text.out.find("\n  Ali (P3): altsoy;"), std::string::npos) << text.out;
    EXPECT_EQ(text.out.find("children["), std::string::npos) << text.out;
}

// The pregnant widow's daughter dies after her father, before the division.
constexpr const char* daughterDiedLater = R"({"harzel": 2, "deceased": "P1",
  "divided": "2025-01-01",
  "persons": [{"id": "P1", "name": "Ahmet", "sex": "male", "died": "2024-03-10"},
              {"id": "P2", "name": "Ayşe", "sex": "female"},
              {"id": "P3", "name": "Zeynep", "sex": "female", "died": "2024-06-01"},
              {"id": "P4", "unborn": true}],
  "unions": [{"partners": ["P1", "P2"], "children": ["P3", "P4"]}]})";

TEST(UncertainHeir, AHeldFamilyWithALaterDeathShowsEachOutcomesSuccession) {
    const ProgramRun run = runCli({"--family", "-", "--law", "both", "--json"}, daughterDiedLater);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json result = Json::parse(run.out);
    const Json& hanafi = result["hanafi"];
    EXPECT_EQ(hanafi["denominator"], 720);
    EXPECT_EQ(hanafi["reserve"], 560);
    ASSERT_EQ(hanafi["successive"].size(), 3u);
    EXPECT_EQ(hanafi["successive"][1]["when"], "bornDaughter");
    EXPECT_EQ(hanafi["successive"][1]["successive"]["outcome"], "successive");
    EXPECT_NE(hanafi["laterDeathsNote"].get<std::string>().find("ondan da mirasçı olur"),
              std::string::npos);
    const Json& statutory = result["statutory"];
    EXPECT_EQ(statutory["outcome"], "postponed");
    ASSERT_EQ(statutory["outcomes"].size(), 3u);
    const Json& sister = statutory["outcomes"][0]["laterDeaths"];
    ASSERT_EQ(sister.size(), 1u);
    EXPECT_EQ(sister[0]["key"], "P3");
    EXPECT_EQ(sister[0]["passed"], "3/8");

    const ProgramRun text = runCli({"--family", "-", "--law", "hanafi"}, daughterDiedLater);
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_EQ(text.out.substr(0, text.out.find("\n\nÇocuk oğlan doğarsa")),
              "Şimdi verilenler:\n"
              "1  tane  Ayşe, karısı              160/720\n"
              "Bekletilen                         560/720");
    EXPECT_NE(text.out.find("--- kız doğarsa ---\n\n=== Münâsaha: sonradan ölenler ==="),
              std::string::npos);
    EXPECT_NE(text.out.find("\n- Paylaştırmadan önce ölen mirasçının payı her ihtimalde"),
              std::string::npos);
}

TEST(UncertainHeir, ABatchLineHoldsItsFamilyOrRefusesASecondHeirNotYetKnown) {
    std::string twoMarked = pregnantWidow;
    twoMarked.replace(twoMarked.find(R"("name": "Zeynep", "sex": "female")"),
                      std::string(R"("name": "Zeynep", "sex": "female")").size(),
                      R"("name": "Zeynep", "sex": "female", "missing": true)");
    // Each family on its own line, as a batch reads them.
    const std::string line = Json::parse(pregnantWidow).dump();
    const ProgramRun run =
        runCli({"--batch"}, R"({"family": )" + line + R"(, "law": "hanafi"})" + "\n" +
                                R"({"family": )" + Json::parse(twoMarked).dump() + "}\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::size_t end = run.out.find('\n');
    const Json held = Json::parse(run.out.substr(0, end));
    EXPECT_EQ(held["outcome"], "reserved");
    EXPECT_EQ(held["reserve"], 89);
    const Json refused = Json::parse(run.out.substr(end + 1));
    EXPECT_EQ(refused["outcome"], "error");
    EXPECT_EQ(refused["message"],
              "Bir ailede henüz bilinmeyen (ana rahmindeki, mefkûd ya da hünsâ) yalnız bir mirasçı "
              "hesaplanabilir; işaretli olanlar: Zeynep (P3), P4.");
}

} // namespace
} // namespace harzel::cli::test
