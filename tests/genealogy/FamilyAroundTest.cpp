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
    const GedcomResult<Gedcom> read = readGedcom(R"(0 HEAD
0 @D@ INDI
1 SEX M
1 DEAT
2 DATE 5 MAR 2020
1 FAMS @F1@
1 FAMC @F0@
0 @EARLY@ INDI
1 SEX F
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
    EXPECT_EQ(outline(placed->tree.siblings), "@POSTHUMOUS@+");
    EXPECT_EQ(unplacedRows(*placed),
              (std::vector<std::string>{"@LATE@: Mirasbırakanın ölümünden sonra doğmuş (31 DEC "
                                        "2020); ölüm anında ana rahminde de olamazdı",
                                        "@GRAND@: Ağaçta yeri olan bir hısım değil (uzak hısım "
                                        "ya da bir hısımın hısımı)"}));
    const std::string conceived = "ölüm anında ana rahminde idiyse sağ doğmak koşuluyla "
                                  "mirasçıdır (TMK 28, 582); sağ sayıldı";
    const std::vector<std::string> notes = noteRows(*placed);
    for (const std::string& row :
         {"@SOON@: Mirasbırakanın ölümünden sonra doğmuş (30 DEC 2020): " + conceived,
          "@POSTHUMOUS@: Mirasbırakanın ölümünden sonra doğmuş (1 OCT 2020): " + conceived}) {
        EXPECT_NE(std::find(notes.begin(), notes.end(), row), notes.end()) << row;
    }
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

// Genealogy programs' rule: a person with no death in the file who was born
// more than 110 years before the death, or whose parent was born more than
// 150 years before it, did not live to see it. The mother of a deceased who
// died on 5 March 2020, her own mother beside her.
struct ProbablyDead {
    const char* name;
    const char* motherBorn;      // nullptr: no BIRT
    const char* grandmotherBorn; // nullptr: no BIRT
    bool alive;
    const char* note; // on the mother; nullptr: none
};

void PrintTo(const ProbablyDead& row, std::ostream* out) {
    *out << row.name;
}

class ProbablyDeadRule : public testing::TestWithParam<ProbablyDead> {};

std::string birthLines(const char* date) {
    return date == nullptr ? "" : std::string("1 BIRT\n2 DATE ") + date + "\n";
}

TEST_P(ProbablyDeadRule, CountsAPersonTooOldToBeAliveAsDeadWithANote) {
    const ProbablyDead& row = GetParam();
    const GedcomResult<Gedcom> read = readGedcom(
        "0 HEAD\n0 @D@ INDI\n1 DEAT\n2 DATE 5 MAR 2020\n1 FAMC @F1@\n0 @M@ INDI\n1 NAME Ayşe\n1 "
        "SEX "
        "F\n" +
        birthLines(row.motherBorn) +
        "1 FAMS @F1@\n1 FAMC @F2@\n0 @G@ INDI\n1 NAME Fatma\n1 SEX F\n" +
        birthLines(row.grandmotherBorn) +
        "1 DEAT Y\n1 FAMS @F2@\n0 @F1@ FAM\n1 WIFE @M@\n1 CHIL @D@\n0 @F2@ FAM\n1 WIFE @G@\n1 CHIL "
        "@M@\n");
    ASSERT_FALSE(read.refused()) << read.fault().message;
    const GedcomResult<PlacedFamily> placed = familyAround(*read, "@D@");
    ASSERT_FALSE(placed.refused()) << placed.fault().message;
    ASSERT_TRUE(placed->tree.mother);
    EXPECT_EQ(placed->tree.mother->alive, row.alive);
    std::vector<std::string> notes;
    for (const std::string& note : noteRows(*placed)) {
        if (note.starts_with("@M@") && note.find("ölüm kaydı yok") != std::string::npos) {
            notes.push_back(note);
        }
    }
    EXPECT_EQ(notes, row.note == nullptr
                         ? std::vector<std::string>{}
                         : std::vector<std::string>{std::string("@M@: ") + row.note});
    // The note is the question a window puts, by her birth or her mother's.
    std::vector<PersonQuestion> questions;
    for (const PersonNote& note : placed->notes) {
        if (note.question == PersonQuestion::probablyDead ||
            note.question == PersonQuestion::probablyDeadByParent) {
            EXPECT_EQ(note.xref, "@M@");
            questions.push_back(note.question);
        }
    }
    const PersonQuestion expected = row.motherBorn != nullptr
                                        ? PersonQuestion::probablyDead
                                        : PersonQuestion::probablyDeadByParent;
    EXPECT_EQ(questions, row.note == nullptr ? std::vector<PersonQuestion>{}
                                             : std::vector<PersonQuestion>{expected});
}

constexpr const char* byBirth =
    "Dosyada ölüm kaydı yok, ama mirasbırakanın ölümünden 110 yıldan çok önce doğmuş (%s); "
    "genealoji programlarının kuralıyla ondan önce öldüğü sayıldı: sağ idiyse kendiniz girin";

std::string byBirthOf(std::string_view date) {
    std::string text = byBirth;
    return text.replace(text.find("%s"), 2, date);
}

const std::string born1909 = byBirthOf("1909");
const std::string bornADayEarly = byBirthOf("4 MAR 1910");
const std::string bornAbout = byBirthOf("ABT 1900");
const std::string bornBefore = byBirthOf("BEF 1910");
const std::string byMother =
    "Dosyada ölüm kaydı yok, ama Fatma (1869) mirasbırakanın ölümünden 150 yıldan çok önce "
    "doğmuş; genealoji programlarının kuralıyla ondan önce öldüğü sayıldı: sağ idiyse kendiniz "
    "girin";

INSTANTIATE_TEST_SUITE_P(
    Table, ProbablyDeadRule,
    testing::Values(
        ProbablyDead{"BornTheDayAfter110YearsBefore", "6 MAR 1910", nullptr, true, nullptr},
        ProbablyDead{"BornExactly110YearsBefore", "5 MAR 1910", nullptr, true, nullptr},
        ProbablyDead{"BornADayEarlier", "4 MAR 1910", nullptr, false, bornADayEarly.c_str()},
        ProbablyDead{"BornIn1909", "1909", nullptr, false, born1909.c_str()},
        ProbablyDead{"BornIn1910", "1910", nullptr, true, nullptr},
        ProbablyDead{"BornAbout1905", "ABT 1905", nullptr, true, nullptr},
        ProbablyDead{"BornAbout1900", "ABT 1900", nullptr, false, bornAbout.c_str()},
        ProbablyDead{"BornBefore1910", "BEF 1910", nullptr, false, bornBefore.c_str()},
        ProbablyDead{"BornAfter1850", "AFT 1850", nullptr, true, nullptr},
        ProbablyDead{"MotherBornIn1869", nullptr, "1869", false, byMother.c_str()},
        ProbablyDead{"MotherBornIn1870", nullptr, "1870", true, nullptr},
        ProbablyDead{"OwnBirthFirst", "1909", "1800", false, born1909.c_str()},
        ProbablyDead{"NoBirthAnywhere", nullptr, nullptr, true, nullptr}),
    [](const testing::TestParamInfo<ProbablyDead>& info) { return std::string(info.param.name); });

// A birth whose days reach past the 300 days after the death is said, not
// guessed; one that lies wholly past them is no heir's. "ABT 2027" is
// 2022-2032, "ABT 2024" 2019-2029.
TEST(FamilyAround, SaysWhereABirthMayBeTooLongAfterTheDeath) {
    const GedcomResult<Gedcom> read = readGedcom(R"(0 HEAD
0 @D@ INDI
1 DEAT
2 DATE 5 MAR 2020
1 FAMS @F1@
0 @LATE@ INDI
1 BIRT
2 DATE ABT 2027
0 @PERHAPS@ INDI
1 BIRT
2 DATE ABT 2024
0 @OPEN@ INDI
1 BIRT
2 DATE AFT 1990
0 @BEFORE@ INDI
1 BIRT
2 DATE BET 1990 AND 2019
0 @F1@ FAM
1 HUSB @D@
1 CHIL @LATE@
1 CHIL @PERHAPS@
1 CHIL @OPEN@
1 CHIL @BEFORE@
)");
    ASSERT_FALSE(read.refused()) << read.fault().message;
    const GedcomResult<PlacedFamily> placed = familyAround(*read, "@D@");
    ASSERT_FALSE(placed.refused());
    EXPECT_EQ(outline(placed->tree.children), "@PERHAPS@+,@OPEN@+,@BEFORE@+");
    EXPECT_EQ(unplacedRows(*placed).front(),
              "@LATE@: Mirasbırakanın ölümünden sonra doğmuş (ABT 2027); ölüm anında ana rahminde "
              "de olamazdı");
    const std::string maybe = "mirasbırakanın ölümünden 300 günden çok sonra olabilir; ölüm "
                              "anında doğmuş ya da ana rahminde olduğu sayıldı: değilse mirasçı "
                              "değildir (TMK 28)";
    std::vector<std::string> births;
    for (const std::string& note : noteRows(*placed)) {
        if (note.find("Doğum tarihi") != std::string::npos) {
            births.push_back(note);
        }
    }
    EXPECT_EQ(births, (std::vector<std::string>{"@PERHAPS@: Doğum tarihi (ABT 2024) " + maybe,
                                                "@OPEN@: Doğum tarihi (AFT 1990) " + maybe}));
}

const std::string missingParent =
    "dosyada yok; ölüm anında sağ olmadığı ve başka çocuğu olmadığı sayıldı";

// "AFT 5 MAR 2020" is the day after at the earliest: alive at a death on the
// 5th. A death "ABT 1990" lies wholly before one in 2020: no note.
// A Julian date is compared as the Gregorian day it is.
TEST(FamilyAround, PlacesDeathsByTheirRanges) {
    const GedcomResult<Gedcom> read = readGedcom(R"(0 HEAD
0 @D@ INDI
1 SEX M
1 DEAT
2 DATE 5 MAR 2020
1 FAMS @F1@
0 @W@ INDI
1 SEX F
1 DEAT
2 DATE AFT 5 MAR 2020
0 @C@ INDI
1 SEX M
1 DEAT
2 DATE ABT 1990
0 @E@ INDI
1 SEX F
1 DEAT
2 DATE @#DJULIAN@ 22 FEB 2020
0 @F1@ FAM
1 HUSB @D@
1 WIFE @W@
1 CHIL @C@
1 CHIL @E@
)");
    ASSERT_FALSE(read.refused()) << read.fault().message;
    const GedcomResult<PlacedFamily> placed = familyAround(*read, "@D@");
    ASSERT_FALSE(placed.refused());
    EXPECT_EQ(outline(placed->tree.spouses), "@W@+");
    // Julian 22 February 2020 is Gregorian 6 March, 13 days later.
    EXPECT_EQ(outline(placed->tree.children), "@C@-,@E@+");
    EXPECT_EQ(
        noteRows(*placed),
        (std::vector<std::string>{"@W@: Ölüm tarihi mirasbırakandan sonra: paylaşımdan önce "
                                  "öldüyse kendi ailesini girin",
                                  "@E@: Ölüm tarihi mirasbırakandan sonra: paylaşımdan önce "
                                  "öldüyse kendi ailesini girin",
                                  "@D@: Babası " + missingParent, "@D@: Annesi " + missingParent}));
}

// A relative whose sex the file leaves out matters only where he can take
// or pass on a share: a child who died before the deceased and left nobody
// is left out with why, as is a child born dead after the death; one who
// lived or left a child is named to enter.
TEST(FamilyAround, AsksForASexOnlyWhereItMatters) {
    const GedcomResult<Gedcom> read = readGedcom(R"(0 HEAD
0 @D@ INDI
1 SEX F
1 DEAT
2 DATE 5 MAR 2020
1 FAMS @F1@
0 @STILL@ INDI
1 DEAT
2 DATE 1 JAN 1990
0 @ALIVE@ INDI
0 @PARENT@ INDI
1 DEAT Y
1 FAMS @F2@
0 @KNOWN@ INDI
1 SEX M
1 DEAT Y
0 @GRAND@ INDI
1 SEX M
0 @BORNDEAD@ INDI
1 BIRT
2 DATE 1 MAY 2020
1 DEAT
2 DATE 1 MAY 2020
2 AGE stillborn
0 @F1@ FAM
1 WIFE @D@
1 CHIL @BORNDEAD@
1 CHIL @STILL@
1 CHIL @ALIVE@
1 CHIL @PARENT@
1 CHIL @KNOWN@
0 @F2@ FAM
1 HUSB @PARENT@
1 CHIL @GRAND@
)");
    ASSERT_FALSE(read.refused()) << read.fault().message;
    const GedcomResult<PlacedFamily> placed = familyAround(*read, "@D@");
    ASSERT_FALSE(placed.refused());
    EXPECT_EQ(outline(placed->tree.children), "@ALIVE@+,@PARENT@-{@GRAND@+},@KNOWN@-");
    EXPECT_EQ(unplacedRows(*placed),
              (std::vector<std::string>{
                  "@STILL@: Cinsiyeti dosyada yok, ama mirasbırakandan önce ve altsoy bırakmadan "
                  "öldüğünden iki hukukta da pay almaz, pay geçirmez",
                  "@BORNDEAD@: Ölü doğmuş (AGE STILLBORN); sağ doğmayan mirasçı olamaz (TMK 28)"}));
    std::vector<std::string> sexes;
    for (const std::string& note : noteRows(*placed)) {
        if (note.find("Cinsiyeti") != std::string::npos) {
            sexes.push_back(note);
        }
    }
    const std::string enter = ": Cinsiyeti dosyada yok (SEX): paylaşımı etkilediğinden girilmeli";
    EXPECT_EQ(sexes, (std::vector<std::string>{"@ALIVE@" + enter, "@PARENT@" + enter}));
    std::vector<std::string> asked;
    for (const PersonNote& note : placed->notes) {
        if (note.question == PersonQuestion::sexMissing) {
            asked.push_back(note.xref);
        }
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"@ALIVE@", "@PARENT@"}));
}

// A spouse who is also the deceased's child in the file (a file made to
// break the tree) stays his spouse though, as a child with no sex who died
// childless, he is not placed again; he is never listed as left out.
TEST(FamilyAround, KeepsASexlessSpouseWhoIsAlsoAChild) {
    const GedcomResult<Gedcom> read = readGedcom(R"(0 HEAD
0 @D@ INDI
1 SEX M
1 DEAT
2 DATE 5 MAR 2020
1 FAMS @F1@
0 @S@ INDI
1 DEAT
2 DATE 1990
1 FAMS @F1@
1 FAMC @F1@
0 @F1@ FAM
1 HUSB @D@
1 WIFE @S@
1 CHIL @S@
)");
    ASSERT_FALSE(read.refused()) << read.fault().message;
    const GedcomResult<PlacedFamily> placed = familyAround(*read, "@D@");
    ASSERT_FALSE(placed.refused());
    EXPECT_EQ(outline(placed->tree.spouses), "@S@-");
    EXPECT_EQ(outline(placed->tree.children), "");
    EXPECT_TRUE(unplacedRows(*placed).empty());
}

// A man's FAM records with wives alive at his death place every one of
// them; one who died before him stays as his spouse who died, a divorced
// one is left out with why. A woman's two husbands are placed as the file
// has them: the division refuses them.
TEST(FamilyAround, PlacesEachWifeOfHisFamilies) {
    const Gedcom gedcom = readDataFile("wives.ged");
    const GedcomResult<PlacedFamily> man = familyAround(gedcom, "@D@");
    ASSERT_FALSE(man.refused()) << man.fault().message;
    EXPECT_EQ(outline(man->tree.spouses), "@W1@+,@W2@+,@W3@-");
    EXPECT_EQ(outline(man->tree.children), "@S@+,@K@+");
    const std::vector<std::string> unplaced = unplacedRows(*man);
    ASSERT_FALSE(unplaced.empty());
    EXPECT_EQ(unplaced.front(), "@W4@: Mirasbırakandan boşanmış eş (DIV)");

    const GedcomResult<PlacedFamily> woman = familyAround(gedcom, "@E@");
    ASSERT_FALSE(woman.refused()) << woman.fault().message;
    EXPECT_EQ(outline(woman->tree.spouses), "@H1@+,@H2@+");
}

} // namespace
} // namespace harzel::genealogy::test
