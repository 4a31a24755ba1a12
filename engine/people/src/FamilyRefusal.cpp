// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/FamilyRefusal.h"

#include <array>

namespace harzel::statute {
namespace {

struct FaultText {
    FamilyFault fault;
    std::string_view code;
    // "%s" marks where the subject goes.
    std::string_view message;
};

constexpr std::array<FaultText, 38> faultTexts = {{
    {FamilyFault::badInput, "BAD_INPUT", "Geçersiz giriş: %s"},
    {FamilyFault::unknownField, "UNKNOWN_FIELD", "'%s' tanınmayan bir alan"},
    {FamilyFault::badDate, "BAD_DATE", "%s"},
    {FamilyFault::before2002, "BEFORE_2002",
     "1.1.2002'den önceki ölümlere 743 sayılı eski Medeni Kanun uygulanır; bu program onu "
     "hesaplamaz"},
    {FamilyFault::twoSpouses, "TWO_SPOUSES",
     "Medeni Kanun sağ kalan tek eş tanır: önceki evlilik sürerken yapılan evlilik batıldır ve "
     "butlanını her ilgili isteyebilir (TMK 145/1, 147); sağ kalan birden fazla eşle Medeni "
     "Kanuna göre paylaştırma yapılamaz"},
    {FamilyFault::alive, "ALIVE", "%s: Her kişinin ölüm anında sağ olup olmadığı girilmelidir"},
    {FamilyFault::adoptive, "ADOPTIVE",
     "%s: Evlat edinen ve hısımları evlatlığa mirasçı olamaz (TMK 500); kan bağıyla "
     "ana-babayı girin"},
    {FamilyFault::renounced, "RENOUNCED",
     "%s: Mirasın reddi bu programda hesaplanmaz (TMK 605-612)"},
    {FamilyFault::statusDead, "STATUS_DEAD",
     "%s: Mirastan yoksunluk ve mirasçılıktan çıkarma yalnız ölüm anında sağ olan kişi için "
     "girilir"},
    {FamilyFault::ownAncestor, "OWN_ANCESTOR", "%s kendi altsoyu olarak girilmiş"},
    {FamilyFault::conflict, "CONFLICT", "%s iki yerde farklı bilgilerle girilmiş"},
    {FamilyFault::duplicate, "DUPLICATE", "%s aynı kişinin çocukları arasında iki kez girilmiş"},
    {FamilyFault::tooLarge, "OVERFLOW",
     "Paylar bu programın tam olarak tutabileceği sayıları aşıyor"},
    {FamilyFault::sexMissing, "SEX_MISSING", "%s için cinsiyet (erkek/kadın) girilmelidir"},
    {FamilyFault::sexConflict, "SEX_CONFLICT", "%s bu yerde bu cinsiyette olamaz"},
    {FamilyFault::notHeir, "NOT_HEIR", "%s ilk terekede mirasçı değil"},
    {FamilyFault::idTwice, "ID_TWICE", "Aynı kimlik iki ayrı kişiye verilmiş: %s"},
    {FamilyFault::unknownPerson, "UNKNOWN_PERSON", "%s kişiler arasında yok"},
    {FamilyFault::partnerTwice, "PARTNER_TWICE", "%s bir evlilikte iki kez eş olarak girilmiş"},
    {FamilyFault::ownChild, "OWN_CHILD", "%s kendi evliliğinin çocuğu olarak girilmiş"},
    {FamilyFault::twoParents, "TWO_PARENTS", "%s iki ayrı ana-babanın öz çocuğu olarak girilmiş"},
    {FamilyFault::twoHusbands, "TWO_HUSBANDS",
     "%s: Bir kadının sağ iki eşi olamaz; önceki evlilik sürerken yapılan evlilik batıldır "
     "(TMK 130, 145/1)"},
    {FamilyFault::uncertainDate, "UNCERTAIN_DATE", "%s"},
    {FamilyFault::propertyKind, "PROPERTY_KIND",
     "Ölüm 4.10.1926'dan önce: taşınmazın eski (1926 öncesi) tapu kaydında arazi (mîrî), vakıf "
     "(mevkufe) ya da emlâk/mülk olarak yazılı olduğu girilmelidir (\"property\": \"miri\", "
     "\"mevkufe\", \"mulk\" ya da bilinmiyorsa \"unknown\"); kayıt örneği Tapu Müdürlüğünden "
     "ya da TKGM Arşivinden istenebilir"},
    {FamilyFault::mulkByHanafi, "MULK_HANAFI",
     "Ölüm 4.10.1926'dan önce ve mülk: miras o zamanın hukukuyla, Hanafi feraizine göre "
     "bölünür; Hanafi bölümünü isteyin"},
    {FamilyFault::spouseChoice, "SPOUSE_CHOICE",
     "Sağ kalan eş (ölüm 23.11.1990'dan önce): mirasın 1/2'sinde intifa hakkını mı, 1/4'ünde "
     "mülkiyeti mi seçti? (\"spouseChoice\": \"usufruct\" ya da \"ownership\"; eski veraset "
     "ilamında yazar, seçim yapılmamışsa mahkeme belirler; 743 m. 444)"},
    {FamilyFault::sexRequired, "SEX_REQUIRED",
     "Evlilik dışı çocuk girildiğinden mirasbırakanın cinsiyeti girilmelidir (743 m. 443)"},
    {FamilyFault::paternity, "PATERNITY",
     "%s: Evlilik dışı çocuğun babalığının türü girilmelidir (\"paternity\": \"recognition\" "
     "tanıma, \"judgment\" şahsi hükümlü babalık hükmü ya da \"natural\" yalnız mali sonuçlu "
     "babalık; 743 m. 443)"},
    {FamilyFault::paternityGap, "PATERNITY_GAP",
     "%s: Ölüm 11.9.1987 ile 22.11.1990 arasında; Anayasa Mahkemesinin 743 m. 443 kararından "
     "3678 sayılı Kanuna kadar evlilik dışı çocuğun babasına mirasçılığı kanunda düzenlenmemiştir, "
     "bu program hesaplamaz"},
    {FamilyFault::art442, "ART442",
     "Büyük büyükana ve büyükbabaların, büyükana ve büyükbabaların kardeşlerinin ömür boyu intifa "
     "hakkı (743 m. 442) bu programda hesaplanmaz"},
    {FamilyFault::miri1867Partial, "MIRI_1867_PARTIAL",
     "1284 (1867) tarihli arazi intikal kanunu bu programda yalnız çocuklar ve ölmüş çocuğun "
     "çocukları için hesaplanır; kaynaklar öteki dereceleri farklı sayar: %s"},
    {FamilyFault::miriBefore1867, "MIRI_BEFORE_1867",
     "21.5.1867'den önceki ölümlerde mîrî arazinin intikali (Arazi Kanunnamesi m. 54-59) bu "
     "programda hesaplanmaz"},
    {FamilyFault::miriDateUncertain, "MIRI_DATE_UNCERTAIN",
     "Ölüm 11.12.1912 ile 13.3.1913 arasında: 1913 tarihli arazi kanununun yürürlük tarihi "
     "kaynaklarla doğrulanamadı; mîrî arazinin hangi kanunla intikal ettiği belli değil"},
    {FamilyFault::adoptionPre1926, "ADOPTION_PRE1926",
     "%s evlatlıktır: 4.10.1926'dan önceki arazi intikalinde evlatlık bu programda hesaplanmaz"},
    {FamilyFault::outOfWedlockPre1926, "OUT_OF_WEDLOCK_PRE1926",
     "%s evlilik dışı çocuktur: 4.10.1926'dan önceki arazi intikalinde bu programda "
     "hesaplanmaz"},
    {FamilyFault::statusPre1926, "STATUS_PRE1926",
     "%s: 4.10.1926'dan önceki mîrî arazide mirastan yoksunluk ve mirasçılıktan çıkarma bu "
     "programda hesaplanmaz (mîrî arazi vasiyet edilemezdi)"},
    {FamilyFault::tooManyWives, "TOO_MANY_WIVES",
     "%s: Bir erkeğin sağ kalan dörtten fazla eşi olamaz; dört evlilik sürerken yapılan evlilik "
     "iki hukukta da batıldır (Nisâ 4/3; TMK 145/1)"},
    {FamilyFault::marriedToParent, "MARRIED_TO_PARENT",
     "%s: ana ya da babası ile çocuğu arasında evlilik olamaz (Nisâ 4/23; TMK 129)"},
}};

const FaultText& textOf(FamilyFault fault) {
    return faultTexts[static_cast<std::size_t>(fault)];
}

} // namespace

std::string_view FamilyRefusal::code() const {
    return textOf(fault).code;
}

FamilyRefusal familyRefusal(FamilyFault fault, std::string_view subject) {
    std::string message(textOf(fault).message);
    if (const std::size_t blank = message.find("%s"); blank != std::string::npos) {
        message.replace(blank, 2, subject);
    }
    return {fault, std::move(message)};
}

} // namespace harzel::statute
