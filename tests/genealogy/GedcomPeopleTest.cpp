// SPDX-License-Identifier: GPL-3.0-or-later
// A GEDCOM file read into persons and unions: every person and family of
// the file, the deceased's doubtful dates settled as the tree around him
// settles them or as the user answered, a later death divided as his own
// estate, and a family that makes somebody his own ancestor refused.
#include "harzel/GedcomPeople.h"

#include "TreeOutline.h"

#include <gtest/gtest.h>

namespace harzel::genealogy::test {
namespace {

using statute::Sex;

// "2024-09-01", "~2020", "true" for a death at a date nobody knows, "" for
// none.
std::string dateText(const std::optional<statute::FamilyDate>& date) {
    if (!date) {
        return "";
    }
    return date->known ? date->text : "true";
}

// "A+W:M,L" for the union of A and W with their children M and L, "a"
// after an adopted child, " divorced" after a union dissolved.
std::string unionText(const statute::FamilyUnion& joint) {
    std::string text;
    for (const std::string& partner : joint.partners) {
        text += (text.empty() ? "" : "+") + partner;
    }
    text += ':';
    for (std::size_t i = 0; i < joint.children.size(); ++i) {
        text += (i == 0 ? "" : ",") + joint.children[i].id + (joint.children[i].adopted ? "a" : "");
    }
    if (joint.divorced) {
        text += " divorced";
    }
    return text;
}

std::vector<std::string> noteTexts(const GedcomPeople& people) {
    std::vector<std::string> texts;
    for (const PersonNote& note : people.notes) {
        texts.push_back(note.xref + ": " + note.note);
    }
    return texts;
}

struct PersonRow {
    const char* id;
    const char* name;
    Sex sex;
    const char* born;
    const char* died;
};

TEST(GedcomPeople, ReadsTheWholeFileIntoPersonsAndUnions) {
    const Gedcom gedcom = readDataFile("later-death.ged");
    const GedcomResult<GedcomPeople> people = gedcomPeople(gedcom, "@A@");
    ASSERT_FALSE(people.refused()) << people.fault().message;
    const statute::PeopleDocument& document = people->document;
    EXPECT_EQ(document.deceased, "A");
    EXPECT_FALSE(document.divided); // today
    // Every person of the file, in its order, the in-laws and step
    // relations too.
    const std::vector<PersonRow> expected = {
        {"A", "Ahmet Yılmaz", Sex::male, "1950", "2024-03-10"},
        {"W", "Ayşe Kaya", Sex::female, "", ""},
        {"M", "Mehmet Yılmaz", Sex::male, "", ""},
        {"L", "Ali Yılmaz", Sex::male, "", "2024-09-01"},
        {"Z", "Zehra Ak", Sex::female, "", ""},
        {"C", "Can Yılmaz", Sex::male, "", ""},
        {"K", "Kemal Öz", Sex::male, "", "2010"},
        {"S", "Selim Öz", Sex::male, "", ""},
        {"E", "Elif Yılmaz", Sex::female, "", ""},
    };
    ASSERT_EQ(document.people.persons.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].id);
        const statute::PersonRecord& person = document.people.persons[i];
        EXPECT_EQ(person.id, expected[i].id);
        EXPECT_EQ(person.name, expected[i].name);
        EXPECT_EQ(person.sex, expected[i].sex);
        EXPECT_EQ(dateText(person.born), expected[i].born);
        EXPECT_EQ(dateText(person.died), expected[i].died);
    }
    // A year is the days of that year; a day is exact.
    const statute::FamilyDate& kemal = *document.people.persons[6].died;
    EXPECT_EQ(kemal.earliest, (statute::DeathDate{2010, 1, 1}));
    EXPECT_EQ(kemal.latest, (statute::DeathDate{2010, 12, 31}));
    EXPECT_TRUE(document.people.persons[3].died->exact());
    // Ali and Zehra divorced and married again: one union, not dissolved,
    // their son in it. Mehmet adopted Elif alone: a union of him alone.
    std::vector<std::string> unions;
    for (const statute::FamilyUnion& joint : document.people.unions) {
        unions.push_back(unionText(joint));
    }
    EXPECT_EQ(unions, (std::vector<std::string>{"A+W:M,L", "L+Z:C", "K+Z:S", "M:Ea"}));
    // Ali's death is used: his own estate is divided too. Zehra stands in
    // his tree, so nobody calls her an in-law left out.
    EXPECT_EQ(noteTexts(*people),
              (std::vector<std::string>{
                  "@A@: Babası dosyada yok; ölüm anında sağ olmadığı ve başka çocuğu olmadığı "
                  "sayıldı",
                  "@A@: Annesi dosyada yok; ölüm anında sağ olmadığı ve başka çocuğu olmadığı "
                  "sayıldı",
                  "@L@: Mirasbırakandan sonra, paylaştırmadan önce öldü (1 SEP 2024): kendi "
                  "mirası da paylaştırıldı; eşini ve çocuklarını denetleyin"}));
    EXPECT_EQ(unplacedRows({{}, people->unplaced, {}}),
              (std::vector<std::string>{
                  "@K@: Ağaçta yeri olan bir hısım değil (uzak hısım ya da bir hısımın hısımı)",
                  "@S@: Ağaçta yeri olan bir hısım değil (uzak hısım ya da bir hısımın hısımı)"}));
    // The persons' own division makes Ali a later death, with his family.
    const statute::Refusable<statute::FamilyTree> tree =
        statute::deceasedTree(document.people, document.deceased, statute::DeathDate{2025, 6, 1});
    ASSERT_FALSE(tree.refused()) << tree.refusal().message;
    ASSERT_EQ(tree->children.size(), 2u);
    ASSERT_EQ(tree->children[1].laterDeath.size(), 1u);
    const statute::FamilyTree& his = tree->children[1].laterDeath[0];
    ASSERT_EQ(his.spouses.size(), 1u);
    EXPECT_EQ(his.spouses[0].id, "Z");
    EXPECT_EQ(outline(his.children), "C+");
    // Divided after the division date he died after, he is alive at it: no
    // later death, no note.
    GedcomPeopleOptions early;
    early.divided = statute::DeathDate{2024, 6, 1};
    const GedcomResult<GedcomPeople> before = gedcomPeople(gedcom, "@A@", early);
    ASSERT_FALSE(before.refused());
    EXPECT_EQ(before->document.divided->text, "2024-06-01");
    EXPECT_EQ(noteTexts(*before).size(), 2u);
}

// The reader's warnings come first, the @ signs of no note's xref.
TEST(GedcomPeople, ListsTheReadersWarningsFirst) {
    const GedcomResult<GedcomPeople> people =
        importGedcomPeople("0 HEAD\n0 @D@ INDI\n2 SEX M\n1 DEAT\n2 DATE 5 MAR 2020\n", "@D@");
    ASSERT_FALSE(people.refused()) << people.fault().message;
    ASSERT_FALSE(people->notes.empty());
    EXPECT_EQ(people->notes[0].xref, "");
    EXPECT_EQ(people->notes[0].note, "GEDCOM dosyasının 3. satırı: düzey 0 iken 2 geliyor; satır "
                                     "bir üstündeki satırın altında okundu");
    EXPECT_EQ(people->document.people.persons[0].sex, Sex::male);
}

// What the file leaves open, settled as the tree around the deceased
// settles it, else as the user answered: a death whose order is not known
// (asked with both dates), a mother with no death born 120 years before, a
// child with no sex.
struct Answered {
    const char* name;
    std::optional<DeathOrder> order;      // Deniz's "ABT 2020"
    std::optional<bool> motherDeadBefore; // Fatma, born 1900
    std::optional<Sex> childSex;          // Deniz of asked.ged
    const char* deniz;                    // her death in the document
    const char* fatma;
    Sex child;
    // Still asked; never whether the brother with no sex, born in 1890,
    // died before: he stands nowhere, and his note says why.
    std::size_t questions;
};

void PrintTo(const Answered& row, std::ostream* out) {
    *out << row.name;
}

class GedcomAnswersTest : public testing::TestWithParam<Answered> {};

TEST_P(GedcomAnswersTest, SettleWhatTheFileLeavesOpen) {
    const Answered& row = GetParam();
    GedcomPeopleOptions options;
    if (row.order) {
        options.answers.order["@N@"] = *row.order;
    }
    const GedcomResult<GedcomPeople> handWritten =
        gedcomPeople(readDataFile("hand-written.ged"), "@D@", options);
    ASSERT_FALSE(handWritten.refused()) << handWritten.fault().message;
    const statute::PersonRecord& deniz = handWritten->document.people.persons[7];
    ASSERT_EQ(deniz.id, "N");
    EXPECT_EQ(dateText(deniz.died), row.deniz);
    if (row.order == DeathOrder::after) {
        // After him, at a day the file does not say: the division asks it.
        EXPECT_EQ(deniz.died->earliest, (statute::DeathDate{2020, 3, 6}));
        EXPECT_EQ(deniz.died->latest, (statute::DeathDate{2025, 12, 31}));
        EXPECT_TRUE(deniz.died->approximate);
    }
    // The order answered is the document's own, as it stays once written.
    EXPECT_EQ(deniz.diedAfter, row.order == DeathOrder::after ? "D" : "");
    std::size_t asked = 0;
    for (const PersonNote& note : handWritten->notes) {
        if (note.question == PersonQuestion::orderUnknown) {
            ++asked;
            EXPECT_EQ(note.xref, "@N@");
            EXPECT_EQ(note.died, "ABT 2020");
            EXPECT_EQ(note.deceasedDied, "5 MAR 2020");
        }
    }

    options.answers = {};
    if (row.motherDeadBefore) {
        options.answers.deadBefore["@M@"] = *row.motherDeadBefore;
    }
    if (row.childSex) {
        options.answers.sex["@C@"] = *row.childSex;
    }
    const GedcomResult<GedcomPeople> askedFile =
        gedcomPeople(readDataFile("asked.ged"), "@D@", options);
    ASSERT_FALSE(askedFile.refused()) << askedFile.fault().message;
    const std::vector<statute::PersonRecord>& persons = askedFile->document.people.persons;
    EXPECT_EQ(persons[1].id, "M");
    EXPECT_EQ(dateText(persons[1].died), row.fatma);
    EXPECT_EQ(persons[2].id, "C");
    EXPECT_EQ(persons[2].sex, row.child);
    for (const PersonNote& note : askedFile->notes) {
        asked += note.question != PersonQuestion::none ? 1 : 0;
    }
    EXPECT_EQ(asked, row.questions);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GedcomAnswersTest,
    testing::Values(
        Answered{"NotAnswered", {}, {}, {}, "true", "true", Sex::unknown, 3},
        Answered{"Before", DeathOrder::before, true, Sex::female, "true", "true", Sex::female, 0},
        Answered{"After", DeathOrder::after, false, Sex::male, "~2020", "", Sex::male, 0},
        Answered{"NotKnown", DeathOrder::unknown, {}, {}, "true", "true", Sex::unknown, 2}),
    [](const testing::TestParamInfo<Answered>& info) { return std::string(info.param.name); });

// A death the user says came after the deceased's keeps its year when that
// year can end after him; one that the document, reading it no wider than
// written, would end before him is about his day instead.
TEST(GedcomPeople, ADeathAnsweredAfterHimIsWrittenAfterHim) {
    for (const auto& [written, text] :
         {std::pair{"ABT 2020", "~2020"}, std::pair{"ABT 2019", "~2020-03-05"},
          std::pair{"ABT MAR 2020", "~2020-03"}, std::pair{"ABT FEB 2020", "~2020-03-05"}}) {
        SCOPED_TRACE(written);
        GedcomPeopleOptions options;
        options.answers.order["@N@"] = DeathOrder::after;
        const GedcomResult<GedcomPeople> people =
            importGedcomPeople(std::string("0 HEAD\n1 CHAR UTF-8\n0 @D@ INDI\n1 SEX M\n1 DEAT\n"
                                           "2 DATE 5 MAR 2020\n1 FAMC @F@\n0 @P@ INDI\n1 SEX M\n"
                                           "1 DEAT\n2 DATE 1990\n1 FAMS @F@\n0 @N@ INDI\n"
                                           "1 SEX F\n1 DEAT\n2 DATE ") +
                                   written +
                                   "\n1 FAMC @F@\n0 @F@ FAM\n1 HUSB @P@\n1 CHIL @D@\n"
                                   "1 CHIL @N@\n0 TRLR\n",
                               "@D@", options);
        ASSERT_FALSE(people.refused()) << people.fault().message;
        const statute::PersonRecord& sister = people->document.people.persons[2];
        ASSERT_EQ(sister.id, "N");
        EXPECT_EQ(dateText(sister.died), text);
        EXPECT_EQ(sister.diedAfter, "D");
    }
}

TEST(GedcomPeople, RefusesWhatNamesNobodyOrIsNoTree) {
    const GedcomResult<GedcomPeople> nobody =
        importGedcomPeople("0 HEAD\n0 @D@ INDI\n1 SEX M\n", "@Z@");
    ASSERT_TRUE(nobody.refused());
    EXPECT_EQ(nobody.fault().message, "@Z@ dosyada bir kişi (INDI) değil");
    // A father who is his son's son.
    const GedcomResult<GedcomPeople> circle = importGedcomPeople(
        "0 HEAD\n0 @D@ INDI\n1 NAME Ahmet\n1 SEX M\n1 DEAT\n2 DATE 5 MAR 2020\n"
        "0 @S@ INDI\n1 NAME Ali\n1 SEX M\n"
        "0 @F1@ FAM\n1 HUSB @D@\n1 CHIL @S@\n0 @F2@ FAM\n1 HUSB @S@\n1 CHIL @D@\n",
        "@D@");
    ASSERT_TRUE(circle.refused());
    EXPECT_EQ(circle.fault().message, "Ahmet (D) kendi altsoyu olarak girilmiş");
    // A line of descent deeper than any family, which the division would
    // walk one generation a step, is refused; one a generation shorter is
    // read.
    const auto line = [](int generations) {
        std::string file = "0 HEAD\n";
        for (int i = 0; i <= generations; ++i) {
            file += "0 @I" + std::to_string(i) + "@ INDI\n1 SEX M\n";
        }
        for (int i = 0; i < generations; ++i) {
            file += "0 @F" + std::to_string(i) + "@ FAM\n1 HUSB @I" + std::to_string(i) +
                    "@\n1 CHIL @I" + std::to_string(i + 1) + "@\n";
        }
        return importGedcomPeople(file, "@I0@");
    };
    EXPECT_FALSE(line(1000).refused());
    const GedcomResult<GedcomPeople> deep = line(1001);
    ASSERT_TRUE(deep.refused());
    EXPECT_EQ(deep.fault().message, "Dosyadaki bir soy çizgisi 1000 kuşaktan derin; bu "
                                    "derinlikte bir aile paylaştırılamaz");
    const GedcomResult<GedcomPeople> bad = importGedcomPeople("0 HEAD\nCHAR UTF-8\n", "@D@");
    ASSERT_TRUE(bad.refused());
    EXPECT_EQ(bad.fault().message,
              "GEDCOM dosyasının 2. satırı: satır bir düzey sayısıyla (0-99) başlamıyor");
}

} // namespace
} // namespace harzel::genealogy::test
