// Batches of JSON Lines against the exact results, one line out per line in.
#include "ProgramRun.h"

#include <gtest/gtest.h>

namespace harzel::cli::test {
namespace {

struct Row {
    const char* name;
    std::string input;
    std::string out;
};

const Row rows[] = {
    {"noLines", "", ""},
    {"mixedGoodAndBadLines",
     R"({"heirs": {"sons": "2", "wives": 1}, "estate": "1000"})"
     "\n"
     "not json\n"
     R"({"heirs": {"husband": 1}, "asabe": 3, "asabeCount": "2"})"
     "\n"
     R"({"heirs": {"husband": "1"}})"
     "\n"
     R"({"heirs": {"sons": "x"}})"
     "\n"
     R"({"heirs": {"daughters": 2}, "estate": 1000.5, "asabe": null})"
     "\n"
     R"({"heirs": {"sons": 1}, "estate": "1.005"})"
     "\n",
     R"({"outcome":"settled","denominator":16,)"
     R"("sharers":[{"label":"ZEVCE","count":1,"share":2,"percent":"12.50","amount":"125.00"}],)"
     R"("residuaries":[{"label":"OGLU","count":2,"share":7,"percent":"43.75","amount":"437.50"}],)"
     R"("awl":null,"radd":false,"remainder":"0.00",)"
     R"("report":"1  tane  ZEVCE              2/16\r\nASABELER\r\n2  tane  OGLU  -  herbiri  7/16\r\n"})"
     "\n"
     R"({"outcome":"error","message":"The line is not valid JSON: parse error at line 1, )"
     R"(column 2: syntax error while parsing value - invalid literal; last read: 'no'."})"
     "\n"
     R"({"outcome":"settled","denominator":4,)"
     R"("sharers":[{"label":"ZEVC","count":1,"share":2,"percent":"50.00"}],)"
     R"("residuaries":[{"label":"AMCA","count":2,"share":1,"percent":"25.00"}],)"
     R"("awl":null,"radd":false,)"
     R"("report":"1  tane  ZEVC              2/4\r\nASABELER\r\n2  tane  AMCA  -  herbiri  1/4\r\n"})"
     "\n"
     R"({"outcome":"distantKindred","message":"ZevilErhâm kısmına hoşgeldiniz."})"
     "\n"
     R"({"outcome":"error","message":"'x' is not a valid integer value."})"
     "\n"
     R"({"outcome":"settled","denominator":2,)"
     R"("sharers":[{"label":"KIZ","count":2,"share":1,"percent":"50.00","amount":"500.25"}],)"
     R"("residuaries":[],"awl":null,"radd":true,"remainder":"0.00",)"
     R"("report":"2  tane  KIZ  -  herbiri  1/2\r\nBU BIR REDDIYYE MESELESIDIR\r\n"})"
     "\n"
     R"({"outcome":"error","message":"'1.005' is not a valid amount; )"
     R"(write the estate like 1250000 or 1250000.50."})"
     "\n"},
    // Each case starts from nobody typed: nothing of the line before remains.
    {"casesDoNotCarryOver",
     R"({"heirs": {"sons": 1}})"
     "\n"
     R"({"heirs": {"husband": 1}, "asabe": 3, "asabeCount": 2, "estate": "10"})"
     "\n"
     R"({"heirs": {"husband": 1}})"
     "\n",
     R"({"outcome":"settled","denominator":1,"sharers":[],)"
     R"("residuaries":[{"label":"OGLU","count":1,"share":1,"percent":"100.00"}],)"
     R"("awl":null,"radd":false,"report":"ASABELER\r\n1  tane  OGLU              1/1\r\n"})"
     "\n"
     R"({"outcome":"settled","denominator":4,)"
     R"("sharers":[{"label":"ZEVC","count":1,"share":2,"percent":"50.00","amount":"5.00"}],)"
     R"("residuaries":[{"label":"AMCA","count":2,"share":1,"percent":"25.00","amount":"2.50"}],)"
     R"("awl":null,"radd":false,"remainder":"0.00",)"
     R"("report":"1  tane  ZEVC              2/4\r\nASABELER\r\n2  tane  AMCA  -  herbiri  1/4\r\n"})"
     "\n"
     R"({"outcome":"distantKindred","message":"ZevilErhâm kısmına hoşgeldiniz."})"
     "\n"},
    {"linesOfTheWrongShape",
     "\n"
     "[1]\n"
     R"({"heirs": {"sonz": 1}})"
     "\n"
     R"({"heir": {}})"
     "\n"
     R"({"heirs": [1]})"
     "\n"
     R"({"heirs": {"sons": true}})"
     "\n"
     R"({"asabe": 21})"
     "\n"
     R"({"asabe": "3"})"
     "\n"
     R"({"asabeCount": {}})"
     "\n"
     R"({"estate": null})"
     "\n"
     R"({"heirs": {"sons": 2.0}})"
     "\n"
     R"({} {})"
     "\n",
     R"({"outcome":"error","message":"The line is not valid JSON: parse error at line 1, )"
     R"(column 1: syntax error while parsing value - unexpected end of input; )"
     R"(expected '[', '{', or a literal."})"
     "\n"
     R"({"outcome":"error","message":"The line must be one JSON object."})"
     "\n"
     R"({"outcome":"error","message":"Unknown heir \"sonz\" in \"heirs\"."})"
     "\n"
     R"({"outcome":"error","message":"Unknown key \"heir\"; a case has \"heirs\", )"
     R"(\"asabe\", \"asabeCount\" and \"estate\"."})"
     "\n"
     R"({"outcome":"error","message":"\"heirs\" must be an object of heir counts."})"
     "\n"
     R"({"outcome":"error","message":"An heir count must be a string or a number."})"
     "\n"
     R"({"outcome":"error","message":"\"asabe\" must be a whole number from 1 to 20, or null."})"
     "\n"
     R"({"outcome":"error","message":"\"asabe\" must be a whole number from 1 to 20, or null."})"
     "\n"
     R"({"outcome":"error","message":"\"asabeCount\" must be a string or a number."})"
     "\n"
     R"({"outcome":"error","message":"\"estate\" must be a string or a number."})"
     "\n"
     R"({"outcome":"error","message":"'2.0' is not a valid integer value."})"
     "\n"
     R"({"outcome":"error","message":"The line is not valid JSON: parse error at line 1, )"
     R"(column 4: syntax error while parsing value - unexpected '{'; expected end of input."})"
     "\n"},
};

// Names the row in the test's name instead of dumping its bytes.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

class BatchTest : public testing::TestWithParam<Row> {};

TEST_P(BatchTest, answersEveryLineInOrder) {
    const Row& row = GetParam();
    const ProgramRun run = runCli({"--batch"}, row.input);
    EXPECT_EQ(run.out, row.out);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exitCode, 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, BatchTest, testing::ValuesIn(rows),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

} // namespace
} // namespace harzel::cli::test
