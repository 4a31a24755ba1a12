// SPDX-License-Identifier: GPL-3.0-or-later
// The explanation of a division by another school: every line the school
// changes names the school's rule and its source; the others keep the Hanafi
// sentence.
#include "harzel/SchoolExplanation.h"

#include "HeirFixtures.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace harzel::testing {
namespace {

struct ExplainedCase {
    const char* name;
    SchoolChoice choice;
    Heirs heirs;
    std::vector<std::string> texts; // one per entered class, in the explanation's order
    std::string treasury;
};

TEST(SchoolExplanation, NamesTheSchoolsRuleAndSourceOnEveryLineItChanges) {
    const std::vector<ExplainedCase> cases = {
        {"Shafi'i grandfather takes a third of what the mother leaves",
         {School::shafii},
         {{"fathersFather", "1"}, {"mother", "1"}, {"fullBrothers", "3"}},
         {"Babasının babası: Şâfiî mezhebine göre ashâb-ı ferâizden kalanın üçte biri, mukâseme "
          "ile terikenin altıda birinden çok olduğu için kalanın üçte birini (1/3) alır. (Zeyd b. "
          "Sâbit'in yolu; Nevevî, Ravdatü't-Tâlibîn; el-Mevsû'atü'l-Fıkhiyye (Kuveyt), \"cedd\")",
          "Erkek kardeş: Şâfiî mezhebine göre dede kardeşleri mahcûb etmez; dedenin payından "
          "kalanı erkeğe iki kadın payı verilerek paylaşırlar, bir şey kalmazsa pay almazlar. "
          "(Zeyd b. Sâbit'in yolu; Nevevî, Ravdatü't-Tâlibîn; el-Mevsû'atü'l-Fıkhiyye (Kuveyt), "
          "\"cedd\")",
          "Anası: birden çok kardeşi (erkek kardeşi) bulunduğu için üçte bir yerine altıda bir "
          "(1/6) alır. (Nisâ "
          "4/11)"},
         ""},
        {"Hanbali grandmother beside her son",
         {School::hanbali},
         {{"father", "1"}, {"fathersMother", "1"}},
         {"Babası: çocuğu bulunmadığı için asabe olarak kalanı alır. (Nisâ 4/11)",
          "Babasının anası: Hanbelî mezhebine göre babanın tarafındaki nine, oğlu hayattayken de "
          "mirasçıdır; nineler altıda biri (1/6) paylaşır. (Zerkeşî, Şerhu Muhtasari'l-Hırakî; "
          "İbn Kudâme, el-Muğnî (tercih edilen rivâyet))"},
         ""},
        {"Maliki classical view: the treasury",
         {School::maliki, true},
         {{"daughters", "1"}},
         {"Kızı: Mâlikî mezhebine göre (klasik görüş) asabe bulunmadığında ashâb-ı ferâizden "
          "artan redd edilmez, beytülmâle kalır; ashâb-ı ferâiz yalnız farz hisselerini alır. "
          "(Mevâhibü'l-Celîl (klasik görüş; sonraki Mâlikîler redde göre fetva verir))"},
         "Beytülmâl: Mâlikî mezhebine göre (klasik görüş) asabe bulunmadığında ashâb-ı "
         "ferâizden artan redd edilmez, beytülmâle kalır; ashâb-ı ferâiz yalnız farz hisselerini "
         "alır. (Mevâhibü'l-Celîl (klasik görüş; sonraki Mâlikîler redde göre fetva verir))"},
    };
    for (const ExplainedCase& row : cases) {
        SCOPED_TRACE(row.name);
        CalculationState state;
        SchoolDivision division;
        ASSERT_FALSE(divideBySchool(state, entriesOf(row.heirs), {}, row.choice, division).refusal);
        const Explanation explanation = explain(state);
        std::vector<std::string> texts;
        for (const ExplanationRecord& record : explanation.records()) {
            texts.push_back(schoolExplanationText(record, division));
        }
        EXPECT_EQ(texts, row.texts);
        EXPECT_EQ(treasuryNoteText(division), row.treasury);
    }
}

} // namespace
} // namespace harzel::testing
