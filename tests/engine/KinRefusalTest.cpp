// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/KinRefusal.h"

#include <gtest/gtest.h>

namespace harzel::testing {
namespace {

struct Refusal {
    std::string_view name;
    KinSpouse spouse;
    std::vector<KinEntry> entries;
    std::string_view code;
    int entry;
    std::string_view message;
};

TEST(KinRefusal, FirstFaultWinsWithItsCodeAndMessage) {
    const Refusal rows[] = {
        {"heir of the entry window",
         {},
         {{"son.son.daughter", "1"}},
         "HEIR",
         1,
         "1. yakın: Oğlunun oğlunun kızı zevi'l-erhâmdan değil, vârisdir (Eshâb-ı Harzel "
         "penceresi: Oğlunun oğlunun kızı)"},
        {"residuary heir",
         {},
         {{"daughter.son", "1"}, {"fullBrother.son", "1"}},
         "HEIR",
         2,
         "2. yakın: Ana-baba bir erkek kardeşinin oğlu zevi'l-erhâmdan değil, vârisdir "
         "(Asabeler penceresi: 1. seçenek)"},
        {"up then down",
         {},
         {{"father.son", "1"}},
         "UP_THEN_DOWN",
         1,
         "1. yakın: Yukarıdan aşağı inerken kardeş halkası kullanılır (ör. 'babası, oğlu' değil "
         "'ana-baba bir erkek kardeşi')"},
        {"seven links",
         {},
         {{"daughter.daughter.daughter.daughter.daughter.daughter.daughter", "1"}},
         "TOO_DEEP",
         1,
         "1. yakın: Yakınlık yolu en çok 6 halkadır"},
        {"two grandfathers",
         {},
         {{"mother.father", "2"}},
         "ANCESTOR_COUNT",
         1,
         "1. yakın: Bir ata tek kişidir; sayı 0 ya da 1 olmalıdır"},
        {"negative count",
         {},
         {{"daughter.son", "-1"}},
         "NEGATIVE",
         1,
         "1. yakın: Kişi sayısı eksi olamaz"},
        {"same path twice",
         {},
         {{"daughter.son", "1"}, {"daughter.son", "2"}},
         "DUPLICATE",
         2,
         "2. yakın: Aynı yakınlık yolu iki kez yazılmış; bir kez, sayısıyla yazın"},
        {"sibling after a child",
         {},
         {{"son.fullBrother", "1"}},
         "BAD_ORDER",
         1,
         "1. yakın: Önce yukarı (baba/anne), sonra en çok bir kardeş, sonra aşağı (oğul/kız) "
         "halkaları yazılır"},
        {"two sibling links",
         {},
         {{"fullSister.maternalBrother", "1"}},
         "BAD_ORDER",
         1,
         "1. yakın: Önce yukarı (baba/anne), sonra en çok bir kardeş, sonra aşağı (oğul/kız) "
         "halkaları yazılır"},
        {"empty path",
         {},
         {{"daughter.son", "1"}, {"", "1"}},
         "EMPTY",
         2,
         "2. yakın: Yakınlık yolu boş"},
        {"unknown link",
         {},
         {{"daughter.grandson", "1"}},
         "UNKNOWN_LINK",
         1,
         "1. yakın: 'grandson' tanınmayan bir bağ"},
        {"unknown link shown escaped",
         {},
         {{"daughter.\x1b[2J", "1"}},
         "UNKNOWN_LINK",
         1,
         "1. yakın: '\\x1b[2J' tanınmayan bir bağ"},
        {"empty link",
         {},
         {{"daughter..son", "1"}},
         "UNKNOWN_LINK",
         1,
         "1. yakın: Yakınlık yolunda boş bir halka var; halkalar birer nokta ile ayrılır"},
        {"empty last link",
         {},
         {{"daughter.", "1"}},
         "UNKNOWN_LINK",
         1,
         "1. yakın: Yakınlık yolunda boş bir halka var; halkalar birer nokta ile ayrılır"},
        {"count past 32 bits",
         {},
         {{"daughter.son", "2147483648"}},
         "COUNT",
         1,
         "1. yakın: Kişi sayısı çok büyük; en çok 2147483647 olabilir"},
        {"negative count past 32 bits",
         {},
         {{"daughter.son", " -99999999999"}},
         "NEGATIVE",
         1,
         "1. yakın: Kişi sayısı eksi olamaz"},
        {"count that is no number",
         {},
         {{"daughter.son", "iki"}},
         "COUNT",
         1,
         "1. yakın: Kişi sayısı tam sayı olmalıdır"},
        {"husband and wives",
         {1, 2},
         {{"father", "1"}},
         "SPOUSES",
         0,
         "Koca ile zevce birlikte olamaz"},
        {"two husbands", {2, 0}, {}, "SPOUSES", 0, "Koca bir kişidir; sayısı 0 ya da 1 olmalıdır"},
        {"five wives", {0, 5}, {}, "WIVES", 0, "Zevce sayısı 0 ile 4 arasındadır"},
        // The order of the checks decides which fault of one entry is named.
        {"unknown link before depth",
         {},
         {{"daughter.daughter.daughter.daughter.daughter.daughter.x", "1"}},
         "UNKNOWN_LINK",
         1,
         "1. yakın: 'x' tanınmayan bir bağ"},
        {"depth before order",
         {},
         {{"son.father.son.father.son.father.son", "1"}},
         "TOO_DEEP",
         1,
         "1. yakın: Yakınlık yolu en çok 6 halkadır"},
        {"duplicate before count",
         {},
         {{"daughter.son", "1"}, {"daughter.son", "x"}},
         "DUPLICATE",
         2,
         "2. yakın: Aynı yakınlık yolu iki kez yazılmış; bir kez, sayısıyla yazın"},
        {"heir before count",
         {},
         {{"son", "x"}},
         "HEIR",
         1,
         "1. yakın: Oğlu zevi'l-erhâmdan değil, vârisdir (Eshâb-ı Harzel penceresi: Oğlu)"},
        {"negative before ancestor count",
         {},
         {{"mother.father", "-3"}},
         "NEGATIVE",
         1,
         "1. yakın: Kişi sayısı eksi olamaz"},
        {"spouse before entries",
         {0, 7},
         {{"", "1"}},
         "WIVES",
         0,
         "Zevce sayısı 0 ile 4 arasındadır"},
        {"an absent heir is still refused",
         {},
         {{"father", "0"}},
         "HEIR",
         1,
         "1. yakın: Babası zevi'l-erhâmdan değil, vârisdir (Eshâb-ı Harzel penceresi: Babası)"},
    };
    std::vector<CheckedKinEntry> checked = {{{}, {1, 0}, 5}};
    for (const Refusal& row : rows) {
        SCOPED_TRACE(row.name);
        // As a value, for the batch: the same code, entry and message.
        const std::optional<KinRefusal> refusal =
            checkKinCaseOrRefuse(row.spouse, row.entries, checked);
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(refusal->code(), row.code);
        EXPECT_EQ(refusal->entry, row.entry);
        EXPECT_EQ(kinRefusalMessage(*refusal), row.message);
        try {
            checkKinCase(row.spouse, row.entries);
            ADD_FAILURE() << "not refused";
        } catch (const KinRefusedError& error) {
            EXPECT_EQ(error.code(), row.code);
            EXPECT_EQ(error.entry(), row.entry);
            EXPECT_EQ(std::string_view(error.what()), row.message);
        }
    }
}

TEST(KinRefusal, SoundEntriesAreReadWithTheirClassAndCount) {
    const std::vector<KinEntry> entries = {
        {"daughter.son", "2"}, {"mother.father", "0"}, {"father.father.maternalSister", " $A"}};
    const std::vector<CheckedKinEntry> checked = checkKinCase({0, 4}, entries);
    // The value check fills a room that held an earlier case's entries.
    std::vector<CheckedKinEntry> kept = {
        {{}, {3, 0}, 7}, {{}, {3, 0}, 8}, {{}, {3, 0}, 9}, {{}, {3, 0}, 1}};
    ASSERT_EQ(checkKinCaseOrRefuse({0, 4}, entries, kept), std::nullopt);
    ASSERT_EQ(kept.size(), 3u);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i].path, checked[i].path);
        EXPECT_EQ(kept[i].kinClass, checked[i].kinClass);
        EXPECT_EQ(kept[i].count, checked[i].count);
    }
    ASSERT_EQ(checked.size(), 3u);
    EXPECT_EQ(checked[0].kinClass, (KinClass{1, 0}));
    EXPECT_EQ(checked[0].count, 2);
    EXPECT_EQ(checked[1].kinClass, (KinClass{2, 0}));
    EXPECT_EQ(checked[1].count, 0);
    EXPECT_EQ(checked[2].kinClass, (KinClass{4, 2}));
    EXPECT_EQ(checked[2].count, 10);
}

} // namespace
} // namespace harzel::testing
