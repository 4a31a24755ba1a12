// SPDX-License-Identifier: GPL-3.0-or-later
// harzel-cli --family with a family entered as persons and unions: Ahmet
// dies, then his son Ali before the division; Ali's own heirs come from the
// same persons. Both laws' figures per person, with the document's estate,
// run as the real program.
#include "ProgramRun.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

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
         "estates":[{"from":"P1","hanafi":"1/8","civil":"1/4",
                     "hanafiAmount":"48000.00","civilAmount":"96000.00"},
                    {"from":"P4","hanafi":"7/96","civil":"0",
                     "hanafiAmount":"28000.00","civilAmount":"0.00"}]},
        {"id":"P3","name":"Mehmet","hanafi":"7/16","civil":"3/8","difference":"1/16",
         "hanafiAmount":"168000.00","civilAmount":"144000.00","diedBeforeDivision":false,
         "estates":[{"from":"P1","hanafi":"7/16","civil":"3/8",
                     "hanafiAmount":"168000.00","civilAmount":"144000.00"}]},
        {"id":"P5","name":"Zehra","hanafi":"7/128","civil":"3/32","difference":"-5/128",
         "hanafiAmount":"21000.00","civilAmount":"36000.00","diedBeforeDivision":false,
         "estates":[{"from":"P4","hanafi":"7/128","civil":"3/32",
                     "hanafiAmount":"21000.00","civilAmount":"36000.00"}]},
        {"id":"P6","name":"Can","hanafi":"119/384","civil":"9/32","difference":"11/384",
         "hanafiAmount":"119000.00","civilAmount":"108000.00","diedBeforeDivision":false,
         "estates":[{"from":"P4","hanafi":"119/384","civil":"9/32",
                     "hanafiAmount":"119000.00","civilAmount":"108000.00"}]},
        {"id":"P4","name":"Ali","hanafi":"0","civil":"0","difference":"0",
         "hanafiAmount":"0.00","civilAmount":"0.00","diedBeforeDivision":true,
         "estates":[{"from":"P1","hanafi":"7/16","civil":"3/8",
                     "hanafiAmount":"168000.00","civilAmount":"144000.00"}]}])"));

    const ProgramRun text = runCli({"--family", "-", "--law", "both"}, ahmetsFamily);
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_NE(text.out.find("Karşılaştırma (Hanefî / Medeni Kanun / fark):\n"
                            "  Ayşe (P2): 19/96 / 1/4 / -5/96 (76000.00 / 96000.00)\n"
                            "    Ahmet (P1) mirasından: 1/8 / 1/4 (48000.00 / 96000.00)\n"
                            "    Ali (P4) mirasından: 7/96 / 0 (28000.00 / 0.00)\n"),
              std::string::npos)
        << text.out;
    EXPECT_NE(
        text.out.find("  Ali (P4): 0 / 0 / 0 (0.00 / 0.00); paylaşmadan önce öldü, aldığı kendi "
                      "mirasçılarına geçti\n"
                      "    Ahmet (P1) mirasından: 7/16 / 3/8 (168000.00 / 144000.00)\n"),
        std::string::npos)
        << text.out;

    std::string line = ahmetsFamily;
    std::replace(line.begin(), line.end(), '\n', ' ');
    const ProgramRun batch = runCli(
        {"--batch"}, R"({"family": )" + line + R"(, "law": "both", "estate": "384000"})" + "\n");
    ASSERT_EQ(batch.exitCode, 0) << batch.err;
    EXPECT_EQ(Json::parse(batch.out)["persons"], Json::parse(run.out)["persons"]);
}

// Each law alone gives the same rows with its own fields only: the other
// law's figures and the difference are absent, not zero, and a person's
// estates are those that give him something under that law.
struct LawRowsCase {
    const char* law;
    const char* persons; // the rows of Ahmet's family, estate 384,000
};

const LawRowsCase lawRowsCases[] = {
    {"medeni", R"([
        {"id":"P2","name":"Ayşe","civil":"1/4","civilAmount":"96000.00","diedBeforeDivision":false,
         "estates":[{"from":"P1","civil":"1/4","civilAmount":"96000.00"}]},
        {"id":"P3","name":"Mehmet","civil":"3/8","civilAmount":"144000.00","diedBeforeDivision":false,
         "estates":[{"from":"P1","civil":"3/8","civilAmount":"144000.00"}]},
        {"id":"P5","name":"Zehra","civil":"3/32","civilAmount":"36000.00","diedBeforeDivision":false,
         "estates":[{"from":"P4","civil":"3/32","civilAmount":"36000.00"}]},
        {"id":"P6","name":"Can","civil":"9/32","civilAmount":"108000.00","diedBeforeDivision":false,
         "estates":[{"from":"P4","civil":"9/32","civilAmount":"108000.00"}]},
        {"id":"P4","name":"Ali","civil":"0","civilAmount":"0.00","diedBeforeDivision":true,
         "estates":[{"from":"P1","civil":"3/8","civilAmount":"144000.00"}]}])"},
    {"hanafi", R"([
        {"id":"P2","name":"Ayşe","hanafi":"19/96","hanafiAmount":"76000.00","diedBeforeDivision":false,
         "estates":[{"from":"P1","hanafi":"1/8","hanafiAmount":"48000.00"},
                    {"from":"P4","hanafi":"7/96","hanafiAmount":"28000.00"}]},
        {"id":"P3","name":"Mehmet","hanafi":"7/16","hanafiAmount":"168000.00","diedBeforeDivision":false,
         "estates":[{"from":"P1","hanafi":"7/16","hanafiAmount":"168000.00"}]},
        {"id":"P5","name":"Zehra","hanafi":"7/128","hanafiAmount":"21000.00","diedBeforeDivision":false,
         "estates":[{"from":"P4","hanafi":"7/128","hanafiAmount":"21000.00"}]},
        {"id":"P6","name":"Can","hanafi":"119/384","hanafiAmount":"119000.00","diedBeforeDivision":false,
         "estates":[{"from":"P4","hanafi":"119/384","hanafiAmount":"119000.00"}]},
        {"id":"P4","name":"Ali","hanafi":"0","hanafiAmount":"0.00","diedBeforeDivision":true,
         "estates":[{"from":"P1","hanafi":"7/16","hanafiAmount":"168000.00"}]}])"},
};

TEST(FamilyPersons, GivesTheSameRowsUnderEachLawAlone) {
    for (const LawRowsCase& row : lawRowsCases) {
        SCOPED_TRACE(row.law);
        const ProgramRun run = runCli({"--family", "-", "--law", row.law, "--json"}, ahmetsFamily);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(Json::parse(run.out)["persons"], Json::parse(row.persons));

        std::string line = ahmetsFamily;
        std::replace(line.begin(), line.end(), '\n', ' ');
        const ProgramRun batch =
            runCli({"--batch"}, R"({"family": )" + line + R"(, "law": ")" + row.law +
                                    R"(", "estate": "384000"})" + "\n");
        ASSERT_EQ(batch.exitCode, 0) << batch.err;
        EXPECT_EQ(Json::parse(batch.out)["persons"], Json::parse(row.persons));
    }
    const ProgramRun medeni = runCli({"--family", "-", "--law", "medeni"}, ahmetsFamily);
    EXPECT_NE(medeni.out.find("Kişiler (Medeni Kanun):\n"
                              "  Ayşe (P2): 1/4 (96000.00)\n"
                              "    Ahmet (P1) mirasından: 1/4 (96000.00)\n"),
              std::string::npos)
        << medeni.out;
    const ProgramRun hanafi = runCli({"--family", "-", "--law", "hanafi"}, ahmetsFamily);
    EXPECT_NE(hanafi.out.find("Kişiler (Hanefî):\n"
                              "  Ayşe (P2): 19/96 (76000.00)\n"
                              "    Ahmet (P1) mirasından: 1/8 (48000.00)\n"
                              "    Ali (P4) mirasından: 7/96 (28000.00)\n"),
              std::string::npos)
        << hanafi.out;
}

// The family above changed by one edit of its document.
std::string edited(const std::function<void(Json&)>& edit) {
    Json document = Json::parse(ahmetsFamily);
    edit(document);
    return document.dump();
}

// Each person named as the user knows him: in a family of persons by his
// name and id, which he typed; in a tree by the places he wrote. The same
// family in both formats, divided by the Code without an estate.
struct LabelCase {
    const char* format;
    std::string input;
    std::vector<std::string> lines;
    // The Hanafi table of the successive deaths, which names its persons
    // beside its own labels in either format: each row by his name and key.
    std::vector<std::string> tableLines;
};

TEST(FamilyPersons, NamesEachPersonAsTheUserKnowsHim) {
    const LabelCase cases[] = {
        {"persons",
         edited([](Json& d) { d.erase("estate"); }),
         {"  Ayşe (P2): sağ kalan eş; yasal pay 1/4, saklı pay 1/4\n",
          "  Zehra (P5): sağ kalan eş; yasal pay 3/32, saklı pay 3/64\n",
          "--- Sonradan ölen Ali (P4) (2024-09-01): terekedeki payı 3/8, kendi mirasçılarına "
          "geçer (TMK 580/2) ---\n",
          "  Can (P6): altsoy; yasal pay 3/4, saklı pay 3/8\n", "  Ayşe (P2): 1/4\n",
          "  Can (P6): 9/32\n    Ali (P4) mirasından: 9/32\n",
          "  Ali (P4): 0; paylaşmadan önce öldü"},
         {"M1 oğlu 1/2 — Mehmet (P3)         7   0  168\n", "M1 oğlu 2/2 † — Ali (P4)          7\n",
          "M1 oğlunun oğlu 1/1 — Can (P6)    0  17  119\n",
          "M2 karısı 1/1 — Zehra (P5)            3   21\n",
          "M1 karısı 1/1 — Ayşe (P2)        76  19/96\n"}},
        {"tree",
         R"({"sex": "male", "deathDate": "2024-03-10", "spouse": {"id": "P2", "name": "Ayşe"},
             "children": [{"id": "P3", "name": "Mehmet", "alive": true, "sex": "male"},
                          {"id": "P4", "name": "Ali", "alive": true, "sex": "male",
                           "laterDeath": {"deathDate": "2024-09-01",
                                          "spouse": {"id": "P5", "name": "Zehra"},
                                          "children": [{"id": "P6", "name": "Can",
                                                        "alive": true, "sex": "male"}],
                                          "mother": {"id": "P2", "alive": true}}}]})",
         {"  Ayşe (spouse): sağ kalan eş; yasal pay 1/4, saklı pay 1/4\n",
          "  Zehra (children[1].laterDeath.spouse): sağ kalan eş; yasal pay 3/32, saklı pay "
          "3/64\n",
          "--- Sonradan ölen Ali (children[1]) (2024-09-01): terekedeki payı 3/8, kendi "
          "mirasçılarına geçer (TMK 580/2) ---\n",
          "  Can (children[1].laterDeath.children[0]): altsoy; yasal pay 3/4, saklı pay 3/8\n",
          "  Ayşe (P2): 1/4\n", "  Can (P6): 9/32\n    Ali (P4) mirasından: 9/32\n",
          "  Ali (P4): 0; paylaşmadan önce öldü"},
         // Can is no grandson of the first tree, which does not list him.
         {"M1 oğlu 1/2 — Mehmet (P3)     7      168\n", "M1 oğlu 2/2 † — Ali (P4)      7\n",
          "M2 oğlu 1/1 — Can (P6)           17  119\n",
          "M2 karısı 1/1 — Zehra (P5)        3   21\n",
          "M1 karısı 1/1 — Ayşe (P2)    76  19/96\n"}},
    };
    for (const LabelCase& row : cases) {
        SCOPED_TRACE(row.format);
        const ProgramRun run = runCli({"--family", "-", "--law", "medeni"}, row.input);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        for (const std::string& line : row.lines) {
            EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
        }
        const ProgramRun hanafi = runCli({"--family", "-", "--law", "hanafi"}, row.input);
        ASSERT_EQ(hanafi.exitCode, 0) << hanafi.err;
        for (const std::string& line : row.tableLines) {
            EXPECT_NE(hanafi.out.find(line), std::string::npos) << line << "\n" << hanafi.out;
        }
    }
    // A family of persons shows none of the paths of the tree derived from it.
    for (const char* law : {"both", "hanafi", "medeni"}) {
        const ProgramRun run = runCli({"--family", "-", "--law", law, "--explain"}, ahmetsFamily);
        ASSERT_EQ(run.exitCode, 0) << law << run.err;
        for (const char* path : {"children", "spouse", "laterDeath", "["}) {
            EXPECT_EQ(run.out.find(path), std::string::npos) << law << ": " << path << "\n"
                                                             << run.out;
        }
    }
}

// A family of persons refused names its persons by name and id, under the
// law that refuses it, never by the derived tree's paths.
struct PersonsRefusalCase {
    const char* name;
    const char* law;
    std::function<void(Json&)> edit;
    const char* message;
};

TEST(FamilyPersons, RefusesNamingThePersons) {
    const PersonsRefusalCase cases[] = {
        {"LaterDeceasedsSonWithoutSex", "both", [](Json& d) { d["persons"][5].erase("sex"); },
         "Can (P6) için cinsiyet (erkek/kadın) girilmelidir."},
        {"SonWithoutSex", "hanafi", [](Json& d) { d["persons"][2].erase("sex"); },
         "Mehmet (P3) için cinsiyet (erkek/kadın) girilmelidir."},
        {"LaterDeceasedsHusbandUnderTheCode", "medeni",
         [](Json& d) { d["persons"][4]["sex"] = "male"; },
         "Zehra (P5) bu yerde bu cinsiyette olamaz."},
        {"LaterDeceasedsHusbandUnderHanafiLaw", "hanafi",
         [](Json& d) { d["persons"][4]["sex"] = "male"; },
         "Zehra (P5) bu yerde bu cinsiyette olamaz."},
        {"AdoptedSonOnLandBefore1926", "medeni",
         [](Json& d) {
             d["persons"][0]["died"] = "1920-03-10";
             d["persons"][0]["property"] = "miri";
             d["persons"][3]["died"] = "1920-09-01";
             d["divided"] = "1921-01-01";
             d["unions"][0]["children"][1] = Json::parse(R"({"id": "P4", "adopted": true})");
         },
         "Ali (P4) evlatlıktır: 4.10.1926'dan önceki arazi intikalinde evlatlık bu programda "
         "hesaplanmaz."},
        {"UnworthyWidowOnLandBefore1926", "medeni",
         [](Json& d) {
             d["persons"][0]["died"] = "1920-03-10";
             d["persons"][0]["property"] = "miri";
             d["persons"][3]["died"] = "1920-09-01";
             d["divided"] = "1921-01-01";
             d["persons"][1]["unworthyOf"] = Json::array({"P1"});
         },
         "Ayşe (P2): 4.10.1926'dan önceki mîrî arazide mirastan yoksunluk ve mirasçılıktan "
         "çıkarma bu programda hesaplanmaz (mîrî arazi vasiyet edilemezdi)."},
    };
    for (const PersonsRefusalCase& row : cases) {
        SCOPED_TRACE(row.name);
        const std::string input = edited(row.edit);
        const ProgramRun run = runCli({"--family", "-", "--law", row.law}, input);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, std::string(row.message) + "\n");
        const ProgramRun json = runCli({"--family", "-", "--law", row.law, "--json"}, input);
        EXPECT_EQ(Json::parse(json.out)["message"], row.message) << json.out;
    }
}

// "1234.56" in kuruş.
std::int64_t kurus(const Json& amount) {
    std::string text = amount.get<std::string>();
    text.erase(text.find('.'), 1);
    return std::stoll(text);
}

// Whatever the estate, each estate's parts in money, the State's or no
// heir's part and the kuruş left by cutting add up to what it divides, by
// each law; and a later deceased's estate is what his parts came to.
TEST(FamilyPersons, EachEstatesAmountsAddUpToIt) {
    const char* families[] = {
        ahmetsFamily.c_str(),
        // Ali leaves no one but his mother and brother; Deniz's three
        // children cut a kuruş three ways.
        R"({"harzel": 2, "deceased": "P1", "divided": "2025-06-01",
            "persons": [{"id": "P1", "name": "Ahmet", "sex": "male", "died": "2024-03-10"},
                        {"id": "P2", "name": "Ayşe", "sex": "female"},
                        {"id": "P3", "name": "Mehmet", "sex": "male"},
                        {"id": "P4", "name": "Ali", "sex": "male", "died": "2024-09-01"},
                        {"id": "P7", "name": "Deniz", "sex": "female", "died": "2024-10-01"},
                        {"id": "P8", "sex": "male"}, {"id": "P9", "sex": "female"},
                        {"id": "P10", "sex": "female"}],
            "unions": [{"partners": ["P1", "P2"], "children": ["P3", "P4", "P7"]},
                       {"partners": ["P7"], "children": ["P8", "P9", "P10"]}]})",
    };
    for (const char* family : families) {
        for (const char* estate : {"384000", "1000.01", "77.77"}) {
            for (const char* law : {"medeni", "hanafi", "both"}) {
                SCOPED_TRACE(std::string(law) + " " + estate + " " + family);
                const ProgramRun run =
                    runCli({"--family", "-", "--law", law, "--estate", estate, "--json"}, family);
                ASSERT_EQ(run.exitCode, 0) << run.err;
                const Json result = Json::parse(run.out);
                for (const auto& [side, amountKey] :
                     {std::pair{"hanafi", "hanafiAmount"}, {"civil", "civilAmount"}}) {
                    const bool asked =
                        std::string(law) == "both" ||
                        (std::string(law) == "hanafi") == (side == std::string("hanafi"));
                    for (const Json& row : result["persons"]) {
                        EXPECT_EQ(row.contains(side), asked) << row;
                        EXPECT_EQ(row.contains(amountKey), asked) << row;
                    }
                    if (!asked) {
                        continue;
                    }
                    std::map<std::string, std::int64_t> given; // by estate
                    std::map<std::string, std::int64_t> held;  // by person, before his death
                    for (const Json& row : result["persons"]) {
                        for (const Json& part : row["estates"]) {
                            given[part["from"]] += kurus(part[amountKey]);
                            held[row["id"]] += kurus(part[amountKey]);
                        }
                    }
                    ASSERT_EQ(result["estateAmounts"].size(), given.size() + 0u);
                    for (const Json& money : result["estateAmounts"]) {
                        const std::string from = money["from"];
                        ASSERT_TRUE(money.contains(side)) << money;
                        const Json& m = money[side];
                        EXPECT_EQ(given[from] + kurus(m["others"]) + kurus(m["remainder"]),
                                  kurus(m["divided"]))
                            << from;
                        EXPECT_LT(kurus(m["remainder"]), 10) << from;
                        if (from == "P1") {
                            EXPECT_EQ(kurus(m["divided"]),
                                      kurus(Json(std::string(estate).find('.') == std::string::npos
                                                     ? std::string(estate) + ".00"
                                                     : std::string(estate))));
                        } else {
                            EXPECT_EQ(kurus(m["divided"]), held[from]) << from;
                        }
                    }
                }
            }
        }
    }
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
    EXPECT_EQ(result["notes"].back(), "Bekir, erkek kardeşi Medeni Kanun'a göre terekeden pay "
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
