// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a GEDCOM file: the faults that refuse it, each with its line and
// the message the user sees; the line ends, byte order mark and continuation
// lines genealogy programs write; what INDI and FAM records give, both sides
// of every link merged.
#include "harzel/GedcomReader.h"

#include <gtest/gtest.h>
#include <ostream>

namespace harzel::genealogy {
namespace {

struct ReadingFault {
    const char* name;
    std::string bytes;
    std::size_t line;
    std::string message;
};

void PrintTo(const ReadingFault& row, std::ostream* out) {
    *out << row.name;
}

const std::string head = "0 HEAD\n1 CHAR UTF-8\n";

class GedcomFaults : public testing::TestWithParam<ReadingFault> {};

TEST_P(GedcomFaults, RefuseTheFileWithTheLineAndMessage) {
    const ReadingFault& row = GetParam();
    const GedcomResult<Gedcom> read = readGedcom(row.bytes);
    // A file read without a fault has none to show, so the test stops here before asking for its
    // line and message.
    ASSERT_TRUE(read.refused());
    EXPECT_EQ(read.fault().line, row.line);
    EXPECT_EQ(read.fault().message, row.message);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GedcomFaults,
    testing::Values(
        ReadingFault{"Empty", "", 0, "GEDCOM dosyası boş: hiç kayıt yok"},
        ReadingFault{"OnlyBlankLines", "\xEF\xBB\xBF\r\n  \n\t\n", 0,
                     "GEDCOM dosyası boş: hiç kayıt yok"},
        ReadingFault{"NoLevel", head + "NAME Ayşe\n", 3,
                     "GEDCOM dosyasının 3. satırı: satır bir düzey sayısıyla (0-99) başlamıyor"},
        ReadingFault{"LevelOfThreeDigits", head + "100 NOTE x\n", 3,
                     "GEDCOM dosyasının 3. satırı: satır bir düzey sayısıyla (0-99) başlamıyor"},
        ReadingFault{"LevelGluedToTag", "0HEAD\n", 1,
                     "GEDCOM dosyasının 1. satırı: satır bir düzey sayısıyla (0-99) başlamıyor"},
        ReadingFault{"FirstLineNotARecord", "1 HEAD\n", 1,
                     "GEDCOM dosyasının 1. satırı: dosyanın ilk satırı 0 düzeyinde olmalı"},
        ReadingFault{"UnclosedXref", head + "0 @I1 INDI\n", 3,
                     "GEDCOM dosyasının 3. satırı: @ ile başlayan kimlik boş ya da @ ile "
                     "bitmiyor"},
        ReadingFault{"EmptyXref", head + "0 @@ INDI\n", 3,
                     "GEDCOM dosyasının 3. satırı: @ ile başlayan kimlik boş ya da @ ile "
                     "bitmiyor"},
        ReadingFault{"NoTag", head + "0 @I1@\n", 3,
                     "GEDCOM dosyasının 3. satırı: düzey sayısından sonra etiket yok"},
        ReadingFault{"BadTag", head + "0 @I1@ INDI\n1 NA-ME Ayşe\n", 4,
                     "GEDCOM dosyasının 4. satırı: 'NA-ME' bir etiket değil: etiket yalnız "
                     "harf, rakam ve _ içerir"},
        ReadingFault{"BadTagLikeABlank", head + "1 %1%s\n", 3,
                     "GEDCOM dosyasının 3. satırı: '%1%s' bir etiket değil: etiket yalnız harf, "
                     "rakam ve _ içerir"},
        ReadingFault{"PersonWithoutXref", head + "0 INDI\n1 NAME Ayşe\n", 3,
                     "GEDCOM dosyasının 3. satırı: INDI kaydının @…@ kimliği yok"},
        ReadingFault{"PersonTwice", head + "0 @I1@ INDI\n0 @I2@ INDI\n0 @I1@ INDI\n", 5,
                     "GEDCOM dosyasının 5. satırı: @I1@ kimliği iki kayıtta kullanılmış"},
        ReadingFault{"FamilyWithAPersonsXref", head + "0 @I1@ INDI\n0 @I1@ FAM\n", 4,
                     "GEDCOM dosyasının 4. satırı: @I1@ kimliği iki kayıtta kullanılmış"}),
    [](const testing::TestParamInfo<ReadingFault>& info) { return std::string(info.param.name); });

// What genealogy programs write against the standard but without doubt of
// what they meant: read, and each told with its line.
struct Leniency {
    const char* name;
    std::string bytes;
    std::vector<std::string> names; // of the persons read
    std::vector<std::string> warnings;
};

void PrintTo(const Leniency& row, std::ostream* out) {
    *out << row.name;
}

class GedcomLeniency : public testing::TestWithParam<Leniency> {};

TEST_P(GedcomLeniency, ReadsTheFileAndListsEveryWarning) {
    const Leniency& row = GetParam();
    const GedcomResult<Gedcom> read = readGedcom(row.bytes);
    ASSERT_FALSE(read.refused()) << read.fault().message;
    std::vector<std::string> names;
    for (const GedcomPerson& person : read->persons) {
        names.push_back(person.name);
    }
    EXPECT_EQ(names, row.names);
    std::vector<std::string> warnings;
    for (const GedcomWarning& warning : read->warnings) {
        warnings.push_back(std::to_string(warning.line) + "|" + warning.message);
    }
    EXPECT_EQ(warnings, row.warnings);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GedcomLeniency,
    testing::Values(
        Leniency{"LevelJump",
                 head + "0 @I1@ INDI\n1 BIRT\n3 DATE 1950\n4 _X y\n1 NAME Ali\n",
                 {"Ali"},
                 {"5|GEDCOM dosyasının 5. satırı: düzey 1 iken 3 geliyor; satır bir üstündeki "
                  "satırın altında okundu"}},
        Leniency{"LeadingSpaces",
                 head + "0 @I1@ INDI\n  1 NAME Ali\n\t1 SEX M\n",
                 {"Ali"},
                 {"4|GEDCOM dosyasının 4. satırı: satır boşlukla başlıyor; boşluklar atlandı "
                  "(dosyada böyle 2 satır var)"}},
        Leniency{"TrailerBeforeTheEnd",
                 head + "0 @I1@ INDI\n1 NAME Ali\n0 TRLR\n\n0 @I2@ INDI\n1 NAME Can\n0 TRLR\n",
                 {"Ali", "Can"},
                 {"5|GEDCOM dosyasının 5. satırı: dosya bitmeden 0 TRLR (dosya sonu) geliyor; "
                  "ardından gelen kayıtlar da okundu"}},
        Leniency{"JunkAfterTheTrailer",
                 head + "0 @I1@ INDI\n1 NAME Ali\n0 TRLR\nx y\n\n3 Z\n",
                 {"Ali"},
                 {"5|GEDCOM dosyasının 5. satırı: 0 TRLR (dosya sonu) satırından sonraki 2 satır "
                  "bir kayıt değil; okunmadı"}},
        Leniency{"DateWithDots",
                 head + "0 @I1@ INDI\n1 NAME Ali\n1 BIRT\n2 DATE 18.11.1969\n",
                 {"Ali"},
                 {"6|GEDCOM dosyasının 6. satırı: tarih '18.11.1969' GEDCOM'un yazdığı gibi "
                  "değil; gün.ay.yıl olarak okundu"}},
        Leniency{"InTheOrderOfTheLines",
                 head + "0 @I1@ INDI\n1 NAME Ay\xFE"
                        "e\n1 BIRT\n3 DATE 1.2.1950\n",
                 {"Ayþe"},
                 {"4|GEDCOM dosyasının 4. satırı: UTF-8 olmayan 0xFE baytı Windows-1252 "
                  "karakteri olarak okundu (þ)",
                  "6|GEDCOM dosyasının 6. satırı: düzey 1 iken 3 geliyor; satır bir üstündeki "
                  "satırın altında okundu",
                  "6|GEDCOM dosyasının 6. satırı: tarih '1.2.1950' GEDCOM'un yazdığı gibi "
                  "değil; gün.ay.yıl olarak okundu"}}),
    [](const testing::TestParamInfo<Leniency>& info) { return std::string(info.param.name); });

// One small family written with each line end a program may use.
struct Layout {
    const char* name;
    std::string bytes;
};

void PrintTo(const Layout& row, std::ostream* out) {
    *out << row.name;
}

// Puts end after each line, the last one included, and start once before the first. The family is
// linked from both sides, and its note is continued with CONC and CONT, so that a layout which
// upsets the levels or joins lines wrongly shows up in the result.
std::string familyWith(std::string_view end, std::string_view start = "") {
    const std::vector<std::string_view> lines = {"0 HEAD",
                                                 "1 CHAR UTF-8",
                                                 "0 @I1@ INDI",
                                                 "1 NAME Ayşe /Kaya/",
                                                 "2 GIVN Ayşe",
                                                 "1 SEX F",
                                                 "1 NOTE Uzun bir",
                                                 "2 CONC  not",
                                                 "2 CONT ikinci satır",
                                                 "1 FAMS @F1@",
                                                 "0 @I2@ INDI",
                                                 "1 NAME Can /Kaya/",
                                                 "1 FAMC @F1@",
                                                 "0 @F1@ FAM",
                                                 "1 WIFE @I1@",
                                                 "1 CHIL @I2@",
                                                 "0 TRLR"};
    std::string bytes(start);
    for (const std::string_view line : lines) {
        bytes += line;
        bytes += end;
    }
    return bytes;
}

class GedcomLayouts : public testing::TestWithParam<Layout> {};

// The expected values are fixed here and not in the rows: whatever the line ends or padding, the
// same two persons and one family must come out.
TEST_P(GedcomLayouts, ReadTheSameFamily) {
    const GedcomResult<Gedcom> read = readGedcom(GetParam().bytes);
    ASSERT_FALSE(read.refused()) << read.fault().message;
    // The counts are asserted before the elements are used, so a layout that loses a record fails
    // here and does not read past the end.
    ASSERT_EQ(read->persons.size(), 2u);
    EXPECT_EQ(read->persons[0].name, "Ayşe Kaya");
    EXPECT_EQ(read->persons[0].sex, statute::Sex::female);
    EXPECT_EQ(read->persons[0].spouseIn, std::vector<std::string>{"@F1@"});
    EXPECT_EQ(read->persons[1].name, "Can Kaya");
    ASSERT_EQ(read->families.size(), 1u);
    EXPECT_EQ(read->families[0].wife, "@I1@");
    EXPECT_EQ(read->families[0].children, std::vector<std::string>{"@I2@"});
}

// The row without a trailer cuts 8 characters: the 7 of the TRLR line with its line end, and the
// line end before it. The file then stops right after the last CHIL line, which must still be
// read. The junk row adds an invalid byte and a jump to level 3 after TRLR; either would refuse
// the file earlier on, so it shows that reading ends at the trailer.
INSTANTIATE_TEST_SUITE_P(
    Table, GedcomLayouts,
    testing::Values(Layout{"Lf", familyWith("\n")}, Layout{"CrLf", familyWith("\r\n")},
                    Layout{"Cr", familyWith("\r")},
                    Layout{"ByteOrderMark", familyWith("\r\n", "\xEF\xBB\xBF")},
                    Layout{"NoTrailerNoLastEnd",
                           familyWith("\n").substr(0, familyWith("\n").size() - 8)},
                    Layout{"JunkAfterTrailer", familyWith("\n") + "garbage \x01\xFF\n3 X\n"},
                    Layout{"BlankLinesAndIndent",
                           [] {
                               // The doubled line end leaves a blank line after each line of the
                               // file.
                               std::string text = familyWith("\n\n");
                               // Indents the lines of level 1 by two spaces. After the insertion
                               // the digit stands at at + 3, so the search goes on from there.
                               for (std::size_t at = text.find("\n1 "); at != std::string::npos;
                                    at = text.find("\n1 ", at + 3)) {
                                   text.insert(at + 1, "  ");
                               }
                               return text;
                           }()}),
    [](const testing::TestParamInfo<Layout>& info) { return std::string(info.param.name); });

TEST(GedcomRecords, ReadNamesSexesEventsAndContinuedText) {
    const GedcomResult<Gedcom> read = readGedcom(head + R"(0 @I1@ INDI
1 NAME Mehmet Ali/Yıl
2 CONC maz/ Jr.
1 SEX M
1 _UID 1234
1 BIRT
2 DATE ABT 1950
2 _CUSTOM
3 DEEPER x
1 DEAT Y
0 @I2@ INDI
1 NAME
2 GIVN Elif
2 SURN Öz
1 SEX U
1 DEAT
2 PLAC İzmir
0 @I3@ INDI
1 SEX F
1 DEAT
2 DATE 3 MAR 2021
1 DEAT
2 DATE 1 JAN 1999
0 @S1@ SOUR
1 TITL Nüfus kaydı
0 TRLR
)");
    ASSERT_FALSE(read.refused()) << read.fault().message;
    ASSERT_EQ(read->persons.size(), 3u);
    const GedcomPerson& first = read->persons[0];
    EXPECT_EQ(first.name, "Mehmet Ali Yılmaz Jr.");
    EXPECT_EQ(first.sex, statute::Sex::male);
    ASSERT_TRUE(first.birth() && first.birth()->date);
    EXPECT_EQ(first.birth()->date->text, "ABT 1950");
    ASSERT_TRUE(first.death());
    EXPECT_FALSE(first.death()->date); // "DEAT Y": dead, date unknown
    EXPECT_EQ(first.line, 3u);
    const GedcomPerson& second = read->persons[1];
    EXPECT_EQ(second.name, "Elif Öz");
    EXPECT_EQ(second.sex, statute::Sex::unknown);
    EXPECT_TRUE(second.death() && !second.death()->date);
    const GedcomPerson& third = read->persons[2];
    EXPECT_EQ(third.name, "");
    ASSERT_TRUE(third.death() && third.death()->date);
    EXPECT_EQ(third.death()->date->text, "3 MAR 2021"); // the first DEAT
    EXPECT_FALSE(third.birth());
}

// The events' dates are kept as written and read when asked for: each
// stays his own whichever the file writes first, with or without a date.
TEST(GedcomRecords, KeepEachEventsDateWhicheverComesFirst) {
    const GedcomResult<Gedcom> read = readGedcom(head + R"(0 @I1@ INDI
1 DEAT
2 DATE BET 1899 AND 1905
1 BIRT
2 DATE 18.11.1840
0 @I2@ INDI
1 DEAT
2 DATE 3 MAR 2021
1 BIRT
0 @I3@ INDI
1 BIRT
2 DATE
0 TRLR
)");
    ASSERT_FALSE(read.refused()) << read.fault().message;
    ASSERT_EQ(read->persons.size(), 3u);
    const GedcomPerson& first = read->persons[0];
    ASSERT_TRUE(first.birth() && first.birth()->date && first.death() && first.death()->date);
    EXPECT_EQ(first.birth()->date->text, "18.11.1840");
    EXPECT_TRUE(first.birth()->date->numeric);
    EXPECT_EQ(first.birth()->date->year, 1840);
    EXPECT_EQ(first.death()->date->text, "BET 1899 AND 1905");
    EXPECT_TRUE(first.death()->date->approximate);
    const GedcomPerson& second = read->persons[1];
    ASSERT_TRUE(second.birth() && second.death() && second.death()->date);
    EXPECT_FALSE(second.birth()->date);
    EXPECT_EQ(second.death()->date->text, "3 MAR 2021");
    EXPECT_TRUE(second.death()->date->exact());
    const GedcomPerson& third = read->persons[2];
    ASSERT_TRUE(third.birth() && third.birth()->date); // a DATE line with nothing on it
    EXPECT_EQ(third.birth()->date->text, "");
    EXPECT_FALSE(third.dead());
    ASSERT_EQ(read->warnings.size(), 1u);
    EXPECT_EQ(read->warnings[0].line, 7u);
}

// Each side of a link is enough: programs write both, but not always.
TEST(GedcomRecords, MergeBothSidesOfEveryLink) {
    // Some ties are written on one side only, some on both, and a few lead nowhere: @Z@ has no
    // person record and @F9@ no family record. @E@ is used in @F2@ before its own record appears,
    // so ties can only be settled once the whole file has been read.
    const GedcomResult<Gedcom> read = readGedcom(head + R"(0 @H@ INDI
1 SEX M
1 FAMS @F1@
0 @W@ INDI
1 SEX F
0 @A@ INDI
1 FAMC @F1@
2 PEDI adopted
0 @B@ INDI
1 FAMC @F1@
2 _FREL Step
2 _MREL Birth
1 FAMC @F9@
0 @C@ INDI
1 ADOP Y
2 FAMC @F1@
3 ADOP WIFE
0 @D@ INDI
1 SEX M
1 FAMS @F2@
0 @F1@ FAM
1 WIFE @W@
1 CHIL @C@
1 CHIL @Z@
1 DIV
0 @F2@ FAM
1 HUSB @W@
1 CHIL @E@
2 _FREL Foster
1 CHIL @H@
0 @E@ INDI
)");
    ASSERT_FALSE(read.refused()) << read.fault().message;
    // The lookup gives a pointer, null for an unknown identifier as the end of this test shows;
    // both families are in the text above, so it is followed directly.
    const GedcomFamily& first = *read->family("@F1@");
    EXPECT_EQ(first.husband, "@H@"); // from his FAMS, into the empty place
    EXPECT_EQ(first.wife, "@W@");
    // The family's own CHIL lines come first, then the children known only from their FAMC, in the
    // order of their records.
    EXPECT_EQ(first.children, (std::vector<std::string>{"@C@", "@A@", "@B@"})); // @Z@ is nobody
    EXPECT_TRUE(first.divorced);
    const GedcomFamily& second = *read->family("@F2@");
    EXPECT_EQ(second.husband, "@W@"); // the FAM side wins; @D@'s FAMS is dropped
    // @D@ does not slip into the free place of the wife: a male spouse belongs in the husband's
    // place, and that one is taken.
    EXPECT_EQ(second.wife, "");
    // His own list is cleared as well, so that the person and the family never tell different
    // stories about the same tie.
    EXPECT_TRUE(read->person("@D@")->spouseIn.empty());
    // @W@ has no FAMS line at all; both entries come from the family records, the second from her
    // place as husband in @F2@.
    EXPECT_EQ(read->person("@W@")->spouseIn, (std::vector<std::string>{"@F1@", "@F2@"}));

    // The kind of tie is held for each parent apart, since a child may be born to one and adopted
    // by the other.
    struct Link {
        const char* person;
        const char* family;
        Pedigree father;
        Pedigree mother;
    };
    // PEDI covers both parents, so @A@ is adopted by both. _FREL and _MREL each cover one, and the
    // side that is not mentioned stays birth, as for the mother of @E@. The ADOP WIFE of @C@
    // touches the mother only. @H@ has a bare CHIL line and so is a child by birth of both.
    const Link links[] = {
        {"@A@", "@F1@", Pedigree::adopted, Pedigree::adopted},
        {"@B@", "@F1@", Pedigree::step, Pedigree::birth},
        {"@C@", "@F1@", Pedigree::birth, Pedigree::adopted},
        {"@E@", "@F2@", Pedigree::foster, Pedigree::birth},
        {"@H@", "@F2@", Pedigree::birth, Pedigree::birth},
    };
    for (const Link& link : links) {
        SCOPED_TRACE(link.person);
        const GedcomPerson& person = *read->person(link.person);
        // One tie for each child also when it was written twice: @C@ names @F1@ under ADOP and is
        // listed there as CHIL, and the two are merged.
        ASSERT_EQ(person.childOf.size(), 1u); // @B@'s FAMC of no family is dropped
        EXPECT_EQ(person.childOf[0].family, link.family);
        EXPECT_EQ(person.childOf[0].father, link.father);
        EXPECT_EQ(person.childOf[0].mother, link.mother);
    }
    // An identifier that is nowhere in the file gives null. A FAMC naming @F9@ does not bring that
    // family into being.
    EXPECT_EQ(read->person("@Q@"), nullptr);
    EXPECT_EQ(read->family("@F9@"), nullptr);
}

// The last of a family's marriages and divorces says what the couple is.
TEST(GedcomRecords, ReadAMarriageAfterADivorceAsMarried) {
    struct Events {
        const char* lines;
        bool divorced;
    };
    const Events rows[] = {
        {"1 MARR\n1 DIV\n1 MARR\n2 DATE 1990\n", false},
        {"1 MARR\n1 DIV\n", true},
        {"1 DIV\n1 MARR\n1 DIV Y\n", true},
        {"1 MARR\n1 DIV N\n", false},
    };
    for (const Events& row : rows) {
        SCOPED_TRACE(row.lines);
        const GedcomResult<Gedcom> read = readGedcom(head + "0 @F1@ FAM\n" + row.lines);
        ASSERT_FALSE(read.refused()) << read.fault().message;
        EXPECT_EQ(read->families[0].divorced, row.divorced);
    }
}

} // namespace
} // namespace harzel::genealogy
