// SPDX-License-Identifier: GPL-3.0-or-later
// A family of persons under an earlier law: the questions of the law of
// each death kept with the person whose estate they concern, a child born
// out of wedlock on his union, and every death divided by its own date.
#include "TreeJson.h"
#include "harzel/People.h"
#include "harzel/StatutoryTransmission.h"

#include <gtest/gtest.h>
#include <string>

namespace harzel::statute {
namespace {

using Json = nlohmann::ordered_json;
using test::treeValueOf;

// Ahmet died in 1960; his widow chose the usufruct; Can, his son born out
// of wedlock and recognised, died in 2015 under the TMK. A union holds
// partners no longer together at the death with a date of its end.
Json oldFamily() {
    return Json::parse(R"({"harzel": 2, "deceased": "P1", "divided": "2025-06-01",
      "persons": [{"id": "P1", "name": "Ahmet", "sex": "male", "died": "1960-05-01",
                   "spouseChoice": "usufruct", "art442": false},
                  {"id": "P2", "name": "Ayşe", "sex": "female"},
                  {"id": "P3", "name": "Mehmet", "sex": "male"},
                  {"id": "P4", "name": "Can", "sex": "male", "died": "2015-01-01"},
                  {"id": "P9", "name": "Zeynep", "sex": "female"}],
      "unions": [{"partners": ["P1", "P2"], "children": ["P3"]},
                 {"partners": ["P1", "P9"], "divorced": "1950-01-01",
                  "children": [{"id": "P4", "outOfWedlock": true, "paternity": "recognition"}]}]})");
}

TEST(PeoplePeriods, TheQuestionsOfAnEarlierLawReadBackAsWritten) {
    const Refusable<PeopleDocument> document = readPeopleDocument(treeValueOf(oldFamily()));
    ASSERT_FALSE(document.refused()) << document.refusal().message;
    EXPECT_EQ(document->people.persons[0].spouseChoice, SpouseChoice::usufruct);
    EXPECT_EQ(document->people.persons[0].art442, std::optional<bool>(false));
    EXPECT_EQ(document->people.unions[1].children[0].paternity, Paternity::recognition);
    const std::string written = peopleDocumentJson(*document);
    const Refusable<PeopleDocument> again = readPeopleDocument(treeValueOf(Json::parse(written)));
    ASSERT_FALSE(again.refused()) << again.refusal().message;
    EXPECT_EQ(*again, *document);
}

TEST(PeoplePeriods, EachDeathOfThePersonsByTheLawOfItsDate) {
    const Refusable<FamilyTree> tree = readFamilyInput(treeValueOf(oldFamily()));
    ASSERT_FALSE(tree.refused()) << tree.refusal().message;
    const Refusable<StatutoryDivision> first = divideByStatute(*tree);
    ASSERT_TRUE(first) << first.refusal().message;
    EXPECT_EQ(first->period, Period::mk743Original);
    const Refusable<Transmission> chain = transmitLaterDeaths(*tree, *first);
    ASSERT_TRUE(chain) << chain.refusal().message;
    // 1960: the widow the usufruct of half; Mehmet 2/3, Can half his part
    // (1/3). 2015: Can's third to his mother and, on his father's side, to
    // Mehmet, each with half of the usufruct's burden on it.
    std::string lines;
    for (const StatutoryHeir& heir : chain->result.heirs) {
        lines += heir.key + " " + heir.share.text() + " " + heir.usufruct.text() + " " +
                 heir.burden.text() + "; ";
    }
    EXPECT_EQ(lines, "P2 0 1/2 0; P3 5/6 0 5/12; P9 1/6 0 1/12; ");
    EXPECT_EQ(chain->estates.at(0).own.period, Period::tmk2007);
}

// A tree of the first format is read into persons on its way to the
// division: what the law of the date asks of the deceased and of a child
// born out of wedlock must come through as the tree said it.
TEST(PeoplePeriods, ATreeReadIntoPersonsKeepsTheQuestionsOfItsLaw) {
    const char* trees[] = {
        R"({"deathDate": "1920-01-01", "property": "miri", "children": [{"alive": true}]})",
        R"({"deathDate": "1960-05-01", "spouseChoice": "usufruct", "spouse": true,
            "children": [{"alive": true}]})",
        R"({"deathDate": "1980-01-01", "art442": true})",
        R"({"deathDate": "1980-01-01", "sex": "male", "children": [{"name": "Can",
            "alive": true, "outOfWedlock": true, "paternity": "recognition"}]})",
    };
    for (const char* text : trees) {
        SCOPED_TRACE(text);
        const Refusable<FamilyTree> read = readFamilyTree(treeValueOf(Json::parse(text)));
        const Refusable<FamilyTree> input = readFamilyInput(treeValueOf(Json::parse(text)));
        ASSERT_FALSE(read.refused()) << read.refusal().message;
        ASSERT_FALSE(input.refused()) << input.refusal().message;
        EXPECT_EQ(input->property, read->property);
        EXPECT_EQ(input->spouseChoice, read->spouseChoice);
        EXPECT_EQ(input->art442, read->art442);
        ASSERT_EQ(input->children.size(), read->children.size());
        for (std::size_t c = 0; c < read->children.size(); ++c) {
            EXPECT_EQ(input->children[c].outOfWedlock, read->children[c].outOfWedlock);
            EXPECT_EQ(input->children[c].paternity, read->children[c].paternity);
        }
        const Refusable<StatutoryDivision> byInput = divideByStatute(*input);
        const Refusable<StatutoryDivision> byRead = divideByStatute(*read);
        ASSERT_EQ(byInput.refused(), byRead.refused());
        if (byRead.refused()) {
            EXPECT_EQ(byInput.refusal().message, byRead.refusal().message);
        } else {
            EXPECT_EQ(byInput->period, byRead->period);
        }
    }
}

} // namespace
} // namespace harzel::statute
