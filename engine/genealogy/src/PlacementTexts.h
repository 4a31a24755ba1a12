// SPDX-License-Identifier: GPL-3.0-or-later
// What the user is told of a person of a GEDCOM file that the family tree
// leaves out, or that he should check: each text once. "%s" marks a name.
#pragma once

#include <string_view>

namespace harzel::genealogy::texts {

// Why a person is not in the tree.
inline constexpr std::string_view divorced = "Mirasbırakandan boşanmış eş (DIV)";
inline constexpr std::string_view adoptive =
    "Evlat edinen; evlatlığa ve onun altsoyuna mirasçı olamaz (TMK 500)";
inline constexpr std::string_view fosterParent =
    "Koruyucu ana ya da baba (PEDI foster); mirasçılık doğurmaz";
inline constexpr std::string_view stepParent = "Üvey ana ya da baba; kan bağı yok";
inline constexpr std::string_view fosterChild =
    "Koruyucu aile çocuğu (PEDI foster); mirasçılık doğurmaz";
inline constexpr std::string_view stepChild = "Üvey çocuk; kan bağı yok";
inline constexpr std::string_view secondParents =
    "İkinci bir ana-baba ailesinden (FAMC); yalnız ilk ana-baba ailesi kullanıldı";
inline constexpr std::string_view childOfMissingParent =
    "Dosyada olmayan bir ana ya da babanın çocuğu; o girilmeden ağaçta yeri yok";
inline constexpr std::string_view bornLongAfter =
    "Mirasbırakanın ölümünden sonra doğmuş (%s); ölüm anında ana rahminde de olamazdı";
inline constexpr std::string_view tooDeep = "Ağacın alabileceğinden daha derin bir kuşakta";
inline constexpr std::string_view greatGrandparent =
    "Büyük ana ya da babanın ana-babası; ağaç büyük ana-babalarda biter";
inline constexpr std::string_view inLaw =
    "Ağaçtaki %s kişisinin eşi; evlilik yoluyla hısımlık mirasçılık doğurmaz";
inline constexpr std::string_view stillborn =
    "Ölü doğmuş (AGE STILLBORN); sağ doğmayan mirasçı olamaz (TMK 28)";
inline constexpr std::string_view sexlessWithoutShare =
    "Cinsiyeti dosyada yok, ama mirasbırakandan önce ve altsoy bırakmadan öldüğünden iki "
    "hukukta da pay almaz, pay geçirmez";
inline constexpr std::string_view distant =
    "Ağaçta yeri olan bir hısım değil (uzak hısım ya da bir hısımın hısımı)";
inline constexpr std::string_view unconnected =
    "Dosyada mirasbırakana hiçbir aile bağıyla bağlı değil";

// What the user should check.
inline constexpr std::string_view laterDeath =
    "Ölüm tarihi mirasbırakandan sonra: paylaşımdan önce öldüyse kendi ailesini girin";
inline constexpr std::string_view bornSoonAfter =
    "Mirasbırakanın ölümünden sonra doğmuş (%s): ölüm anında ana rahminde idiyse sağ doğmak "
    "koşuluyla mirasçıdır (TMK 28, 582); sağ sayıldı";
inline constexpr std::string_view birthUnknown =
    "Doğum tarihi (%s) mirasbırakanın ölümünden 300 günden çok sonra olabilir; ölüm anında "
    "doğmuş ya da ana rahminde olduğu sayıldı: değilse mirasçı değildir (TMK 28)";
inline constexpr std::string_view probablyDead =
    "Dosyada ölüm kaydı yok, ama mirasbırakanın ölümünden 110 yıldan çok önce doğmuş (%s); "
    "genealoji programlarının kuralıyla ondan önce öldüğü sayıldı: sağ idiyse kendiniz girin";
inline constexpr std::string_view probablyDeadByParent =
    "Dosyada ölüm kaydı yok, ama %s mirasbırakanın ölümünden 150 yıldan çok önce doğmuş; "
    "genealoji programlarının kuralıyla ondan önce öldüğü sayıldı: sağ idiyse kendiniz girin";
inline constexpr std::string_view sexUnknown =
    "Cinsiyeti dosyada yok (SEX): paylaşımı etkilediğinden girilmeli";
// A death date exists but cannot be compared; deathUndated is for a death with no date. Both count
// the person as dead before the deceased.
inline constexpr std::string_view orderUnknown =
    "Ölüm tarihi (%s) mirasbırakanınkiyle karşılaştırılamıyor; ondan önce öldüğü sayıldı";
inline constexpr std::string_view deathUndated =
    "Dosyada ölümü tarihsiz; mirasbırakandan önce öldüğü sayıldı";
// The death date lacks a full day, month and year; deceasedAlive is for no recorded death. Either
// way the tree is written without a death date.
inline constexpr std::string_view deceasedUndated =
    "Mirasbırakanın ölüm tarihi dosyada gün, ay ve yıl olarak yok; ağaç ölüm tarihi olmadan "
    "yazıldı";
inline constexpr std::string_view deceasedAlive =
    "Mirasbırakanın ölümü dosyada kayıtlı değil; ağaç ölüm tarihi olmadan yazıldı";
// The missing father counts as not alive at the death and as having no other children;
// motherMissing assumes the same.
inline constexpr std::string_view fatherMissing =
    "Babası dosyada yok; ölüm anında sağ olmadığı ve başka çocuğu olmadığı sayıldı";
inline constexpr std::string_view motherMissing =
    "Annesi dosyada yok; ölüm anında sağ olmadığı ve başka çocuğu olmadığı sayıldı";

} // namespace harzel::genealogy::texts
