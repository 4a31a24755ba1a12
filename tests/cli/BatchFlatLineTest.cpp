// SPDX-License-Identifier: GPL-3.0-or-later
// The plain-shape reading of a batch line is a shortcut past the JSON parser:
// on every line it either declines or reads the very case that the parser
// reads, with the same outcome and refusal. Tricky lines come from a table;
// many more are drawn, and drawn lines are then damaged byte by byte.
#include "BatchFlatLine.h"

#include "BatchInput.h"
#include "BatchLine.h"
#include "CaseInputText.h"
#include "harzel/HeirClasses.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <string_view>

namespace harzel::cli::test {
namespace {

// What a reading of a line gives: whether it is a case, and the case or the
// refusal.
struct Reading {
    bool isCase = false;
    std::string text;

    bool operator==(const Reading&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Reading& reading) {
    return out << (reading.isCase ? "case: " : "refused: ") << reading.text;
}

// A refused line is compared by its refusal and by as much of the case as was
// read before it.
Reading readingOf(BatchLineReader& reader, bool isCase, const CaseInput& input) {
    return {isCase, isCase ? caseInputText(input)
                           : std::string(reader.refusal()) + " | " + caseInputText(input)};
}

// Checks that the line reads alike both ways; returns whether the plain-shape
// reading took it.
bool expectSameReading(std::string_view line) {
    BatchLineReader reader;
    CaseInput input;
    bool asabeCountGiven = false;
    const bool taken = batch::FlatLineReader().read(line, input, asabeCountGiven);
    const bool isCase = reader.read(line, input);
    // A line the shortcut takes holds only a case's keys, so the batch need
    // not look in it for a family tree or successive deaths; any other line
    // may hold them. The batch takes off a byte order mark before the shortcut.
    std::string_view bare = line;
    if (bare.starts_with("\xEF\xBB\xBF")) {
        bare.remove_prefix(3);
    }
    CaseInput scratch;
    EXPECT_EQ(reader.heldOnlyCaseKeys(),
              batch::FlatLineReader().read(bare, scratch, asabeCountGiven))
        << "line: " << line;
    const Reading shortcut = readingOf(reader, isCase, input);
    const bool parsedCase = reader.readByParser(line, input);
    const Reading parsed = readingOf(reader, parsedCase, input);
    EXPECT_EQ(shortcut, parsed) << "line: " << line;
    // Read where it stands, as a line of the batch's input: its line end, not
    // what follows that, ends it.
    std::string standing(line);
    standing += "\n,\"sons\":1}}]true\"";
    standing.append(lineReadReach, '}');
    const bool standingCase =
        reader.readWhereItStands(std::string_view(standing.data(), line.size()), input);
    EXPECT_EQ(readingOf(reader, standingCase, input), parsed) << "line where it stands: " << line;
    return taken;
}

struct LineRow {
    const char* name;
    std::string_view line;
    bool taken; // whether the plain-shape reading takes it rather than the parser
};

const LineRow lineRows[] = {
    // Lines of the plain shape, every key and every shape of value it takes.
    {"heirs as strings and numbers", R"({"heirs":{"sons":"2","wives":1}})", true},
    {"every heir key",
     R"({"heirs":{"sons":1,"daughters":2,"sonsSons":3,"sonsDaughters":4,"sonsSonsSons":5,)"
     R"("sonsSonsDaughters":6,"husband":1,"wives":4,"father":1,"fathersFather":1,)"
     R"("fathersFathersFather":1,"fullBrothers":1,"fullSisters":1,"paternalBrothers":1,)"
     R"("paternalSisters":1,"maternalSiblings":1,"mother":1,"mothersMother":1,)"
     R"("fathersMother":1,"mothersMothersMother":1,"fathersMothersMother":1,)"
     R"("fathersFathersMother":1}})",
     true},
    {"every case key",
     R"({"heirs":{"husband":"1"},"asabe":3,"asabeCount":"2","estate":"1000.50","funeral":10,)"
     R"("debts":"20","bequest":30.5,"heirsConsent":true,"kin":[{"path":"daughter.son",)"
     R"("count":2},{"count":"3","path":"fullSister.daughter"},{"path":"daughter.daughter"}],)"
     R"("method":"abuYusuf","explain":true})",
     true},
    {"empty object", "{}", true},
    {"empty heirs and kin", R"({"heirs":{},"kin":[],"method":"muhammad"})", true},
    {"an empty relative", R"({"kin":[{}]})", true},
    {"spaces everywhere",
     " \t{ \"heirs\" : { \"sons\" : 2 , \"wives\" : \"1\" } , \"explain\" : false } \r", true},
    {"asabe null", R"({"heirs":{"husband":1},"asabe":null,"asabeCount":"0"})", true},
    {"asabe 20", R"({"asabe":20})", true},
    {"numbers as written",
     R"({"heirs":{"sons":-0,"daughters":1e2,"wives":1.0,"mother":-1.5E-3,"father":0}})", true},
    {"a number too large for a double", R"({"estate":1e400})", true},
    {"a long number", R"({"estate":123456789012345678901234567890.123456789})", true},
    {"heirsConsent false", R"({"estate":"1","heirsConsent":false})", true},
    {"strings with plain punctuation", R"({"estate":" 1.000,5 /{}[]:'$"})", true},
    {"asabeCount without asabe, refused once read", R"({"asabeCount":"2"})", true},
    {"deductions without an estate, refused once read", R"({"debts":"5"})", true},
    // Lines that the parser reads or refuses alone.
    {"a byte order mark", "\xEF\xBB\xBF{\"heirs\":{\"sons\":1}}", false},
    {"an escape in a value", R"({"heirs":{"sons":"\u0032"}})", false},
    {"an escape in a key", R"({"heirs":{"so\u006es":"2"}})", false},
    {"an escaped quote", R"({"estate":"1\"0"})", false},
    {"Turkish letters", R"({"estate":"1.000,5 ğ"})", false},
    {"bytes that are not UTF-8", "{\"estate\":\"\xFF\"}", false},
    {"a control character in a string", "{\"estate\":\"1\x01\"}", false},
    {"a tab in a string", "{\"estate\":\"1\t\"}", false},
    {"a leading zero", R"({"heirs":{"sons":01}})", false},
    {"a lone minus", R"({"heirs":{"sons":-}})", false},
    {"a point without digits", R"({"heirs":{"sons":1.}})", false},
    {"an exponent without digits", R"({"heirs":{"sons":1e}})", false},
    {"a plus sign", R"({"heirs":{"sons":+1}})", false},
    {"asabe written with a point", R"({"asabe":1.0})", false},
    {"asabe minus zero", R"({"asabe":-0})", false},
    {"asabe 21", R"({"asabe":21})", false},
    {"asabe as a string", R"({"asabe":"3"})", false},
    {"a key given twice", R"({"estate":"1","estate":"2"})", false},
    {"an heir given twice", R"({"heirs":{"sons":1,"sons":2}})", false},
    {"a relative's path given twice", R"({"kin":[{"path":"a","path":"b"}]})", false},
    {"an unknown key", R"({"heirz":{}})", false},
    {"an unknown heir", R"({"heirs":{"cousins":1}})", false},
    {"an unknown relative's key", R"({"kin":[{"name":"a"}]})", false},
    {"an unknown method", R"({"method":"other"})", false},
    {"heirs as an array", R"({"heirs":[1]})", false},
    {"heirs nested", R"({"heirs":{"sons":{"count":1}}})", false},
    {"an heir count true", R"({"heirs":{"sons":true}})", false},
    {"an heir count null", R"({"heirs":{"sons":null}})", false},
    {"explain as a string", R"({"explain":"true"})", false},
    {"a word run on", R"({"explain":truex})", false},
    {"a number run on", R"({"estate":12a})", false},
    {"two numbers", R"({"estate":1 2})", false},
    {"a trailing comma", R"({"heirs":{"sons":1,}})", false},
    {"a missing colon", R"({"heirs" {"sons":1}})", false},
    {"a missing comma", R"({"heirs":{"sons":1 "wives":1}})", false},
    {"trailing content", R"({"heirs":{"sons":1}} x)", false},
    {"a second object", R"({"heirs":{"sons":1}}{})", false},
    {"an object not closed", R"({"heirs":{"sons":1})", false},
    {"a string not closed", R"({"estate":"1)", false},
    {"a NUL after the object", std::string_view("{}\0", 3), false},
    {"an array", "[1]", false},
    {"empty line", "", false},
    {"spaces alone", "   ", false},
    {"a family", R"({"family":{"persons":[]}})", false},
    {"successive deaths", R"({"problems":[{"heirs":{"sons":1}}]})", false},
};

TEST(BatchFlatLineTest, TakesPlainLinesAndReadsThemAsTheParserDoes) {
    for (const LineRow& row : lineRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(expectSameReading(row.line), row.taken);
    }
}

// A line of the plain shape drawn at random: some heirs, and each of the other
// keys or not, strings and numbers mixed, with spaces or without.
std::string drawnLine(std::mt19937& random) {
    const auto chance = [&random](int percent) {
        return std::uniform_int_distribution<int>(0, 99)(random) < percent;
    };
    const auto pick = [&random](int count) {
        return std::uniform_int_distribution<int>(0, count - 1)(random);
    };
    const char* const space = chance(20) ? " " : "";
    const auto amount = [&](std::string_view text) {
        const std::string_view quote = chance(50) ? "\"" : "";
        std::string written(quote);
        written += text;
        written += quote;
        return written;
    };
    const char* const numbers[] = {"0", "1", "2", "7", "12", "-1", "1.5", "1e2", "1000.25"};
    std::string line = "{";
    const auto key = [&](std::string_view name) {
        if (line.size() > 1) {
            line += ',';
        }
        line += space;
        line += '"';
        line += name;
        line += "\":";
        line += space;
    };
    key("heirs");
    line += '{';
    const int heirs = pick(6);
    std::uint32_t named = 0;
    for (int i = 0; i < heirs; ++i) {
        const int index = pick(static_cast<int>(heirClasses.size()));
        if ((named & (1u << index)) != 0) {
            continue;
        }
        named |= 1u << index;
        line += named == (1u << index) ? "" : ",";
        line += '"';
        line += heirClasses[static_cast<std::size_t>(index)].countName;
        line += "\":";
        line += amount(numbers[pick(5)]);
    }
    line += '}';
    if (chance(30)) {
        key("asabe");
        line += chance(20) ? "null" : std::to_string(1 + pick(20));
    }
    if (chance(30)) {
        key("asabeCount");
        line += amount(numbers[pick(9)]);
    }
    if (chance(60)) {
        key("estate");
        line += amount(numbers[pick(9)]);
    }
    for (const char* deduction : {"funeral", "debts", "bequest"}) {
        if (chance(15)) {
            key(deduction);
            line += amount(numbers[pick(9)]);
        }
    }
    if (chance(15)) {
        key("heirsConsent");
        line += chance(50) ? "true" : "false";
    }
    if (chance(20)) {
        key("kin");
        line += R"([{"path":"daughter.son","count":)" + amount(numbers[pick(4)]) + "}]";
    }
    if (chance(10)) {
        key("method");
        line += chance(50) ? R"("muhammad")" : R"("abuYusuf")";
    }
    if (chance(10)) {
        key("explain");
        line += chance(50) ? "true" : "false";
    }
    line += space;
    line += '}';
    return line;
}

TEST(BatchFlatLineTest, DrawnLinesAndTheirDamageReadAsTheParserReadsThem) {
    std::mt19937 random(19);
    const char damage[] = {'"', '\\', ',', ':', '{', '}',  '[',    ']',   ' ',
                           '0', '-',  'e', '.', 'x', '\t', '\x01', '\x80'};
    int taken = 0;
    for (int i = 0; i < 2000; ++i) {
        std::string line = drawnLine(random);
        SCOPED_TRACE(line);
        taken += expectSameReading(line) ? 1 : 0;
        const std::size_t at =
            std::uniform_int_distribution<std::size_t>(0, line.size() - 1)(random);
        if (i % 2 == 0) {
            line[at] =
                damage[std::uniform_int_distribution<std::size_t>(0, sizeof damage - 1)(random)];
        } else {
            line.erase(at, 1);
        }
        SCOPED_TRACE(line);
        expectSameReading(line);
    }
    // Every drawn line has the plain shape.
    EXPECT_EQ(taken, 2000);
}

// The relatives of a line are read into the texts of the line before's,
// which must keep nothing of them: a path or a count left out is empty or 1.
TEST(BatchFlatLineTest, ARelativeKeepsNothingOfTheLineBefore) {
    BatchLineReader reader;
    CaseInput input;
    ASSERT_TRUE(reader.read(R"({"kin":[{"path":"fullSister.daughter","count":3},)"
                            R"({"path":"maternalBrother.son","count":"2"}]})",
                            input));
    ASSERT_TRUE(reader.read(R"({"kin":[{"count":2},{},{"path":"daughter.son"}]})", input));
    ASSERT_EQ(input.kin.entries.size(), 3u);
    EXPECT_EQ(input.kin.entries[0].path, "");
    EXPECT_EQ(input.kin.entries[0].count, "2");
    EXPECT_EQ(input.kin.entries[1].path, "");
    EXPECT_EQ(input.kin.entries[1].count, "1");
    EXPECT_EQ(input.kin.entries[2].path, "daughter.son");
    EXPECT_EQ(input.kin.entries[2].count, "1");
    ASSERT_TRUE(reader.read(R"({"heirs":{"sons":1}})", input));
    EXPECT_TRUE(input.kin.entries.empty());
}

} // namespace
} // namespace harzel::cli::test
