// Command lines of one case against the exact output, error text and exit
// code of the real program.
#include "ExplanationJson.h"
#include "ProgramRun.h"
#include "harzel/HeirClasses.h"

#include <gtest/gtest.h>

namespace harzel::cli::test {
namespace {

struct Row {
    const char* name;
    std::vector<std::string> arguments;
    std::string out;
    std::string err;
    int exitCode;
};

const std::string usageHint = "Run with --help for more information.\n";

const Row rows[] = {
    {"residueToSonsAndDaughter",
     {"--wives", "1", "--sons", "2", "--daughters", "1", "--father", "1", "--mother", "1"},
     "1  tane  ZEVCE              15/120\n"
     "1  tane  BABA              20/120\n"
     "1  tane  ANA              20/120\n"
     "ASABELER\n"
     "2  tane  OGLU  -  herbiri  26/120\n"
     "1  tane  KIZI              13/120\n",
     "",
     0},
    {"awlNoteWithAmounts",
     {"--husband", "1", "--full-sisters", "1", "--mother", "1", "--estate", "800"},
     "1  tane  ZEVC              3/8  300.00\n"
     "1  tane  KIZ KARDES              3/8  300.00\n"
     "1  tane  ANA              2/8  200.00\n"
     "Ortak payda 6 idi, fakat avl ederek 8 oldu.\n"
     "Kuruşa yuvarlamadan artan  0.00\n",
     "",
     0},
    {"raddNote",
     {"--daughters", "2", "--mother", "1"},
     "2  tane  KIZ  -  herbiri  2/5\n"
     "1  tane  ANA              1/5\n"
     "BU BIR REDDIYYE MESELESIDIR\n",
     "",
     0},
    {"amountThatDoesNotDivideEvenly",
     {"--wives", "1", "--sons", "2", "--daughters", "1", "--father", "1", "--mother", "1",
      "--estate", "1000.01"},
     "1  tane  ZEVCE              15/120  125.00\n"
     "1  tane  BABA              20/120  166.66\n"
     "1  tane  ANA              20/120  166.66\n"
     "ASABELER\n"
     "2  tane  OGLU  -  herbiri  26/120  216.66\n"
     "1  tane  KIZI              13/120  108.33\n"
     "Kuruşa yuvarlamadan artan  0.04\n",
     "",
     0},
    {"largestEstate",
     {"--wives", "1", "--sons", "3", "--estate", "999999999999999.99"},
     "1  tane  ZEVCE              3/24  124999999999999.99\n"
     "ASABELER\n"
     "3  tane  OGLU  -  herbiri  7/24  291666666666666.66\n"
     "Kuruşa yuvarlamadan artan  0.02\n",
     "",
     0},
    {"distantKindred", {"--husband", "1"}, "ZevilErhâm kısmına hoşgeldiniz.\n", "", 0},
    {"distantKindredAfterCountZero",
     {"--wives", "1", "--asabe", "5", "--asabe-count", "0", "--estate", "100"},
     "ZevilErhâm kısmına hoşgeldiniz.\n",
     "",
     0},
    {"residuaryChosenWithAsabe",
     {"--husband", "1", "--asabe", "3", "--asabe-count", "2"},
     "1  tane  ZEVC              2/4\n"
     "ASABELER\n"
     "2  tane  AMCA  -  herbiri  1/4\n",
     "",
     0},
    {"asabeCountWithoutClass",
     {"--husband", "1", "--asabe-count", "2"},
     "",
     "--asabe-count: '2' needs --asabe, the distant class of those persons\n" + usageHint,
     64},
    {"asabeCountWithoutClassBesideAResiduaryHeir",
     {"--sons", "1", "--asabe-count", "$1"},
     "",
     "--asabe-count: '$1' needs --asabe, the distant class of those persons\n" + usageHint,
     64},
    {"negativeAsabeCount",
     {"--husband", "1", "--asabe-count", "-1"},
     "",
     "Kişi sayısı eksi olamaz: '-1'.\n",
     2},
    {"twoFathers",
     {"--father", "2", "--sons", "1"},
     "",
     "Babası en çok bir kişi olabilir: '2'.\n",
     2},
    {"fiveWives", {"--wives", "5"}, "", "Zevce (Hanımı) en çok dört kişi olabilir: '5'.\n", 2},
    {"husbandAndWives",
     {"--husband", "1", "--wives", "2"},
     "",
     "Zevc ile zevce birlikte yazılamaz.\n",
     2},
    {"noOptionAtAll",
     {},
     "",
     "No case given: name its heirs with their options, or read cases with --batch\n" + usageHint,
     64},
    {"jsonBesideBatch", {"--batch", "--json"}, "", "--json excludes --batch\n" + usageHint, 64},
    {"controlCharactersShownEscaped",
     {"--sons", "\x1b[2J\x9b"},
     "",
     "'\\x1b[2J\\x9b' is not a valid integer value.\n",
     2},
    {"longEstateCut",
     {"--sons", "1", "--estate", std::string(100, '1') + "x"},
     "",
     "'" + std::string(63, '1') +
         "…' is not a valid amount; write the estate like 1250000 or 1250000.50.\n",
     2},
    {"unknownArgumentShownEscaped",
     {"--sons", "1", "\x1b]0;x\x07"},
     "",
     "The following argument was not expected: \\x1b]0;x\\x07\n" + usageHint,
     64},
    {"asabeUnusedBesideAResiduaryHeir",
     {"--sons", "1", "--asabe", "3", "--asabe-count", "2"},
     "ASABELER\n"
     "1  tane  OGLU              1/1\n",
     "",
     0},
    {"entryWithLeadingBlanks",
     {"--sons", "  3"},
     "ASABELER\n"
     "3  tane  OGLU  -  herbiri  1/3\n",
     "",
     0},
    {"invalidEntry", {"--sons", "abc"}, "", "'abc' is not a valid integer value.\n", 2},
    {"firstInvalidEntryInReadingOrder",
     {"--mother", "m", "--father", "f", "--husband", "h"},
     "",
     "'h' is not a valid integer value.\n",
     2},
    {"negativeCount", {"--wives", "-2"}, "", "Kişi sayısı eksi olamaz: '-2'.\n", 2},
    {"invalidAsabeCount",
     {"--husband", "1", "--asabe-count", "x"},
     "",
     "'x' is not a valid integer value.\n",
     2},
    {"countsTooLarge",
     {"--sons", "2000000000", "--daughters", "2000000000"},
     "",
     "Kişi sayıları çok büyük; paylar tam sayılarla hesaplanamıyor.\n",
     2},
    {"estateMalformed",
     {"--sons", "1", "--estate", "12,50"},
     "",
     "'12,50' is not a valid amount; write the estate like 1250000 or 1250000.50.\n",
     2},
    {"estateNegative",
     {"--sons", "1", "--estate", "-5"},
     "",
     "The estate cannot be negative: '-5'.\n",
     2},
    {"estateTooLarge",
     {"--sons", "1", "--estate", "1000000000000000"},
     "",
     "The estate '1000000000000000' is too large; the largest is 999999999999999.99.\n",
     2},
    {"json",
     {"--wives", "1", "--sons", "3", "--estate", "1000", "--json"},
     R"({"outcome":"settled","denominator":24,)"
     R"("sharers":[{"label":"ZEVCE","count":1,"share":3,"percent":"12.50","amount":"125.00"}],)"
     R"("residuaries":[{"label":"OGLU","count":3,"share":7,"percent":"29.17","amount":"291.66"}],)"
     R"("awl":null,"radd":false,"remainder":"0.02",)"
     R"("report":"1  tane  ZEVCE              3/24\r\nASABELER\r\n3  tane  OGLU  -  herbiri  7/24\r\n")" +
         sonsAndWifeExplanation(3) +
         "}"
         "\n",
     "",
     0},
    {"jsonAwlWithoutEstate",
     {"--json", "--husband", "1", "--full-sisters", "1", "--mother", "1"},
     R"({"outcome":"settled","denominator":8,"sharers":[)"
     R"({"label":"ZEVC","count":1,"share":3,"percent":"37.50"},)"
     R"({"label":"KIZ KARDES","count":1,"share":3,"percent":"37.50"},)"
     R"({"label":"ANA","count":1,"share":2,"percent":"25.00"}],)"
     R"("residuaries":[],"awl":{"before":6,"after":8},"radd":false,)"
     R"("report":"1  tane  ZEVC              3/8\r\n1  tane  KIZ KARDES              3/8\r\n)"
     R"(1  tane  ANA              2/8\r\nOrtak payda 6 idi, fakat avl ederek 8 oldu.\r\n",)"
     R"j("explanation":[{"class":"husband","caption":"Zevc (Kocası)","count":1,"status":"sharer",)j"
     R"j("fraction":"1/2","reason":"husbandHalf","by":[],"text":"Zevc (Kocası): çocuğu )j"
     R"j(bulunmadığı için yarım (1/2) alır. (Nisâ 4/12)","source":"Nisâ 4/12"},)j"
     R"j({"class":"fullSisters","caption":"Kızkardeş","count":1,"status":"sharer",)j"
     R"j("fraction":"1/2","reason":"sisterHalf","by":[],"text":"Kızkardeş: tek olduğu ve )j"
     R"j(kendisini asabe yapan bir erkek bulunmadığı için yarım (1/2) alır. (Nisâ 4/176)",)j"
     R"j("source":"Nisâ 4/176"},{"class":"mother","caption":"Anası","count":1,"status":"sharer",)j"
     R"j("fraction":"1/3","reason":"motherThird","by":[],"text":"Anası: çocuğu ve birden çok )j"
     R"j(kardeşi bulunmadığı için üçte bir (1/3) alır. (Nisâ 4/11)","source":"Nisâ 4/11"}],)j"
     R"j("notes":[{"note":"awl","text":"Avl: ashâb-ı ferâizin hisseleri terikeyi aştığı için )j"
     R"j(ortak payda 6 iken 8 yapıldı; her vârisin hissesi aynı oranda küçüldü."}]})j"
     "\n",
     "",
     0},
    {"explainAfterTheAmounts",
     {"--wives", "1", "--father", "1", "--mother", "1", "--estate", "1200", "--explain"},
     "1  tane  ZEVCE              1/4  300.00\n"
     "1  tane  ANA              1/4  300.00\n"
     "ASABELER\n"
     "1  tane  BABA              2/4  600.00\n"
     "Kuruşa yuvarlamadan artan  0.00\n"
     "\n"
     "Zevce (Hanımı): çocuğu bulunmadığı için dörtte bir (1/4) alır; birden çok iseler bunu eşit "
     "paylaşırlar. (Nisâ 4/12)\n"
     "Babası: çocuğu bulunmadığı için asabe olarak kalanı alır. (Nisâ 4/11)\n"
     "Anası: zevce ve babası ile birlikte kalanın üçte birini alır. (Ömeriyyetân)\n"
     "Ömeriyyetân: zevce, ana ve baba birlikte bulunduğu için ana, eşin hissesinden kalanın "
     "üçte birini, baba geri kalanı alır.\n",
     "",
     0},
    {"explainExclusionAndNothingLeft",
     {"--explain", "--husband", "1", "--mother", "1", "--maternal-siblings", "2", "--full-brothers",
      "1", "--paternal-sisters", "1"},
     "1  tane  ZEVC              3/6\n"
     "2  tane  ANADAN KARDES  -  herbiri  1/6\n"
     "1  tane  ANA              1/6\n"
     "\n"
     "Zevc (Kocası): çocuğu bulunmadığı için yarım (1/2) alır. (Nisâ 4/12)\n"
     "Erkek kardeş: asabedir; ancak ashâb-ı ferâizin hisseleri terikeyi tükettiği için mirastan "
     "pay almaz.\n"
     "Babadan kız kardeş: erkek kardeşi bulunduğu için mahcûbdur; mirastan pay almaz.\n"
     "Anadan kardeş: birden çok oldukları için üçte biri (1/3) aralarında eşit paylaşırlar. "
     "(Nisâ 4/12)\n"
     "Anası: birden çok kardeşi (erkek kardeşi, babadan kız kardeşi ve anadan kardeşi) bulunduğu "
     "için üçte bir yerine altıda bir (1/6) alır. (Nisâ 4/11)\n",
     "",
     0},
    {"explainDistantKindredAsTheWindowDoes",
     {"--wives", "3", "--explain"},
     "ZevilErhâm kısmına hoşgeldiniz.\n",
     "",
     0},
    {"jsonDistantKindred",
     {"--json", "--wives", "3"},
     R"({"outcome":"distantKindred","message":"ZevilErhâm kısmına hoşgeldiniz."})"
     "\n",
     "",
     0},
    {"jsonError",
     {"--json", "--daughters=-1"},
     R"({"outcome":"error","message":"Kişi sayısı eksi olamaz: '-1'."})"
     "\n",
     "Kişi sayısı eksi olamaz: '-1'.\n",
     2},
    {"jsonErrorQuotesWhatWasTyped",
     {"--json", "--sons", "\"2\""},
     R"({"outcome":"error","message":"'\"2\"' is not a valid integer value."})"
     "\n",
     "'\"2\"' is not a valid integer value.\n",
     2},
    {"unknownOption",
     {"--sonz", "1"},
     "",
     "The following arguments were not expected: 1 --sonz\n" + usageHint,
     64},
    {"asabeOutOfRange",
     {"--husband", "1", "--asabe", "21"},
     "",
     "--asabe: Value 21 not in range 1 to 20\n" + usageHint,
     64},
    {"heirOptionBesideBatch",
     {"--batch", "--wives", "1"},
     "",
     "--wives excludes --batch\n" + usageHint,
     64},
    {"version", {"--version"}, "harzel-cli " HARZEL_VERSION "\n", "", 0},
};

// Names the row in the test's name instead of dumping its bytes.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

class CommandLineTest : public testing::TestWithParam<Row> {};

TEST_P(CommandLineTest, printsExactlyWhatIsExpected) {
    const Row& row = GetParam();
    const ProgramRun run = runCli(row.arguments);
    EXPECT_EQ(run.out, row.out);
    EXPECT_EQ(run.err, row.err);
    EXPECT_EQ(run.exitCode, row.exitCode);
}

INSTANTIATE_TEST_SUITE_P(Rows, CommandLineTest, testing::ValuesIn(rows),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

// The help names the heir options beside the Turkish names of their classes.
TEST(CommandLineHelp, namesHeirClassesInTurkish) {
    const ProgramRun run = runCli({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    for (const char* line : {
             "  --sons TEXT                       Oğlu\n",
             "  --sons-sons-daughters TEXT        Oğlunun oğlunun kızı\n",
             "  --husband TEXT                    Zevc (Kocası)\n",
             "  --fathers-fathers-father TEXT     Babasının babasının babası\n",
             "  --maternal-siblings TEXT          Anadan kardeş\n",
             "  --fathers-fathers-mother TEXT     Babanın babasının anası\n",
             "  19  AZAD EDENIN ANA BABA BIR VE BABADAN AMCASI\n",
         }) {
        EXPECT_NE(run.out.find(line), std::string::npos) << line;
    }
    for (const HeirClass& heir : heirClasses) {
        EXPECT_NE(run.out.find(std::string(heir.turkishName) + "\n"), std::string::npos)
            << heir.turkishName;
    }
}

} // namespace
} // namespace harzel::cli::test
