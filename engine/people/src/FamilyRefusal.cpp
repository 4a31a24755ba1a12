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

constexpr std::array<FaultText, 24> faultTexts = {{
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
    {FamilyFault::tooManyWives, "TOO_MANY_WIVES",
     "%s: Bir erkeğin sağ kalan dörtten fazla eşi olamaz; dört evlilik sürerken yapılan evlilik "
     "iki hukukta da batıldır (Nisâ 4/3; TMK 145/1)"},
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
