// SPDX-License-Identifier: GPL-3.0-or-later
// The character sets genealogy programs write: one family written in UTF-8
// and again in every other set (data/charsets, made by make-charsets.py)
// reads as the same persons; ANSEL's marks land on their letters; what a
// set cannot say is read as near as can be and listed with its line.
#include "harzel/GedcomReader.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace harzel::genealogy {
namespace {

std::string fixture(const std::string& name) {
    std::ifstream file(std::string(HARZEL_GEDCOM_DATA) + "/charsets/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    EXPECT_TRUE(file.good() || file.eof()) << name;
    return bytes.str();
}

// Everything the reader gives of a person, on one line.
std::string described(const Gedcom& gedcom) {
    std::string text;
    for (const GedcomPerson& person : gedcom.persons) {
        text += person.xref + " " + person.name + " " +
                std::to_string(static_cast<int>(person.sex)) +
                " b:" + (person.birth() && person.birth()->date ? person.birth()->date->text : "") +
                " d:" + (person.death() && person.death()->date ? person.death()->date->text : "") +
                " c:";
        for (const ChildLink& link : person.childOf) {
            text += link.family;
        }
        text += " s:";
        for (const std::string& family : person.spouseIn) {
            text += family;
        }
        text += '\n';
    }
    return text;
}

struct Copy {
    const char* file;
    const char* charset; // as the reader names the set it read
};

void PrintTo(const Copy& row, std::ostream* out) {
    *out << row.file;
}

class CharsetCopies : public testing::TestWithParam<Copy> {};

TEST_P(CharsetCopies, ReadAsTheSamePersonsAsTheUtf8File) {
    const Copy& row = GetParam();
    const std::string group = std::string(row.file).substr(0, std::string(row.file).find('-'));
    const GedcomResult<Gedcom> utf8 = readGedcom(fixture(group + "-utf8.ged"));
    const GedcomResult<Gedcom> copy = readGedcom(fixture(row.file));
    ASSERT_FALSE(utf8.refused()) << utf8.fault().message;
    ASSERT_FALSE(copy.refused()) << copy.fault().message;
    ASSERT_EQ(copy->persons.size(), 6u);
    EXPECT_EQ(described(*copy), described(*utf8));
    EXPECT_EQ(copy->charset, row.charset);
    EXPECT_TRUE(copy->warnings.empty()) << copy->warnings.front().message;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CharsetCopies,
    testing::Values(
        Copy{"western-utf8-bom.ged", "UTF-8"}, Copy{"western-unicode-utf8.ged", "UTF-8"},
        Copy{"western-utf16le-bom.ged", "UTF-16LE"}, Copy{"western-utf16be.ged", "UTF-16BE"},
        Copy{"western-ansel.ged", "ANSEL"}, Copy{"western-ansi.ged", "Windows-1252"},
        Copy{"western-ibmpc.ged", "IBM 850"}, Copy{"western-macintosh.ged", "Mac Roman"},
        Copy{"western-latin1.ged", "ISO 8859-1"}, Copy{"turkish-utf8-bom.ged", "UTF-8"},
        Copy{"turkish-unicode-utf8.ged", "UTF-8"}, Copy{"turkish-utf16le-bom.ged", "UTF-16LE"},
        Copy{"turkish-utf16be.ged", "UTF-16BE"}, Copy{"turkish-ansel.ged", "ANSEL"},
        Copy{"turkish-ansi.ged", "Windows-1254"}, Copy{"turkish-ibmpc.ged", "IBM 857"}),
    [](const testing::TestParamInfo<Copy>& info) {
        std::string name;
        for (const char c :
             std::string(info.param.file).substr(0, std::string(info.param.file).size() - 4)) {
            if (c != '-') {
                name += c;
            }
        }
        return name;
    });

// The UTF-8 files themselves, so that the copies agree with the right names.
TEST(CharsetCopies, Utf8FilesHoldTheNamesAsWritten) {
    const GedcomResult<Gedcom> turkish = readGedcom(fixture("turkish-utf8.ged"));
    ASSERT_FALSE(turkish.refused());
    EXPECT_EQ(turkish->persons[0].name, "Ayşe Yılmaz");
    EXPECT_EQ(turkish->persons[2].name, "İsmail Güneş");
    const GedcomResult<Gedcom> western = readGedcom(fixture("western-utf8.ged"));
    ASSERT_FALSE(western.refused());
    EXPECT_EQ(western->persons[4].name, "Grete Strauß");
}

// A Turkish file in ANSI whose header does not say so: read as Windows-1254
// when the caller says it is Turkish, as Windows-1252 otherwise.
TEST(CharsetCopies, AnsiIsTurkishWhenTheCallerSaysSo) {
    std::string bytes = fixture("turkish-ansi.ged");
    const std::string lang = "1 LANG Turkish\r\n";
    bytes.erase(bytes.find(lang), lang.size());
    const GedcomResult<Gedcom> turkish = readGedcom(bytes, {.turkish = true});
    ASSERT_FALSE(turkish.refused());
    EXPECT_EQ(turkish->persons[0].name, "Ayşe Yılmaz");
    EXPECT_EQ(turkish->charset, "Windows-1254");
    const GedcomResult<Gedcom> western = readGedcom(bytes);
    ASSERT_FALSE(western.refused());
    EXPECT_EQ(western->persons[0].name, "Ayþe Yýlmaz");
    EXPECT_EQ(western->charset, "Windows-1252");
}

struct Decoding {
    const char* name;
    std::string bytes;
    std::string personName;
    std::vector<std::string> warnings;
};

void PrintTo(const Decoding& row, std::ostream* out) {
    *out << row.name;
}

class CharsetDecoding : public testing::TestWithParam<Decoding> {};

TEST_P(CharsetDecoding, ReadsTheNameAndSaysWhatItCouldNotRead) {
    const Decoding& row = GetParam();
    const GedcomResult<Gedcom> read = readGedcom(row.bytes);
    ASSERT_FALSE(read.refused()) << read.fault().message;
    ASSERT_EQ(read->persons.size(), 1u);
    EXPECT_EQ(read->persons[0].name, row.personName);
    std::vector<std::string> warnings;
    for (const GedcomWarning& warning : read->warnings) {
        warnings.push_back(warning.message);
    }
    EXPECT_EQ(warnings, row.warnings);
}

std::string person(std::string_view charset, std::string_view name) {
    return "0 HEAD\n1 CHAR " + std::string(charset) + "\n0 @I1@ INDI\n1 NAME " + std::string(name) +
           "\n0 TRLR\n";
}

INSTANTIATE_TEST_SUITE_P(
    Table, CharsetDecoding,
    testing::Values(
        // Marks before the letter, composed where Unicode has the letter:
        // two on one (ǖ), one on a letter with none (q́), one on nothing.
        Decoding{"AnselMarksComposed",
                 person("ANSEL", "\xF0sa\xE6g \xE8\xE5u \xE2q \xE7I\xE2"),
                 "şağ ǖ q\xCC\x81 İ\xC2\xA0\xCC\x81",
                 {}},
        Decoding{"AnselSpacingLetters", person("ANSEL", "\xB8\xA1\xB1\xC3\xCF\xC8"), "ıŁł©ß€", {}},
        Decoding{"AnselUndefinedByte",
                 person("ANSEL", "A\xD0"
                                 "B"),
                 "A\xEF\xBF\xBD"
                 "B",
                 {"GEDCOM dosyasının 4. satırı: ANSEL karakter kümesinde olmayan bir bayt; "
                  "yerine � yazıldı"}},
        Decoding{"HeaderAfterBlankLines",
                 "\r\n\r\n" + person("ANSI", "\xC7"
                                             "elik"),
                 "Çelik",
                 {}},
        Decoding{"AsciiWhateverItDeclares", person("EBCDIC", "Ahmet"), "Ahmet", {}},
        Decoding{"AsciiDeclaredAnsel", person("ANSEL", "Ahmet"), "Ahmet", {}},
        Decoding{"StrayLatin1ByteInUtf8",
                 person("UTF-8", "G\xFCl Ay\xC5\x9F"
                                 "e \xE7"),
                 "Gül Ayşe ç",
                 {"GEDCOM dosyasının 4. satırı: UTF-8 olmayan 0xFC baytı Windows-1252 "
                  "karakteri olarak okundu (ü)"}},
        Decoding{"CutSequenceInUtf8",
                 person("UTF-8", "Ay\xC5"),
                 "Ay\xC3\x85",
                 {"GEDCOM dosyasının 4. satırı: UTF-8 olmayan 0xC5 baytı Windows-1252 "
                  "karakteri olarak okundu (Å)"}},
        Decoding{"UndefinedInWindows1252",
                 person("ANSI", "A\x81"
                                "B"),
                 "A\xEF\xBF\xBD"
                 "B",
                 {"GEDCOM dosyasının 4. satırı: 0x81 baytı Windows-1252 karakter kümesinde "
                  "yok; yerine � yazıldı"}},
        Decoding{"UnknownSetOfUtf8Bytes",
                 person("UTF8X", "Ayşe"),
                 "Ayşe",
                 {"GEDCOM dosyasının 2. satırı: karakter kümesi UTF8X tanınmıyor; baytları "
                  "UTF-8 olduğundan UTF-8 olarak okundu"}},
        Decoding{"Utf16WithoutMarkLittleEndian",
                 [] {
                     std::string bytes;
                     for (const char c : person("UNICODE", "Ali")) {
                         bytes += c;
                         bytes += '\0';
                     }
                     return bytes;
                 }(),
                 "Ali",
                 {}}),
    [](const testing::TestParamInfo<Decoding>& info) { return std::string(info.param.name); });

TEST(CharsetDecoding, RefusesASetItDoesNotKnowWhenTheBytesAreNotUtf8) {
    const GedcomResult<Gedcom> read = readGedcom(person("EBCDIC", "\xC1\xD3\xC9"));
    ASSERT_TRUE(read.refused());
    EXPECT_EQ(read.fault().line, 2u);
    EXPECT_EQ(read.fault().message,
              "GEDCOM dosyasının 2. satırı: karakter kümesi EBCDIC tanınmıyor: ANSEL, ANSI, "
              "ASCII, IBMPC, LATIN1, MACINTOSH, UNICODE ya da UTF-8 olmalı");
    // A zero first byte alone is not UTF-16: the line is no line.
    const GedcomResult<Gedcom> zero = readGedcom(std::string("\0 HEAD\n", 7));
    ASSERT_TRUE(zero.refused());
    EXPECT_EQ(zero.fault().message,
              "GEDCOM dosyasının 1. satırı: satır bir düzey sayısıyla (0-99) başlamıyor");
}

} // namespace
} // namespace harzel::genealogy
