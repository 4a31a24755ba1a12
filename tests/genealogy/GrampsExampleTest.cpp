// SPDX-License-Identifier: GPL-3.0-or-later
// The example family that Gramps ships, as Gramps exports it to GEDCOM
// (data/README.md): three of its persons as the deceased, each tree checked
// against the file's FAM records (F0003 the grandparents' children, F0015
// the parents', F0016/F0017 and F0021/F0022 a mother's and a father's two
// marriages with stepchildren, F0008/F0010 two adoptions).
#include "TreeOutline.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace harzel::genealogy::test {
namespace {

const std::string sixUncles = "@I0026@-,@I0023@-,@I0021@-,"
                              "@I0008@-{@I0018@+{@I0040@+,@I0037@+{@I0005@+,@I0002@+}},@I0014@+},"
                              "@I0015@-,@I0010@-{@I0033@+{@I0019@+a{@I0035@+a},@I0001@+,@I0029@+}}";
const std::string missingBoth = "Babası dosyada yok; ölüm anında sağ olmadığı ve başka çocuğu "
                                "olmadığı sayıldı";

std::string inLaw(const std::string& name) {
    return "Ağaçtaki " + name + " kişisinin eşi; evlilik yoluyla hısımlık mirasçılık doğurmaz";
}

const std::string distant = "Ağaçta yeri olan bir hısım değil (uzak hısım ya da bir hısımın "
                            "hısımı)";
const std::string greatGrandparent =
    "Büyük ana ya da babanın ana-babası; ağaç büyük ana-babalarda biter";

std::string orderUnknown(const std::string& date) {
    return "Ölüm tarihi (" + date +
           ") mirasbırakanınkiyle karşılaştırılamıyor; ondan önce öldüğü sayıldı";
}

class GrampsExample : public testing::Test {
protected:
    static void SetUpTestSuite() { gedcom_ = new Gedcom(readDataFile("gramps-example.ged")); }
    static void TearDownTestSuite() {
        delete gedcom_;
        gedcom_ = nullptr;
    }

    static PlacedFamily around(std::string_view xref) {
        const GedcomResult<PlacedFamily> placed = familyAround(*gedcom_, xref);
        EXPECT_FALSE(placed.refused()) << placed.fault().message;
        return placed ? *placed : PlacedFamily{};
    }

    static Gedcom* gedcom_;
};

Gedcom* GrampsExample::gedcom_ = nullptr;

TEST_F(GrampsExample, ReadsEveryPersonAndFamily) {
    EXPECT_EQ(gedcom_->persons.size(), 60u);
    EXPECT_EQ(gedcom_->families.size(), 23u);
    const GedcomPerson& martin = *gedcom_->person("@I0022@");
    EXPECT_EQ(martin.name, "Martin Smith");
    ASSERT_TRUE(martin.death() && martin.death()->date);
    EXPECT_EQ(martin.death()->date->text, "BET 1899 AND 1905");
    const GedcomPerson& gustaf = *gedcom_->person("@I0024@");
    EXPECT_EQ(gustaf.name, "Gustaf Smith Sr.");
}

// Warren Edward Smith died 25 JAN 2000; divorced from Alice (F0021), married
// to Evelyn (F0022), whose two stepdaughters (_MREL Step) are his by birth.
// His sister Anna Louise died in 2002, after him.
TEST_F(GrampsExample, PlacesWarrenSmithsFamily) {
    const PlacedFamily family = around("@I0071@");
    const statute::FamilyTree& tree = family.tree;
    EXPECT_EQ(tree.deathDate, (statute::DeathDate{2000, 1, 25}));
    EXPECT_EQ(tree.sex, statute::Sex::male);
    EXPECT_EQ(outline(tree.spouses), "@I0073@+");
    EXPECT_EQ(outline(tree.children), "@I0076@+,@I0077@+,@I0078@+");
    EXPECT_EQ(outline(tree.father), "@I0020@-");
    EXPECT_EQ(outline(tree.mother), "@I0056@-");
    EXPECT_EQ(outline(tree.siblings),
              "@I0057@+{@I0061@+,@I0063@+,@I0064@+},@I0058@+{@I0066@+,@I0067@+,@I0068@+}");
    const statute::Grandparents& grandparents = tree.grandparents;
    EXPECT_EQ(outline(grandparents.paternalGrandfather), "@I0024@-"); // BEF 23 JUL 1930
    EXPECT_EQ(outline(grandparents.paternalGrandmother), "@I0000@-");
    EXPECT_EQ(outline(grandparents.paternalChildren), sixUncles);
    EXPECT_FALSE(grandparents.maternalGrandfather || grandparents.maternalGrandmother);
    EXPECT_TRUE(grandparents.maternalChildren.empty());

    EXPECT_EQ(noteRows(family),
              (std::vector<std::string>{
                  "@I0057@: Ölüm tarihi mirasbırakandan sonra: paylaşımdan önce öldüyse kendi "
                  "ailesini girin",
                  // Born "AFT 1966": perhaps after the death; said, not guessed.
                  "@I0029@: Doğum tarihi (AFT 1966) mirasbırakanın ölümünden 300 günden çok "
                  "sonra olabilir; ölüm anında doğmuş ya da ana rahminde olduğu sayıldı: değilse "
                  "mirasçı değildir (TMK 28)",
                  "@I0056@: " + missingBoth,
                  "@I0056@: Annesi dosyada yok; ölüm anında sağ olmadığı ve başka çocuğu "
                  "olmadığı sayıldı"}));
    // The 26 persons the tree has no place for, in the file's order.
    EXPECT_EQ(unplacedRows(family),
              (std::vector<std::string>{
                  "@I0003@: " + distant, // Gustaf Sr.'s brother
                  "@I0004@: " + distant,
                  "@I0006@: " + inLaw("Kirsti Marie Smith"),
                  "@I0007@: " + distant,
                  "@I0009@: " + distant,
                  "@I0011@: " + distant,
                  "@I0012@: " + inLaw("Astrid Shermanna Augusta Smith"),
                  "@I0013@: " + inLaw("Gus Smith"),
                  "@I0016@: " + inLaw("Hans Peter Smith"),
                  "@I0017@: " + inLaw("Hans Peter Smith"),
                  "@I0022@: " + greatGrandparent,
                  "@I0025@: " + distant,
                  "@I0027@: " + distant,
                  "@I0028@: " + distant, // the wife of Gustaf Sr.'s brother
                  "@I0030@: " + inLaw("Edwin Michael Smith"),
                  "@I0031@: " + inLaw("Hjalmar Smith"),
                  "@I0032@: " + inLaw("Eric Lloyd Smith"),
                  "@I0034@: " + inLaw("John Hjalmar Smith"),
                  "@I0036@: " + distant,
                  "@I0038@: " + greatGrandparent,
                  "@I0039@: " + distant,
                  "@I0041@: " + inLaw("Lloyd Smith"),
                  "@I0059@: " + inLaw("Anna Louise Smith"),
                  "@I0060@: " + inLaw("Anna Louise Smith"),
                  "@I0065@: " + inLaw("Elaine Marie Smith"),
                  "@I0072@: Mirasbırakandan boşanmış eş (DIV)",
              }));
}

// Anna Louise Smith died 21 JUN 2002: her children by Eli Jones (divorced,
// F0016) are also listed in F0017 as Leroy Morgan's stepchildren; each is
// her child once.
TEST_F(GrampsExample, PlacesAnnaLouiseSmithsChildrenOnce) {
    const PlacedFamily family = around("@I0057@");
    const statute::FamilyTree& tree = family.tree;
    EXPECT_EQ(tree.deathDate, (statute::DeathDate{2002, 6, 21}));
    EXPECT_EQ(tree.sex, statute::Sex::female);
    EXPECT_EQ(outline(tree.spouses), "@I0060@-");
    EXPECT_EQ(outline(tree.children), "@I0061@+,@I0063@+,@I0064@+");
    // Warren died before her.
    EXPECT_EQ(outline(tree.siblings),
              "@I0058@+{@I0066@+,@I0067@+,@I0068@+},@I0071@-{@I0076@+,@I0077@+,@I0078@+}");
    EXPECT_EQ(outline(tree.grandparents.paternalChildren), sixUncles);
    const std::vector<std::string> unplaced = unplacedRows(family);
    EXPECT_EQ(unplaced.size(), 26u);
    for (const std::string& row :
         {std::string("@I0059@: Mirasbırakandan boşanmış eş (DIV)"),
          "@I0072@: " + inLaw("Warren Edward Smith"), "@I0073@: " + inLaw("Warren Edward Smith")}) {
        EXPECT_NE(std::find(unplaced.begin(), unplaced.end(), row), unplaced.end()) << row;
    }
}

// Roberta Michele Jones is alive in the file: her father is Eli Jones, her
// mother's husband Leroy Morgan only her stepfather (_FREL Step), his
// daughter Margaret her half sister through the mother.
TEST_F(GrampsExample, PlacesRobertaJonesWithHerHalfSisterAndStepfather) {
    const PlacedFamily family = around("@I0061@");
    const statute::FamilyTree& tree = family.tree;
    EXPECT_FALSE(tree.deathDate);
    EXPECT_TRUE(tree.spouses.empty());
    EXPECT_TRUE(tree.children.empty());
    EXPECT_EQ(outline(tree.father), "@I0059@-");
    EXPECT_EQ(outline(tree.mother), "@I0057@-{@I0064@+}");
    EXPECT_EQ(outline(tree.siblings), "@I0063@+");
    const statute::Grandparents& grandparents = tree.grandparents;
    EXPECT_FALSE(grandparents.paternalGrandfather || grandparents.paternalGrandmother);
    EXPECT_EQ(outline(grandparents.maternalGrandfather), "@I0020@-");
    EXPECT_EQ(outline(grandparents.maternalGrandmother), "@I0056@-");
    EXPECT_EQ(outline(grandparents.maternalChildren),
              "@I0058@+{@I0066@+,@I0067@+,@I0068@+},@I0071@-{@I0076@+,@I0077@+,@I0078@+}");

    const std::vector<std::string> unplaced = unplacedRows(family);
    for (const std::string& row :
         {std::string("@I0060@: Üvey ana ya da baba; kan bağı yok"), "@I0024@: " + greatGrandparent,
          "@I0000@: " + greatGrandparent}) {
        EXPECT_NE(std::find(unplaced.begin(), unplaced.end(), row), unplaced.end()) << row;
    }
    // Her own death is not in the file, so no other death is placed after
    // it: each counts as before, and she is told so.
    EXPECT_EQ(
        noteRows(family),
        (std::vector<std::string>{
            "@I0061@: Mirasbırakanın ölümü dosyada kayıtlı değil; ağaç ölüm tarihi "
            "olmadan yazıldı",
            "@I0059@: " + orderUnknown("22 FEB 1990"), "@I0057@: " + orderUnknown("21 JUN 2002"),
            "@I0059@: " + missingBoth,
            "@I0059@: Annesi dosyada yok; ölüm anında sağ olmadığı ve başka çocuğu "
            "olmadığı sayıldı",
            "@I0020@: " + orderUnknown("28 JAN 1959"), "@I0056@: " + orderUnknown("16 NOV 1987"),
            "@I0071@: " + orderUnknown("25 JAN 2000")}));
}

} // namespace
} // namespace harzel::genealogy::test
