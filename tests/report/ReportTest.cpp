#include "harzel/Report.h"

#include "HeirFixtures.h"
#include "harzel/Calculation.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace harzel::testing {
namespace {

// The report's lines are joined with CR LF; "·" in the cases below stands for
// a blank, so that the exact spacing of each line is visible.
std::string lines(std::initializer_list<std::string_view> text) {
    constexpr std::string_view shownBlank = "·";
    std::string out;
    for (std::string_view line : text) {
        while (!line.empty()) {
            if (line.starts_with(shownBlank)) {
                out += ' ';
                line.remove_prefix(shownBlank.size());
            } else {
                out += line.front();
                line.remove_prefix(1);
            }
        }
        out += "\r\n";
    }
    return out;
}

struct ReportCase {
    const char* name;
    std::vector<Slot> slots;
    Residuary residuary;
    std::int32_t wives;
    std::string expected;
};

const Residuary father{"BABA", 1, "", 0};

const ReportCase reportCases[] = {
    {"Awl",
     {{"ZEVC", 1, 1, 2}, {"KIZ KARDES", 1, 1, 2}, {"ANA", 1, 1, 3}},
     {},
     0,
     lines({"1··tane··ZEVC··············3/8", "1··tane··KIZ·KARDES··············3/8",
            "1··tane··ANA··············2/8", "Ortak·payda·6·idi,·fakat·avl·ederek·8·oldu."})},
    {"AwlBesideResiduaryFather",
     {{"KIZ", 2, 2, 3}, {"ZEVCE", 1, 1, 8}, {"BABA", 1, 1, 6}, {"ANA", 1, 1, 6}},
     father,
     1,
     lines({"2··tane··KIZ··-··herbiri··8/27", "1··tane··ZEVCE··············3/27",
            "1··tane··BABA··············4/27", "1··tane··ANA··············4/27",
            "Ortak·payda·24·idi,·fakat·avl·ederek·27·oldu."})},
    {"ExactFit",
     {{"KIZ", 2, 2, 3}, {"BABA", 1, 1, 6}, {"ANA", 1, 1, 6}},
     father,
     0,
     lines({"2··tane··KIZ··-··herbiri··2/6", "1··tane··BABA··············1/6",
            "1··tane··ANA··············1/6"})},
    {"ResidueToSons",
     {{"ZEVCE", 1, 1, 8}},
     {"OGLU", 3, "", 0},
     1,
     lines({"1··tane··ZEVCE··············3/24", "ASABELER", "3··tane··OGLU··-··herbiri··7/24"})},
    {"ResidueToSonAndDaughters",
     {{"ZEVC", 1, 1, 4}},
     {"OGLU", 1, "KIZI", 2},
     0,
     lines({"1··tane··ZEVC··············4/16", "ASABELER", "1··tane··OGLU··············6/16",
            "2··tane··KIZI··-··herbiri··3/16"})},
    {"NoSharer",
     {},
     {"OGLU", 2, "KIZI", 1},
     0,
     lines({"ASABELER", "2··tane··OGLU··-··herbiri··2/5", "1··tane··KIZI··············1/5"})},
    {"Radd",
     {{"KIZ", 2, 2, 3}, {"ANA", 1, 1, 6}},
     {},
     0,
     lines({"2··tane··KIZ··-··herbiri··2/5", "1··tane··ANA··············1/5",
            "BU·BIR·REDDIYYE·MESELESIDIR"})},
    {"RaddWithFourSlots",
     {{"ZEVCE", 3, 1, 4},
      {"ANADAN KARDES", 5, 1, 3},
      {"ANANIN ANASI", 1, 1, 12},
      {"BABANIN ANASI", 1, 1, 12}},
     {},
     3,
     lines({"3··tane··ZEVCE··-··herbiri··10/120", "5··tane··ANADAN·KARDES··-··herbiri··12/120",
            "1··tane··ANANIN·ANASI··············15/120",
            "1··tane··BABANIN·ANASI··············15/120", "BU·BIR·REDDIYYE·MESELESIDIR"})},
    {"SpouseMotherFatherHusband",
     {{"ZEVC", 1, 1, 2}, {"ANA", 1, 1, 3}},
     father,
     0,
     lines({"1··tane··ZEVC··············3/6", "1··tane··ANA··············1/6", "ASABELER",
            "1··tane··BABA··············2/6"})},
    {"SpouseMotherFatherTwoWives",
     {{"ZEVCE", 2, 1, 4}, {"ANA", 1, 1, 3}},
     father,
     2,
     lines({"2··tane··ZEVCE··-··herbiri··1/8", "1··tane··ANA··············2/8", "ASABELER",
            "1··tane··BABA··············4/8"})},
    {"ChosenDistantResiduary",
     {{"ZEVC", 1, 1, 2}},
     {"AMCA", 2, "", 0},
     0,
     lines({"1··tane··ZEVC··············2/4", "ASABELER", "2··tane··AMCA··-··herbiri··1/4"})},
    {"LabelWithColon",
     {{"KIZ", 1, 1, 2}, {"BABANIN BABASININ BABASI: ", 1, 1, 6}},
     {"BABASININ BABASININ BABASI", 1, "", 0},
     0,
     lines({"1··tane··KIZ··············3/6", "1··tane··BABANIN·BABASININ·BABASI:···············1/6",
            "ASABELER", "1··tane··BABASININ·BABASININ·BABASI··············2/6"})},
};

void PrintTo(const ReportCase& c, std::ostream* out) {
    *out << c.name;
}

class Report : public ::testing::TestWithParam<ReportCase> {};

TEST_P(Report, WritesTheMemoText) {
    const ReportCase& c = GetParam();
    CalculationState state = classifiedState(c.slots, c.residuary, c.wives);
    settleForReport(state);

    StringBuffer memo;
    writeReport(state, memo);

    EXPECT_EQ(memo.text(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, Report, ::testing::ValuesIn(reportCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReportAppending, FollowsWhateverTheMemoHoldsWithoutABlankLine) {
    CalculationState state = classifiedState({{"ZEVCE", 1, 1, 8}}, {"OGLU", 3, "", 0}, 1);
    settleForReport(state);
    const std::string report = reportText(divisionOf(state));

    StringBuffer memo("\r\n");
    writeReport(state, memo);
    writeReport(state, memo);

    EXPECT_EQ(memo.text(), "\r\n" + report + report);
}

TEST(ReportDivision, ListsExactlyThePrintedLines) {
    CalculationState state = classifiedState(
        {{"KIZ", 2, 2, 3}, {"ZEVCE", 1, 1, 8}, {"BABA", 1, 1, 6}, {"ANA", 1, 1, 6}}, father, 1);
    settleForReport(state);
    const Division division = divisionOf(state);
    EXPECT_EQ(division.sharers().size(), 4u);
    EXPECT_TRUE(division.residuaries().empty()); // 'awl leaves the father nothing
    EXPECT_TRUE(division.awlApplied);
    EXPECT_EQ(division.denominatorBeforeAwl, 24);
    EXPECT_EQ(division.denominator, 27);
    EXPECT_EQ(division.sharers()[0].share, 8);
}

} // namespace
} // namespace harzel::testing

namespace harzel::testing {
namespace {

DivisionLine personLine(Label label, std::int32_t count, std::int64_t share, bool residuary) {
    return {.label = label, .share = share, .heirs = {}, .count = count, .residuary = residuary};
}

std::vector<ReportRecord> recordsOf(const Division& division) {
    const ReportRecords records(division);
    return {records.begin(), records.end()};
}

TEST(ReportRecords, PutTheHeadingBeforeTheFirstResiduaryHeirAndTheNotesLast) {
    using enum ReportRecordKind;
    Division residue;
    residue.append(personLine("ZEVCE", 1, 3, false));
    residue.append(personLine("OGLU", 1, 14, true));
    residue.append(personLine("KIZI", 2, 7, true));
    EXPECT_EQ(
        recordsOf(residue),
        (std::vector<ReportRecord>{{person, 0}, {residuaryHeading, -1}, {person, 1}, {person, 2}}));

    Division awl;
    awl.append(personLine("ZEVC", 1, 3, false));
    awl.awlApplied = true;
    awl.raddApplied = true; // never both in a settlement; the order of the notes shows
    EXPECT_EQ(recordsOf(awl),
              (std::vector<ReportRecord>{{person, 0}, {awlNote, -1}, {raddNote, -1}}));
}

// The text grows with what it holds: a label far longer than any the engine
// writes and figures at the edge of 64 bits are written whole, and nothing
// after them is lost.
TEST(ReportText, HoldsLongLabelsAndSixtyFourBitFigures) {
    const std::string label(5000, 'K');
    constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();
    Division division;
    division.denominator = largest;
    division.awlApplied = true;
    division.denominatorBeforeAwl = largest - 1;
    division.append(personLine(label, 2147483647, largest, false));

    EXPECT_EQ(reportText(division), "2147483647  tane  " + label +
                                        "  -  herbiri  9223372036854775807/9223372036854775807\r\n"
                                        "Ortak payda 9223372036854775806 idi, fakat avl ederek "
                                        "9223372036854775807 oldu.\r\n");
}

} // namespace
} // namespace harzel::testing
