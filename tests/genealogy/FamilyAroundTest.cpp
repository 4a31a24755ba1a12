// SPDX-License-Identifier: GPL-3.0-or-later
// The family tree around a deceased, from a file written by hand for what
// the example of a genealogy program lacks (half siblings on both sides, an
// adopted child, a father's adoptive parents, deaths after the deceased's,
// without a date, of unknown order), and from files made to break it.
#include "TreeOutline.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace harzel::genealogy::test {
namespace {

// In the outlines + is a person counted as alive at the death and - one counted as dead, braces
// hold that person's own children, and a trailing a marks an adopted child. The test reads the
// tree, the list of unplaced persons and the notes of one result together, since a person missing
// from the first must turn up in the second, and an assumption made about a placed one in the
// third.
TEST(FamilyAround, PlacesTheHandWrittenFamily) {
    const Gedcom gedcom = readDataFile("hand-written.ged");
    const GedcomResult<PlacedFamily> placed = familyAround(gedcom, "@D@");
    // The refusal is ruled out first because the lines below reach through placed into its value;
    // on failure the fault's own message is printed.
    ASSERT_FALSE(placed.refused()) << placed.fault().message;
    const statute::FamilyTree& tree = placed->tree;
    EXPECT_EQ(tree.deathDate, (statute::DeathDate{2020, 3, 5}));
    EXPECT_EQ(tree.sex, statute::Sex::male);
    // Ayşe died in 2021, after him: alive at his death.
    EXPECT_EQ(outline(tree.spouses), "@W@+");
    // The size is asserted, not merely expected, because the next lines index the first element
    // and an empty list would be read out of range.
    ASSERT_EQ(tree.spouses.size(), 1u);
    EXPECT_EQ(tree.spouses[0].name, "Ayşe Kaya");
    EXPECT_EQ(tree.spouses[0].sex, statute::Sex::female);
    EXPECT_EQ(outline(tree.children), "@C1@+,@C2@+a");
    // The father's son by his second wife; the mother's daughter by another
    // husband, who adopted her: still her half sister by birth.
    EXPECT_EQ(outline(tree.father), "@F@-{@H1@+}");
    // Half siblings hang under the one parent they share with the deceased, @H1@ under the father
    // and @H2@ under the mother, while children of both parents go to tree.siblings. A half
    // sibling found in the wrong list would inherit through the wrong line.
    EXPECT_EQ(outline(tree.mother), "@M@+{@H2@+}");
    // Ali is dead with no date; his daughter died about 2020, order unknown.
    EXPECT_EQ(outline(tree.siblings), "@B@-{@N@-,@N2@+}");
    ASSERT_EQ(tree.siblings.size(), 1u);
    EXPECT_EQ(tree.siblings[0].name, "Ali Yılmaz");
    // The father was adopted: his adoptive father is none of the deceased's.
    const statute::Grandparents& grandparents = tree.grandparents;
    // The grandparents stay empty on both sides: the father's adoptive parent is turned away with
    // a reason below, and the mother's parents are not in the file, which the notes report.
    EXPECT_FALSE(grandparents.paternalGrandfather || grandparents.paternalGrandmother ||
                 grandparents.maternalGrandfather || grandparents.maternalGrandmother);
    EXPECT_TRUE(grandparents.paternalChildren.empty() && grandparents.maternalChildren.empty());

    // Whole vectors are compared, so the order of the rows is part of what is checked, as is the
    // absence of further rows.
    EXPECT_EQ(unplacedRows(*placed),
              (std::vector<std::string>{
                  "@M2@: Ağaçtaki Mehmet Yılmaz kişisinin eşi; evlilik yoluyla hısımlık "
                  "mirasçılık doğurmaz",
                  "@X@: Ağaçtaki Fatma Demir kişisinin eşi; evlilik yoluyla hısımlık mirasçılık "
                  "doğurmaz",
                  "@AG@: Evlat edinen; evlatlığa ve onun altsoyuna mirasçı olamaz (TMK 500)",
                  "@U@: Dosyada mirasbırakana hiçbir aile bağıyla bağlı değil"}));
    // Notes are about people who did get a place, and tell what was assumed to give it. @N@ shows
    // the case of an undecidable order: ABT 2020 has no firm first or last day to set against 5
    // March 2020, so he is counted as dead before, which is the - in the siblings' outline. @W@ is
    // counted as alive, and her note asks for her own family in case she died before the division.
    EXPECT_EQ(noteRows(*placed),
              (std::vector<std::string>{
                  "@W@: Ölüm tarihi mirasbırakandan sonra: paylaşımdan önce öldüyse kendi "
                  "ailesini girin",
                  "@B@: Dosyada ölümü tarihsiz; mirasbırakandan önce öldüğü sayıldı",
                  "@N@: Ölüm tarihi (ABT 2020) mirasbırakanınkiyle karşılaştırılamıyor; ondan "
                  "önce öldüğü sayıldı",
                  "@F@: Babası dosyada yok; ölüm anında sağ olmadığı ve başka çocuğu olmadığı "
                  "sayıldı",
                  "@F@: Annesi dosyada yok; ölüm anında sağ olmadığı ve başka çocuğu olmadığı "
                  "sayıldı",
                  "@M@: Babası dosyada yok; ölüm anında sağ olmadığı ve başka çocuğu olmadığı "
                  "sayıldı",
                  "@M@: Annesi dosyada yok; ölüm anında sağ olmadığı ve başka çocuğu olmadığı "
                  "sayıldı"}));
}

// Seen from the half sister: her mother's husband adopted her, so he is no
// parent of hers by birth; her mother's other children are half siblings.
TEST(FamilyAround, LeavesOutAnAdoptiveParentAndSortsHalfSiblings) {
    const Gedcom gedcom = readDataFile("hand-written.ged");
    const GedcomResult<PlacedFamily> placed = familyAround(gedcom, "@H2@");
    ASSERT_FALSE(placed.refused()) << placed.fault().message;
    const statute::FamilyTree& tree = placed->tree;
    // Her death is not recorded, so the tree carries no date. People with a recorded death, such
    // as @D@ who died in 2020, then count as dead in the outlines.
    EXPECT_FALSE(tree.deathDate);
    EXPECT_EQ(outline(tree.father), "");
    // The deceased of the previous test is now one half brother among others: @D@ and @B@ both
    // come under the mother, each with his own descendants nested inside.
    EXPECT_EQ(outline(tree.mother), "@M@+{@D@-{@C1@+,@C2@+a},@B@-{@N@-,@N2@+}}");
    // A full sibling needs both parents in common. With no father by birth in the file, the
    // mother's other children can only be half siblings, so nothing may land here.
    EXPECT_TRUE(tree.siblings.empty());
    const std::vector<std::string> unplaced = unplacedRows(*placed);
    // This row is searched for rather than compared by position, because the list also holds
    // people this test has no interest in.
    EXPECT_NE(std::find(unplaced.begin(), unplaced.end(),
                        "@X@: Evlat edinen; evlatlığa ve onun altsoyuna mirasçı olamaz (TMK 500)"),
              unplaced.end());
    const std::vector<std::string> notes = noteRows(*placed);
    // The note about the missing date of death is expected ahead of the others, since the whole
    // tree was written without that date.
    EXPECT_EQ(notes.front(), "@H2@: Mirasbırakanın ölümü dosyada kayıtlı değil; ağaç ölüm "
                             "tarihi olmadan yazıldı");
    EXPECT_NE(std::find(notes.begin(), notes.end(),
                        "@H2@: Babası dosyada yok; ölüm anında sağ olmadığı ve başka çocuğu "
                        "olmadığı sayıldı"),
              notes.end());
}

// A child born after the death inherits when he was conceived before it
// (TMK 28, 582): within 300 days he is placed, with a note; later he is not,
// nor is his own child.
TEST(FamilyAround, PlacesAChildBornAfterTheDeathOnlyWhenHeMayHaveBeenConceived) {
    // The dates sit on both sides of the limit: from 5 March 2020, 1 October is day 210, 30
    // December day 300 and 31 December day 301. @EARLY@ has a month only, which covers days before
    // the death as well as after it.
    const GedcomResult<Gedcom> read = readGedcom(R"(0 HEAD
0 @D@ INDI
1 DEAT
2 DATE 5 MAR 2020
1 FAMS @F1@
1 FAMC @F0@
0 @EARLY@ INDI
1 BIRT
2 DATE MAR 2020
0 @SOON@ INDI
1 BIRT
2 DATE 30 DEC 2020
0 @LATE@ INDI
1 BIRT
2 DATE 31 DEC 2020
1 FAMS @F2@
0 @GRAND@ INDI
0 @POSTHUMOUS@ INDI
1 BIRT
2 DATE 1 OCT 2020
0 @F1@ FAM
1 HUSB @D@
1 CHIL @EARLY@
1 CHIL @SOON@
1 CHIL @LATE@
0 @F2@ FAM
1 HUSB @LATE@
1 CHIL @GRAND@
0 @F0@ FAM
1 CHIL @D@
1 CHIL @POSTHUMOUS@
)");
    ASSERT_FALSE(read.refused()) << read.fault().message;
    const GedcomResult<PlacedFamily> placed = familyAround(*read, "@D@");
    ASSERT_FALSE(placed.refused());
    EXPECT_EQ(outline(placed->tree.children), "@EARLY@+,@SOON@+");
    // @F0@ names neither husband nor wife, yet @POSTHUMOUS@ is a full sibling: being children of
    // the same family record is enough, even when no parent is known.
    EXPECT_EQ(outline(placed->tree.siblings), "@POSTHUMOUS@+");
    // @GRAND@ hangs on @LATE@ alone. Once the parent has no place the child has none either, and
    // gets the general reason instead of the parent's.
    EXPECT_EQ(unplacedRows(*placed),
              (std::vector<std::string>{"@LATE@: Mirasbırakanın ölümünden sonra doğmuş (31 DEC "
                                        "2020); ölüm anında ana rahminde de olamazdı",
                                        "@GRAND@: Ağaçta yeri olan bir hısım değil (uzak hısım "
                                        "ya da bir hısımın hısımı)"}));
    const std::string conceived = "ölüm anında ana rahminde idiyse sağ doğmak koşuluyla "
                                  "mirasçıdır (TMK 28, 582); sağ sayıldı";
    const std::vector<std::string> notes = noteRows(*placed);
    // Both the child and the sibling get the note, so the rule about conception is checked for two
    // different places in the tree. The date is quoted as the file writes it.
    for (const std::string& row :
         {"@SOON@: Mirasbırakanın ölümünden sonra doğmuş (30 DEC 2020): " + conceived,
          "@POSTHUMOUS@: Mirasbırakanın ölümünden sonra doğmuş (1 OCT 2020): " + conceived}) {
        EXPECT_NE(std::find(notes.begin(), notes.end(), row), notes.end()) << row;
    }
    // MAR 2020 may stand for a day before the death, so the birth is not surely after it. The
    // person is then placed as an ordinary child, with no note of any kind.
    EXPECT_EQ(std::count_if(notes.begin(), notes.end(),
                            [](const std::string& row) { return row.starts_with("@EARLY@"); }),
              0);
}

// Ties that make no heir, each listed with its own reason.
TEST(FamilyAround, ListsASecondPairOfParentsAFosterChildAndAStepchild) {
    // The deceased names two parent families through his own FAMC lines, and neither family lists
    // him as CHIL, so both ties come from his side alone. The foster tie of @K@ is written in the
    // person's record and the step tie of @S@ in the family's, which exercises both ways a tie can
    // be qualified.
    const GedcomResult<Gedcom> read = readGedcom(R"(0 HEAD
0 @D@ INDI
1 SEX M
1 FAMC @F1@
1 FAMC @F2@
1 FAMS @F3@
0 @A@ INDI
0 @B@ INDI
0 @C@ INDI
0 @E@ INDI
0 @G@ INDI
0 @K@ INDI
1 FAMC @F3@
2 PEDI foster
0 @S@ INDI
0 @W@ INDI
0 @F1@ FAM
1 HUSB @A@
1 WIFE @B@
0 @F2@ FAM
1 HUSB @C@
1 WIFE @E@
1 CHIL @G@
0 @F3@ FAM
1 HUSB @D@
1 WIFE @W@
1 CHIL @S@
2 _FREL Step
)");
    ASSERT_FALSE(read.refused()) << read.fault().message;
    const GedcomResult<PlacedFamily> placed = familyAround(*read, "@D@");
    ASSERT_FALSE(placed.refused());
    // The order of the FAMC lines decides: @F1@ comes first, so @A@ and @B@ are the parents.
    EXPECT_EQ(outline(placed->tree.father), "@A@+");
    EXPECT_EQ(outline(placed->tree.mother), "@B@+");
    EXPECT_TRUE(placed->tree.children.empty());
    const std::string second =
        "İkinci bir ana-baba ailesinden (FAMC); yalnız ilk ana-baba ailesi kullanıldı";
    // Only the second couple gets the reason about a second family. Their child @G@ is no sibling,
    // because @F2@ was not used, and falls under the general reason.
    EXPECT_EQ(unplacedRows(*placed),
              (std::vector<std::string>{
                  "@C@: " + second, "@E@: " + second,
                  "@G@: Ağaçta yeri olan bir hısım değil (uzak hısım ya da bir hısımın hısımı)",
                  "@K@: Koruyucu aile çocuğu (PEDI foster); mirasçılık doğurmaz",
                  "@S@: Üvey çocuk; kan bağı yok"}));
}

// The cases include an identifier without its @ signs and an empty one; a lookup must match the
// whole identifier as the file writes it.
TEST(FamilyAround, RefusesAnXrefThatIsNoPerson) {
    const Gedcom gedcom = readDataFile("hand-written.ged");
    for (const std::string_view xref : {"@FM@", "@Z@", "D", ""}) {
        SCOPED_TRACE(xref);
        const GedcomResult<PlacedFamily> placed = familyAround(gedcom, xref);
        ASSERT_TRUE(placed.refused());
        // The view is turned into a std::string so that it can be joined to the literal. For the
        // empty identifier the message simply begins with the space.
        EXPECT_EQ(placed.fault().message, std::string(xref) + " dosyada bir kişi (INDI) değil");
        EXPECT_EQ(placed.fault().line, 0u);
    }
}

// Everybody is either in the tree or listed, for whichever person dies.
TEST(FamilyAround, DropsNobodyWhoeverIsTheDeceased) {
    const Gedcom gedcom = readDataFile("hand-written.ged");
    for (const GedcomPerson& deceased : gedcom.persons) {
        SCOPED_TRACE(deceased.xref);
        const GedcomResult<PlacedFamily> placed = familyAround(gedcom, deceased.xref);
        ASSERT_FALSE(placed.refused());
        std::vector<std::string> accounted = placedIds(placed->tree);
        // The tree's entries do not include the deceased himself, so he is added by hand;
        // otherwise the last loop would report him as dropped.
        accounted.push_back(deceased.xref);
        for (const UnplacedPerson& person : placed->unplaced) {
            // Each listed person is added only after this check, so it catches both a person who
            // is placed and listed and one who is listed twice.
            EXPECT_EQ(std::count(accounted.begin(), accounted.end(), person.xref), 0)
                << person.xref << " is placed and listed";
            accounted.push_back(person.xref);
        }
        // Presence is enough here, not a count of one, because a person reached through several
        // lines may stand in the tree more than once.
        for (const GedcomPerson& person : gedcom.persons) {
            EXPECT_NE(std::find(accounted.begin(), accounted.end(), person.xref), accounted.end())
                << person.xref << " dropped";
        }
    }
}

// Generations of a brother and sister who marry, each pair the children of
// the pair before: every person is reached through twice as many lines as
// his parents.
std::string collapsingPedigree(int generations) {
    std::string text = "0 HEAD\n1 CHAR UTF-8\n0 @P@ INDI\n1 SEX M\n1 DEAT\n2 DATE 1 JAN 2020\n";
    text += "0 @F0@ FAM\n1 HUSB @P@\n";
    for (int g = 0; g < generations; ++g) {
        const std::string n = std::to_string(g);
        // These lines belong to the family record opened last, either @F0@ above or the one
        // written at the end of the previous turn. They must therefore come before the INDI
        // records, which would close that family.
        text += "1 CHIL @A" + n + "@\n1 CHIL @B" + n + "@\n";
        text += "0 @A" + n + "@ INDI\n1 SEX M\n0 @B" + n + "@ INDI\n1 SEX F\n";
        // The new couple's family is opened without children; the next turn supplies them. In the
        // last turn it stays childless, which ends the line.
        text +=
            "0 @F" + std::to_string(g + 1) + "@ FAM\n1 HUSB @A" + n + "@\n1 WIFE @B" + n + "@\n";
    }
    return text;
}

// The file grows by two persons a generation while the tree doubles, so only a limit on the
// entries written, not on the size of the file, can keep the work bounded.
TEST(FamilyAround, WritesAPedigreeCollapseUpToItsBudget) {
    const GedcomResult<Gedcom> small = readGedcom(collapsingPedigree(8));
    ASSERT_FALSE(small.refused());
    const GedcomResult<PlacedFamily> placed = familyAround(*small, "@P@");
    ASSERT_FALSE(placed.refused());
    EXPECT_EQ(placedIds(placed->tree).size(), 510u); // 2 + 4 + ... + 256 entries
    EXPECT_TRUE(placed->unplaced.empty());

    // Thirty generations are only 61 persons, but written out in full they would be 2 + 4 + ... +
    // 2^30 entries, over two billion. The refusal has to come while the tree is being written, not
    // after it.
    const GedcomResult<Gedcom> large = readGedcom(collapsingPedigree(30));
    ASSERT_FALSE(large.refused());
    const GedcomResult<PlacedFamily> refused = familyAround(*large, "@P@");
    ASSERT_TRUE(refused.refused());
    EXPECT_EQ(refused.fault().message,
              "Aile ağacı çok büyük: aynı kişiler ağaçta 20000 kereden çok yeniden yer alıyor "
              "(kuşaklar boyu akraba evlilikleri)");
}

// Three shapes that could make a walk through the family run in a circle or too deep; each must
// end with a usable tree instead of a refusal.
TEST(FamilyAround, CutsACircleAndAVeryDeepLine) {
    // @C@ is his own grandchild's child.
    const GedcomResult<Gedcom> circle = readGedcom("0 HEAD\n0 @D@ INDI\n1 FAMS @F1@\n"
                                                   "0 @F1@ FAM\n1 HUSB @D@\n1 CHIL @C@\n"
                                                   "0 @C@ INDI\n1 FAMS @F2@\n"
                                                   "0 @F2@ FAM\n1 HUSB @C@\n1 CHIL @G@\n"
                                                   "0 @G@ INDI\n1 FAMS @F3@\n"
                                                   "0 @F3@ FAM\n1 HUSB @G@\n1 CHIL @C@\n");
    ASSERT_FALSE(circle.refused()) << circle.fault().message;
    const GedcomResult<PlacedFamily> cut = familyAround(*circle, "@D@");
    ASSERT_FALSE(cut.refused());
    // @G@ is a child of @C@ and @C@ a child of @G@. The walk stops when it would put @C@ below
    // himself, so each of them appears once.
    EXPECT_EQ(outline(cut->tree.children), "@C@+{@G@+}");

    // The deceased the husband of his own parents' family, as a fuzzer
    // wrote it: he is not his own father.
    const GedcomResult<Gedcom> ownFather = readGedcom("0 HEAD\n0 @D@ INDI\n1 SEX M\n"
                                                      "0 @W@ INDI\n1 SEX F\n0 @F1@ FAM\n"
                                                      "1 HUSB @D@\n1 WIFE @W@\n1 CHIL @D@\n");
    ASSERT_FALSE(ownFather.refused()) << ownFather.fault().message;
    const GedcomResult<PlacedFamily> noFather = familyAround(*ownFather, "@D@");
    ASSERT_FALSE(noFather.refused());
    // Only the tie of the deceased to himself is dropped, as father here and as child below. @W@
    // keeps both of her places, mother and spouse, since the same family record makes her both.
    EXPECT_EQ(outline(noFather->tree.father), "");
    EXPECT_EQ(outline(noFather->tree.mother), "@W@+");
    EXPECT_EQ(outline(noFather->tree.spouses), "@W@+");
    EXPECT_TRUE(noFather->tree.children.empty());

    // A single line of descent from @I0@ to @I70@, one child in each generation, so the number of
    // placed entries equals the depth reached.
    std::string line = "0 HEAD\n";
    constexpr int generations = 70;
    for (int g = 0; g < generations; ++g) {
        line += "0 @I" + std::to_string(g) + "@ INDI\n0 @F" + std::to_string(g) +
                "@ FAM\n1 HUSB @I" + std::to_string(g) + "@\n1 CHIL @I" + std::to_string(g + 1) +
                "@\n";
    }
    // The last turn of the loop names @I70@ as a child without writing the record. Without this
    // line that child would be nobody and the count of unplaced persons would be one short.
    line += "0 @I" + std::to_string(generations) + "@ INDI\n";
    const GedcomResult<Gedcom> deep = readGedcom(line);
    ASSERT_FALSE(deep.refused()) << deep.fault().message;
    const GedcomResult<PlacedFamily> placed = familyAround(*deep, "@I0@");
    ASSERT_FALSE(placed.refused());
    // Of the 70 descendants, @I1@ to @I64@ are placed and @I65@ to @I70@ are left over, which
    // gives the six below.
    EXPECT_EQ(placedIds(placed->tree).size(), 64u);
    ASSERT_EQ(placed->unplaced.size(), 6u);
    // Only the person at whom the line was cut is told about the depth; the next one, never
    // reached from the tree, gets the general reason.
    EXPECT_EQ(placed->unplaced[0].xref, "@I65@");
    EXPECT_EQ(placed->unplaced[0].why, "Ağacın alabileceğinden daha derin bir kuşakta");
    EXPECT_EQ(placed->unplaced[1].why, "Ağaçta yeri olan bir hısım değil (uzak hısım ya da bir "
                                       "hısımın hısımı)");
}

} // namespace
} // namespace harzel::genealogy::test
