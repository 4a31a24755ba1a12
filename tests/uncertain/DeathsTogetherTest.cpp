// SPDX-License-Identifier: GPL-3.0-or-later
// Deaths in one event: Melahat and her daughter Burcu die together (TMK 29/2;
// the Hanafi texts on those who drowned or were buried together). Whatever
// their dates say, to the day or approximate, they do not inherit from each
// other unless the order is known; with it, Burcu's share of her mother's
// estate passes to her own heirs. And the marks read and written back.
#include "TreeJson.h"
#include "harzel/FamilyComparison.h"
#include "harzel/People.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace harzel::family {
namespace {

using Json = nlohmann::ordered_json;
using statute::test::treeValueOf;

// Each person by name: his Hanafi part and his legal share of the estate.
using Parts = std::map<std::string, std::pair<std::string, std::string>>;

struct TogetherCase {
    const char* name;
    const char* burcu; // Burcu's own keys
    const char* melahat;
    Parts parts;
};

void PrintTo(const TogetherCase& row, std::ostream* out) {
    *out << row.name;
}

// Burcu inherits nothing: Melahat's husband Sami a quarter, their son Sinan the rest.
const Parts apart = {{"Sami", {"1/4", "1/4"}}, {"Sinan", {"3/4", "3/4"}}};
// Burcu outlived her mother: Hanafi, Sinan 1/2 and Burcu 1/4, whose father
// Sami then excludes her brother; the Code, Burcu's 3/8 halved between her
// father and (for her dead mother) her brother (TMK 496).
const Parts burcuOutlived = {{"Sami", {"1/2", "7/16"}}, {"Sinan", {"1/2", "9/16"}}};

const TogetherCase togetherCases[] = {
    {"SameDayWithoutAnOrder", R"("died": "2023-02-06")", R"("died": "2023-02-06")", apart},
    {"OneEventTheDaughtersDateApproximate", R"("died": "~2023-02-07", "event": "E1")",
     R"("died": "2023-02-06", "event": "E1")", apart},
    {"OneEventTheDaughterFoundADayLater", R"("died": "2023-02-07", "event": "E1")",
     R"("died": "2023-02-06", "event": "E1")", apart},
    {"OneEventTheMotherKnownToHaveOutlivedHer", R"("died": "2023-02-06", "event": "E1")",
     R"("died": "2023-02-06", "event": "E1", "diedAfter": "P4")", apart},
    {"OneEventTheDaughterKnownToHaveOutlivedHer",
     R"("died": "2023-02-06", "event": "E1", "diedAfter": "P1")",
     R"("died": "2023-02-06", "event": "E1")", burcuOutlived},
    {"SameDayTheDaughterKnownToHaveOutlivedHer", R"("died": "2023-02-06", "diedAfter": "P1")",
     R"("died": "2023-02-06")", burcuOutlived},
};

std::string familyOf(const TogetherCase& c) {
    return std::string(R"({"harzel": 2, "deceased": "P1", "divided": "2024-01-01",
      "persons": [{"id": "P1", "name": "Melahat", "sex": "female", )") +
           c.melahat + R"(},
                  {"id": "P2", "name": "Sami", "sex": "male"},
                  {"id": "P3", "name": "Sinan", "sex": "male"},
                  {"id": "P4", "name": "Burcu", "sex": "female", )" +
           c.burcu + R"(}],
      "unions": [{"partners": ["P1", "P2"], "children": ["P3", "P4"]}]})";
}

class DeathsTogether : public testing::TestWithParam<TogetherCase> {};

TEST_P(DeathsTogether, InheritOnlyByAKnownOrder) {
    const std::string text = familyOf(GetParam());
    const statute::Refusable<statute::FamilyTree> tree =
        statute::readFamilyInput(treeValueOf(Json::parse(text)));
    ASSERT_TRUE(tree) << tree.refusal().message;
    const Refusable<FamilyComparison> both = compareFamily(*tree, std::nullopt);
    ASSERT_TRUE(both) << both.refusal().message;
    Parts parts;
    for (const ComparedPerson& person : both->persons) {
        parts[person.name] = {person.hanafi.text(), person.statutory.text()};
    }
    EXPECT_EQ(parts, GetParam().parts);
}

INSTANTIATE_TEST_SUITE_P(Melahat, DeathsTogether, testing::ValuesIn(togetherCases),
                         [](const testing::TestParamInfo<TogetherCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(DeathsTogether, TheMarksAndTheHeirsNotYetKnownReadBackAsWritten) {
    const Json written = Json::parse(R"({"harzel": 2, "deceased": "P1",
      "persons": [{"id": "P1", "sex": "female", "died": "2023-02-06", "event": "E1"},
                  {"id": "P2", "sex": "male", "missing": true},
                  {"id": "P3", "unborn": true},
                  {"id": "P4", "sex": "female", "died": "~2023-02-07", "event": "E1",
                   "diedAfter": "P1"}],
      "unions": [{"partners": ["P1", "P2"], "children": ["P3", "P4"]}]})");
    const statute::Refusable<statute::PeopleDocument> document =
        statute::readPeopleDocument(treeValueOf(written));
    ASSERT_TRUE(document) << document.refusal().message;
    const std::vector<statute::PersonRecord>& persons = document->people.persons;
    EXPECT_EQ(persons[0].event, "E1");
    EXPECT_TRUE(persons[1].missing);
    EXPECT_TRUE(persons[2].unborn);
    EXPECT_EQ(persons[3].diedAfter, "P1");
    const std::string text = statute::peopleDocumentJson(*document);
    const statute::Refusable<statute::PeopleDocument> again =
        statute::readPeopleDocument(treeValueOf(Json::parse(text)));
    ASSERT_TRUE(again) << again.refusal().message;
    EXPECT_EQ(*again, *document);
}

TEST(DeathsTogether, AnOrderTheFamilyDeniesIsRefused) {
    struct Row {
        const char* name;
        const char* persons;
        const char* message;
    };
    const Row rows[] = {
        {"NoSuchPerson", R"([{"id": "P1", "died": "2023-02-06", "diedAfter": "P9"}])",
         "P9 kişiler arasında yok"},
        {"TheOtherAlive",
         R"([{"id": "P1", "died": "2023-02-06", "diedAfter": "P2"}, {"id": "P2", "name": "Sami"}])",
         "Geçersiz giriş: P1: diedAfter Sami (P2), ama o ölmüş değil"},
        {"EachAfterTheOther",
         R"([{"id": "P1", "died": "2023-02-06", "diedAfter": "P2"},
             {"id": "P2", "died": "2023-02-06", "diedAfter": "P1"}])",
         "Geçersiz giriş: P1: diedAfter P2, o da onun ölümünden sonra ölmüş girilmiş"},
        {"TheDatesSayOtherwise",
         R"([{"id": "P1", "died": "2023-02-06", "diedAfter": "P2"},
             {"id": "P2", "died": "~2023-03"}])",
         "Geçersiz giriş: P1: diedAfter P2, ama ölüm tarihi ondan önce"},
        {"AnOrderOfOneAlive", R"([{"id": "P1", "event": "E1"}])",
         "Geçersiz giriş: persons[0].event yalnız ölmüş bir kişiye girilir"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Json written = Json::parse(
            std::string(R"({"harzel": 2, "deceased": "P1", "persons": )") + row.persons + "}");
        const statute::Refusable<statute::PeopleDocument> document =
            statute::readPeopleDocument(treeValueOf(written));
        ASSERT_TRUE(document.refused());
        EXPECT_EQ(document.refusal().message, row.message);
    }
}

} // namespace
} // namespace harzel::family
