// SPDX-License-Identifier: GPL-3.0-or-later
// Everyone of the family in the comparison: each person named by name and
// place, and those who take nothing listed with why under each law.
#include "TreeJson.h"
#include "harzel/FamilyComparison.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace harzel::family {
namespace {

using statute::test::treeOf;

struct Said {
    std::string label;
    std::string hanafiReason;
    std::string statutoryBasis;
};

std::vector<Said> saidOf(const std::vector<ComparedPerson>& persons) {
    std::vector<Said> said;
    for (const ComparedPerson& person : persons) {
        said.push_back({person.label, person.hanafiReason, person.statutoryBasis});
    }
    return said;
}

void PrintTo(const Said& said, std::ostream* out) {
    *out << said.label << " | " << said.hanafiReason << " | " << said.statutoryBasis;
}

bool operator==(const Said& a, const Said& b) {
    return a.label == b.label && a.hanafiReason == b.hanafiReason &&
           a.statutoryBasis == b.statutoryBasis;
}

// A wife, a son, an unworthy daughter, a disinherited son, a son dead before
// him with two children, the mother and a full brother.
constexpr const char* family = R"({"sex": "male", "deathDate": "2023-03-14",
    "spouse": {"alive": true, "name": "Zeynep", "sex": "female"},
    "children": [{"alive": true, "name": "Ali", "sex": "male"},
                 {"alive": true, "name": "Ayşe", "sex": "female", "status": "unworthy"},
                 {"alive": true, "name": "Mehmet", "sex": "male", "status": "disinherited"},
                 {"alive": false, "name": "Veli", "sex": "male", "children": [
                     {"alive": true, "name": "Can", "sex": "male"},
                     {"alive": true, "name": "Nur", "sex": "female"}]}],
    "mother": {"alive": true, "name": "Hatice", "sex": "female"},
    "siblings": [{"alive": true, "name": "Hasan", "sex": "male"}]})";

TEST(TakingNothing, EveryoneIsShownWithWhyUnderEachLaw) {
    const auto comparison = compareFamily(treeOf(family), std::nullopt);
    ASSERT_TRUE(comparison) << comparison.refusal().message;
    std::vector<std::string> takers;
    for (const ComparedPerson& person : comparison->persons) {
        takers.push_back(person.label);
    }
    EXPECT_EQ(takers, (std::vector<std::string>{"Zeynep, karısı", "Ali, oğlu", "Can, torunu",
                                                "Nur, torunu", "Mehmet, oğlu", "Hatice, annesi"}));
    // The mother takes under Hanafi law alone: her 0 by the Code has its article.
    // The disinherited son is counted by Hanafi law alone.
    EXPECT_EQ(comparison->persons[4].statutoryBasis,
              "mirasçılıktan çıkarıldığından ölmüş sayılır (TMK 510)");
    const ComparedPerson& mother = comparison->persons[5];
    EXPECT_EQ(mother.statutoryBasis, "1. zümre (altsoy) bulunduğundan mirasçı olmaz (TMK 496)");
    EXPECT_EQ(saidOf(comparison->takingNothing),
              (std::vector<Said>{
                  {"Ayşe, kızı", "Mirastan yoksun: \"Katil mirasçı olamaz\" (Tirmizî, Ferâiz 17).",
                   "mirastan yoksun olduğundan ölmüş sayılır (TMK 578)"},
                  {"Veli, oğlu", "Mûristen önce öldü; vâris, mûrisin ölümünde sağ olmalıdır.",
                   "mirasın açıldığı anda sağ değildi (TMK 580/1)"},
                  {"Hasan, erkek kardeşi",
                   "Erkek kardeş: oğlu bulunduğu için mahcûbdur; mirastan pay almaz.",
                   "1. zümre (altsoy) bulunduğundan mirasçı olmaz (TMK 496)"}}));
}

} // namespace
} // namespace harzel::family
