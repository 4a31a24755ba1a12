// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/SchoolExplanation.h"

#include "harzel/HeirClasses.h"

namespace harzel {
namespace {

namespace source {
constexpr std::string_view zaydShafii =
    "Zeyd b. Sâbit'in yolu; Nevevî, Ravdatü't-Tâlibîn; el-Mevsû'atü'l-Fıkhiyye (Kuveyt), \"cedd\"";
constexpr std::string_view zaydMaliki =
    "Zeyd b. Sâbit'in yolu; Muvatta' ve şerhleri; el-Mevsû'atü'l-Fıkhiyye (Kuveyt), \"cedd\"";
constexpr std::string_view zaydHanbali =
    "Zeyd b. Sâbit'in yolu; İbn Kudâme, el-Muğnî; el-Mevsû'atü'l-Fıkhiyye (Kuveyt), \"cedd\"";
constexpr std::string_view akdariyya = "İmrânî, el-Beyân; İbn Kudâme, el-Muğnî, \"el-ekderiyye\"";
constexpr std::string_view mushtaraka =
    "Hz. Ömer'in himâriyye hükmü; Mâverdî, el-Hâvî; Nevevî, Ravdatü't-Tâlibîn";
constexpr std::string_view mushtarakaMaliki =
    "Hz. Ömer'in himâriyye hükmü; Mevâhibü'l-Celîl; Mâverdî, el-Hâvî";
constexpr std::string_view grandmotherBesideSon =
    "Zerkeşî, Şerhu Muhtasari'l-Hırakî; İbn Kudâme, el-Muğnî (tercih edilen rivâyet)";
constexpr std::string_view grandmothersShareShafii =
    "Nevevî, Ravdatü't-Tâlibîn (esah görüş); eş-Şerhu'l-Kebîr";
constexpr std::string_view grandmothersShareMaliki = "Mevâhibü'l-Celîl; eş-Şerhu'l-Kebîr";
constexpr std::string_view grandmotherNotHeir =
    "Muvatta', ninelerin mirası; Mevâhibü'l-Celîl; İbn Kudâme, el-Muğnî";
constexpr std::string_view treasuryShafii =
    "Nevevî, Ravdatü't-Tâlibîn (klasik görüş; Râfiî ve Nevevî'den sonra fetva redde göredir)";
constexpr std::string_view treasuryMaliki =
    "Mevâhibü'l-Celîl (klasik görüş; sonraki Mâlikîler redde göre fetva verir)";
} // namespace source

std::string_view ruleSentence(SchoolPoint point) {
    switch (point) {
    case SchoolPoint::grandfatherMukaseme:
        return "dede kardeşlerle bir erkek kardeş gibi paylaşır (mukâseme); bu ona üçte birden ve "
               "altıda birden az vermediği için mukâsemeyle alır.";
    case SchoolPoint::grandfatherThird:
        return "kardeşlerle paylaşmak (mukâseme) ona terikenin üçte birinden az verdiği için üçte "
               "biri (1/3) alır.";
    case SchoolPoint::grandfatherThirdOfRemainder:
        return "ashâb-ı ferâizden kalanın üçte biri, mukâseme ile terikenin altıda birinden çok "
               "olduğu için kalanın üçte birini (1/3) alır.";
    case SchoolPoint::grandfatherSixth:
        return "mukâseme de kalanın üçte biri de terikenin altıda birinden az olduğu için altıda "
               "biri (1/6) alır; kalan yetmezse avl yapılır ve kardeşlere bir şey kalmaz.";
    case SchoolPoint::siblingsBesideGrandfather:
        return "dede kardeşleri mahcûb etmez; dedenin payından kalanı erkeğe iki kadın payı "
               "verilerek paylaşırlar, bir şey kalmazsa pay almazlar.";
    case SchoolPoint::muadde:
        return "ana-baba bir ve baba bir kardeşler birlikte bulunduğu için muâdde yapılır: baba "
               "bir kardeşler mukâsemede dedeye karşı sayılır, sonra ana-baba bir kardeşler "
               "onların aldığını geri alır (erkek kardeş hepsini, tek kız kardeş terikenin "
               "yarısına, birden çoğu üçte ikisine kadar); artan baba bir kardeşlerindir.";
    case SchoolPoint::akdariyya:
        return "ekderiyye meselesidir: koca 1/2, ana 1/3, dede 1/6, kız kardeş 1/2 ile mesele "
               "9'a avl olur; dede ile kız kardeş 4/9'u birleştirip 2 : 1 paylaşır, mesele 27'ye "
               "tashîh edilir (koca 9, ana 6, dede 8, kız kardeş 4).";
    case SchoolPoint::mushtaraka:
        return "müşterake (himâriyye) meselesidir: ashâb-ı ferâiz terikeyi tükettiği için ana-baba "
               "bir kardeşlere asabe olarak bir şey kalmazdı; aynı anadan oldukları için anadan "
               "kardeşlerin üçte birine onlarla birlikte, kadın erkek eşit, kişi başına ortak "
               "olurlar.";
    case SchoolPoint::grandmotherBesideHerSon:
        return "babanın tarafındaki nine, oğlu hayattayken de mirasçıdır; nineler altıda biri "
               "(1/6) paylaşır.";
    case SchoolPoint::grandmothersShare:
        return "babanın tarafından yakın nine ananın tarafından uzak nineyi mahcûb etmez; mirasçı "
               "nineler altıda biri (1/6) paylaşır.";
    case SchoolPoint::grandmotherNotHeir:
        return "yalnız ananın anaları ile babanın anaları mirasçıdır, babanın babasının anası "
               "mirasçı değildir; mirasçı nineler altıda biri (1/6) paylaşır.";
    case SchoolPoint::treasury:
        return "(klasik görüş) asabe bulunmadığında ashâb-ı ferâizden artan redd edilmez, "
               "beytülmâle kalır; ashâb-ı ferâiz yalnız farz hisselerini alır.";
    }
    return "";
}

} // namespace

std::string_view schoolPointCode(SchoolPoint point) {
    switch (point) {
    case SchoolPoint::grandfatherMukaseme:
        return "grandfatherMukaseme";
    case SchoolPoint::grandfatherThird:
        return "grandfatherThird";
    case SchoolPoint::grandfatherThirdOfRemainder:
        return "grandfatherThirdOfRemainder";
    case SchoolPoint::grandfatherSixth:
        return "grandfatherSixth";
    case SchoolPoint::siblingsBesideGrandfather:
        return "siblingsBesideGrandfather";
    case SchoolPoint::muadde:
        return "muadde";
    case SchoolPoint::akdariyya:
        return "akdariyya";
    case SchoolPoint::mushtaraka:
        return "mushtaraka";
    case SchoolPoint::grandmotherBesideHerSon:
        return "grandmotherBesideHerSon";
    case SchoolPoint::grandmothersShare:
        return "grandmothersShare";
    case SchoolPoint::grandmotherNotHeir:
        return "grandmotherNotHeir";
    case SchoolPoint::treasury:
        return "treasury";
    }
    return "";
}

std::string_view schoolRuleSource(SchoolPoint point, School school) {
    switch (point) {
    case SchoolPoint::grandfatherMukaseme:
    case SchoolPoint::grandfatherThird:
    case SchoolPoint::grandfatherThirdOfRemainder:
    case SchoolPoint::grandfatherSixth:
    case SchoolPoint::siblingsBesideGrandfather:
    case SchoolPoint::muadde:
        return school == School::shafii   ? source::zaydShafii
               : school == School::maliki ? source::zaydMaliki
                                          : source::zaydHanbali;
    case SchoolPoint::akdariyya:
        return source::akdariyya;
    case SchoolPoint::mushtaraka:
        return school == School::maliki ? source::mushtarakaMaliki : source::mushtaraka;
    case SchoolPoint::grandmotherBesideHerSon:
        return source::grandmotherBesideSon;
    case SchoolPoint::grandmothersShare:
        return school == School::maliki ? source::grandmothersShareMaliki
                                        : source::grandmothersShareShafii;
    case SchoolPoint::grandmotherNotHeir:
        return source::grandmotherNotHeir;
    case SchoolPoint::treasury:
        return school == School::maliki ? source::treasuryMaliki : source::treasuryShafii;
    }
    return "";
}

void appendSchoolRuleText(std::string& out, SchoolPoint point, School school) {
    out += schoolCaption(school);
    out += " mezhebine göre ";
    out += ruleSentence(point);
}

const SchoolNote* schoolNoteOf(const ExplanationRecord& record, const SchoolDivision& division) {
    const int index = heirClassIndex(record.heirName);
    if (index < 0) {
        return nullptr; // a distant residuary class, which no school divides otherwise
    }
    return division.noteFor({.entryClasses = std::uint32_t{1} << index});
}

void appendSchoolExplanationText(std::string& out, const ExplanationRecord& record,
                                 const SchoolDivision& division) {
    const SchoolNote* note = schoolNoteOf(record, division);
    if (note == nullptr) {
        appendExplanationText(out, record);
        return;
    }
    out += record.caption;
    out += ": ";
    appendSchoolRuleText(out, note->point, division.choice.school);
    out += " (";
    out += schoolRuleSource(note->point, division.choice.school);
    out += ')';
}

std::string schoolExplanationText(const ExplanationRecord& record, const SchoolDivision& division) {
    std::string text;
    appendSchoolExplanationText(text, record, division);
    return text;
}

std::string treasuryNoteText(const SchoolDivision& division) {
    std::string text;
    if (division.treasuryShare == 0) {
        return text;
    }
    text += "Beytülmâl: ";
    appendSchoolRuleText(text, SchoolPoint::treasury, division.choice.school);
    text += " (";
    text += schoolRuleSource(SchoolPoint::treasury, division.choice.school);
    text += ')';
    return text;
}

} // namespace harzel
