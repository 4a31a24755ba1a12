// SPDX-License-Identifier: GPL-3.0-or-later
// The funeral costs, debts, bequest and heirs' consent beside the estate, on
// the command line and in a batch, against the exact output of the program.
#include "ProgramRun.h"

#include <gtest/gtest.h>

namespace harzel::cli::test {
namespace {

// Each row is one complete run of the program: its arguments and standard input on one side, the
// two output streams and the exit code expected from it on the other. The table feeds a
// parameterised test that hands the first two fields to runCli and compares the remaining three
// byte for byte. Rows share no state, so their order in the table is free. They cover text and
// JSON output, estates that reach distant kindred or the treasury, refused values, misused options
// and a batch. Amounts are written with two decimals, and what rounding down to the kuruş leaves
// over is stated in the result.
struct Row {
    // Becomes the last part of the test's name, so GoogleTest needs it to be unique in the table
    // and made of letters, digits and underscores only. A space or a hyphen here would stop the
    // suite from being registered.
    const char* name;
    // Passed on in the order written, without the program's own name. That order must not decide
    // which error is reported: funeralBeforeDebts gives the bad --debts first, yet expects the
    // complaint about --funeral, and estateRefusedBeforeItsDeductions has two bad amounts but
    // expects only the estate's message. A new row with several mistakes therefore pins the order
    // of the checks too, which run estate, funeral, debts.
    std::vector<std::string> arguments;
    // Empty in the rows without --batch. In batchKeys it holds eight JSON lines and the expected
    // output has eight lines in the same order, three settled and five errors, so adding an input
    // line means adding its answer at the same position. The first line mixes numbers and strings
    // on purpose: 900 - 10 - 20.5 leaves 869.50, a third of that is 289.83, and the son gets
    // 579.67.
    std::string input; // standard input, for a batch
    // The JSON is written in raw strings, where \r\n stays as the four characters that JSON uses
    // as escapes. The real line end must therefore come from a separate ordinary "\n" literal.
    // Pieces whose text contains a closing parenthesis followed by a quote, as after a verse
    // number, need the R"x( delimiter, because a plain R"( literal would end there. The "estate"
    // object is expected only where a deduction was given: the batch line with a bare estate of
    // 900 has none.
    std::string out;
    // Empty for each run that exits with 0, the batch with its five bad lines included, since
    // those errors are answered on standard output. A refused single run with --json reports
    // twice: as an error object in out and as the plain message here, as jsonBequestNegative
    // shows.
    std::string err;
    // 0 also covers an estate that its debts use up and a batch with refused lines. 2 means that a
    // value was refused, such as an amount of 1,5. 64 means that the options do not fit together,
    // such as --funeral without --estate. Keep the last two apart when adding a row, because only
    // the rows with 64 end their message with the usage hint.
    int exitCode;
};

// Has to stand above the table, because the rows for misused options join it to their message
// while the table is being initialised. Objects at namespace scope are initialised in the order in
// which one source file defines them, so the string is ready by then.
const std::string usageHint = "Run with --help for more information.\n";

const Row rows[] = {
    {"bequestCutToAThirdInTheOrderOfTheLaw",
     {"--wives", "1", "--sons", "2", "--daughters", "1", "--estate", "1250000.50", "--funeral",
      "10000", "--debts", "40000.50", "--bequest", "500000"},
     "",
     "Terike  1250000.50\n"
     "Teçhiz ve tekfin masrafları  10000.00\n"
     "Borçlar  40000.50\n"
     "Net terike  1200000.00\n"
     "Vasiyet  500000.00\n"
     "Ödenen vasiyet  400000.00\n"
     "Vârislere kalan  800000.00\n"
     "Vasiyet net terikenin üçte birini aşıyor; vârisler icazet vermediğinden üçte biri "
     "ödenir.\n"
     "1  tane  ZEVCE              5/40  100000.00\n"
     "ASABELER\n"
     "2  tane  OGLU  -  herbiri  14/40  280000.00\n"
     "1  tane  KIZI              7/40  140000.00\n"
     "Kuruşa yuvarlamadan artan  0.00\n",
     "",
     0},
    {"consentPaysAboveAThirdAndKurusAreLeftOver",
     {"--daughters", "3", "--estate", "100", "--funeral", "0.5", "--debts", "9.49", "--bequest",
      "50", "--heirs-consent"},
     "",
     "Terike  100.00\n"
     "Teçhiz ve tekfin masrafları  0.50\n"
     "Borçlar  9.49\n"
     "Net terike  90.01\n"
     "Vasiyet  50.00\n"
     "Ödenen vasiyet  50.00\n"
     "Vârislere kalan  40.01\n"
     "3  tane  KIZ  -  herbiri  1/3  13.33\n"
     "BU BIR REDDIYYE MESELESIDIR\n"
     "Kuruşa yuvarlamadan artan  0.02\n",
     "",
     0},
    {"deductionsExceedTheEstate",
     {"--sons", "1", "--daughters", "1", "--estate", "1000", "--funeral", "600", "--debts", "500",
      "--bequest", "10"},
     "",
     "Terike  1000.00\n"
     "Teçhiz ve tekfin masrafları  600.00\n"
     "Borçlar  500.00\n"
     "Ödenen teçhiz ve tekfin  600.00\n"
     "Ödenen borçlar  400.00\n"
     "Net terike  0.00\n"
     "Vasiyet  10.00\n"
     "Ödenen vasiyet  0.00\n"
     "Vârislere kalan  0.00\n"
     "Borçlar ve masraflar terikeyi aşıyor; vârislere bir şey kalmaz.\n"
     "ASABELER\n"
     "1  tane  OGLU              2/3  0.00\n"
     "1  tane  KIZI              1/3  0.00\n"
     "Kuruşa yuvarlamadan artan  0.00\n",
     "",
     0},
    {"jsonDebtsOnly",
     {"--wives", "1", "--sons", "3", "--estate", "1000", "--debts", "100", "--json"},
     "",
     R"({"outcome":"settled","denominator":24,)"
     R"("sharers":[{"label":"ZEVCE","count":1,"share":3,"percent":"12.50","amount":"112.50"}],)"
     R"("residuaries":[{"label":"OGLU","count":3,"share":7,"percent":"29.17","amount":"262.50"}],)"
     R"("awl":null,"radd":false,"remainder":"0.00",)"
     R"("estate":{"gross":"1000.00","funeral":"0.00","funeralPaid":"0.00","debts":"100.00",)"
     R"("debtsPaid":"100.00","bequestAsked":"0.00","bequestPaid":"0.00","net":"900.00",)"
     R"("divided":"900.00","remainder":"0.00","note":null},)"
     R"("report":"1  tane  ZEVCE              3/24\r\nASABELER\r\n3  tane  OGLU  -  herbiri  7/24\r\n")"
     R"x(,"explanation":[{"class":"sons","caption":"Oğlu","count":3,"status":"residuary-by-himself","fraction":null,"reason":"descendantResiduary","by":[],"text":"Oğlu: asabe bi-nefsihî olarak ashâb-ı ferâizden kalanı alır. (Nisâ 4/11)","source":"Nisâ 4/11"},{"class":"wives","caption":"Zevce (Hanımı)","count":1,"status":"sharer","fraction":"1/8","reason":"wivesEighth","by":["sons"],"text":"Zevce (Hanımı): oğlu bulunduğu için dörtte bir yerine sekizde bir (1/8) alır. (Nisâ 4/12)","source":"Nisâ 4/12"}],"notes":[]})x"
     "\n",
     "",
     0},
    {"jsonConsentNeverAboveNet",
     {"--json", "--husband", "1", "--full-sisters", "1", "--mother", "1", "--estate", "800",
      "--bequest", "900", "--heirs-consent"},
     "",
     R"({"outcome":"settled","denominator":8,"sharers":[)"
     R"({"label":"ZEVC","count":1,"share":3,"percent":"37.50","amount":"0.00"},)"
     R"({"label":"KIZ KARDES","count":1,"share":3,"percent":"37.50","amount":"0.00"},)"
     R"({"label":"ANA","count":1,"share":2,"percent":"25.00","amount":"0.00"}],)"
     R"("residuaries":[],"awl":{"before":6,"after":8},"radd":false,"remainder":"0.00",)"
     R"("estate":{"gross":"800.00","funeral":"0.00","funeralPaid":"0.00","debts":"0.00",)"
     R"("debtsPaid":"0.00","bequestAsked":"900.00","bequestPaid":"800.00","net":"800.00",)"
     R"("divided":"0.00","remainder":"0.00",)"
     R"("note":"Vasiyet net terikeyi aşıyor; vârislerin icazetiyle de en çok net terike ödenir."},)"
     R"("report":"1  tane  ZEVC              3/8\r\n1  tane  KIZ KARDES              3/8\r\n)"
     R"(1  tane  ANA              2/8\r\nOrtak payda 6 idi, fakat avl ederek 8 oldu.\r\n")"
     R"x(,"explanation":[{"class":"husband","caption":"Zevc (Kocası)","count":1,"status":"sharer","fraction":"1/2","reason":"husbandHalf","by":[],"text":"Zevc (Kocası): çocuğu bulunmadığı için yarım (1/2) alır. (Nisâ 4/12)","source":"Nisâ 4/12"},{"class":"fullSisters","caption":"Kızkardeş","count":1,"status":"sharer","fraction":"1/2","reason":"sisterHalf","by":[],"text":"Kızkardeş: tek olduğu ve kendisini asabe yapan bir erkek bulunmadığı için yarım (1/2) alır. (Nisâ 4/176)","source":"Nisâ 4/176"},{"class":"mother","caption":"Anası","count":1,"status":"sharer","fraction":"1/3","reason":"motherThird","by":[],"text":"Anası: çocuğu ve birden çok kardeşi bulunmadığı için üçte bir (1/3) alır. (Nisâ 4/11)","source":"Nisâ 4/11"}],"notes":[{"note":"awl","text":"Avl: ashâb-ı ferâizin hisseleri terikeyi aştığı için ortak payda 6 iken 8 yapıldı; her vârisin hissesi aynı oranda küçüldü."}]})x"
     "\n",
     "",
     0},
    {"largestDeductionsExceed",
     {"--sons", "1", "--estate", "999999999999999.99", "--funeral", "999999999999999.99", "--debts",
      "999999999999999.99"},
     "",
     "Terike  999999999999999.99\n"
     "Teçhiz ve tekfin masrafları  999999999999999.99\n"
     "Borçlar  999999999999999.99\n"
     "Ödenen teçhiz ve tekfin  999999999999999.99\n"
     "Ödenen borçlar  0.00\n"
     "Net terike  0.00\n"
     "Vasiyet  0.00\n"
     "Ödenen vasiyet  0.00\n"
     "Vârislere kalan  0.00\n"
     "Borçlar ve masraflar terikeyi aşıyor; vârislere bir şey kalmaz.\n"
     "ASABELER\n"
     "1  tane  OGLU              1/1  0.00\n"
     "Kuruşa yuvarlamadan artan  0.00\n",
     "",
     0},
    {"distantKindredDivideTheNetEstate",
     {"--wives", "2", "--kin", "daughter.son=1", "--kin", "mother.father=1", "--estate", "1000",
      "--debts", "100", "--bequest", "500"},
     "",
     "ZevilErhâm kısmına hoşgeldiniz.\n"
     "Terike  1000.00\n"
     "Teçhiz ve tekfin masrafları  0.00\n"
     "Borçlar  100.00\n"
     "Net terike  900.00\n"
     "Vasiyet  500.00\n"
     "Ödenen vasiyet  300.00\n"
     "Vârislere kalan  600.00\n"
     "Vasiyet net terikenin üçte birini aşıyor; vârisler icazet vermediğinden üçte biri ödenir.\n"
     "2  tane  ZEVCE  -  herbiri  1/8  75.00\n"
     "1  tane  KIZININ OGLU              6/8  450.00\n"
     "ZEVI'L-ERHAM IMAM MUHAMMED'IN USULU (FETVA) ILE TAKSIM EDILDI\n"
     "Kuruşa yuvarlamadan artan  0.00\n",
     "",
     0},
    {"distantKindredReturnToTheHusband",
     {"--husband", "1", "--estate", "100", "--debts", "5"},
     "",
     "ZevilErhâm kısmına hoşgeldiniz.\n"
     "Terike  100.00\n"
     "Teçhiz ve tekfin masrafları  0.00\n"
     "Borçlar  5.00\n"
     "Net terike  95.00\n"
     "Vasiyet  0.00\n"
     "Ödenen vasiyet  0.00\n"
     "Vârislere kalan  95.00\n"
     "1  tane  ZEVC              1/1  95.00\n"
     "ZEVI'L-ERHAM YOK; TERIKE REDDLE ESE KALIR\n"
     "Kuruşa yuvarlamadan artan  0.00\n",
     "",
     0},
    {"nobodyLeavesTheNetEstateToTheTreasury",
     {"--estate", "1000", "--funeral", "250.10"},
     "",
     "ZevilErhâm kısmına hoşgeldiniz.\n"
     "Terike  1000.00\n"
     "Teçhiz ve tekfin masrafları  250.10\n"
     "Borçlar  0.00\n"
     "Net terike  749.90\n"
     "Vasiyet  0.00\n"
     "Ödenen vasiyet  0.00\n"
     "Vârislere kalan  749.90\n"
     "VARIS YOK; TERIKE BEYTULMALE KALIR (MEVLA'L-MUVALAT, NESEBI BASKASINA IKRAR EDILEN VEYA "
     "UCTE BIRDEN FAZLASINA VASIYET EDILEN BIRI VARSA BU PROGRAM ONU HESABA KATMAZ)\n"
     "Beytülmâle kalan  749.90\n",
     "",
     0},
    {"jsonDistantKindredAmounts",
     {"--json", "--husband", "1", "--kin", "daughter.daughter=2", "--estate", "100"},
     "",
     R"({"outcome":"distantKindred","message":"ZevilErhâm kısmına hoşgeldiniz.",)"
     R"("distantKindred":{"result":"division","method":"muhammad","denominator":4,)"
     R"("spouse":{"label":"ZEVC","count":1,"share":2,"amount":"50.00"},"kin":[)"
     R"({"path":"daughter.daughter","label":"KIZININ KIZI","class":1,"count":2,"share":1,)"
     R"("reason":null,"amount":"25.00"}],)"
     R"("report":"1  tane  ZEVC              2/4\r\n2  tane  KIZININ KIZI  -  herbiri  1/4\r\n)"
     R"(ZEVI'L-ERHAM IMAM MUHAMMED'IN USULU (FETVA) ILE TAKSIM EDILDI\r\n"},)"
     R"("remainder":"0.00","treasury":"0.00","explanation":[)"
     R"({"label":"ZEVC","path":null,"text":"Zevc (Kocası): zevi'l-erhâm eşin payını )"
     R"(düşürmediği için tam payı olan yarım (1/2) alır; kalan zevi'l-erhâmındır. (Nisâ 4/12; )"
     R"x(Dürrü'l-Muhtâr 6/791)"},)x"
     R"({"label":"KIZININ KIZI","path":"daughter.daughter","text":"Kızının kızı: zevi'l-erhâmın )"
     R"(en yakın sınıfından (Sınıf 1) olduğu için İmam Muhammed'in usulü (fetvâ) ile herbiri )"
     R"x(1/4 alır. (Enfâl 8/75; Sirâciyye, zevi'l-erhâm bâbı)"}],)x"
     R"("notes":[{"note":"distantKindred","text":"Eşin payından kalan, zevi'l-erhâm arasında )"
     R"(İmam Muhammed'in usulü (fetvâ) ile taksim edildi."}]})"
     "\n",
     "",
     0},
    {"jsonTreasuryTakesTheNetEstate",
     {"--json", "--estate", "100", "--debts", "40"},
     "",
     R"({"outcome":"distantKindred","message":"ZevilErhâm kısmına hoşgeldiniz.",)"
     R"("distantKindred":{"result":"treasury","method":"muhammad","denominator":1,)"
     R"("spouse":null,"kin":[],"report":"VARIS YOK; TERIKE BEYTULMALE KALIR (MEVLA'L-MUVALAT, )"
     R"(NESEBI BASKASINA IKRAR EDILEN VEYA UCTE BIRDEN FAZLASINA VASIYET EDILEN BIRI VARSA BU )"
     R"(PROGRAM ONU HESABA KATMAZ)\r\n"},"remainder":"0.00","treasury":"60.00",)"
     R"("estate":{"gross":"100.00","funeral":"0.00","funeralPaid":"0.00","debts":"40.00",)"
     R"("debtsPaid":"40.00","bequestAsked":"0.00","bequestPaid":"0.00","net":"60.00",)"
     R"("divided":"60.00","remainder":"0.00","note":null},)"
     R"("explanation":[],"notes":[{"note":"treasury","text":"Vâris yok; terike beytülmâle )"
     R"(kalır (mevlâ'l-muvâlât, nesebi başkasına ikrar edilen veya üçte birden fazlasına vasiyet )"
     R"(edilen biri varsa bu program onu hesaba katmaz)."}]})"
     "\n",
     "",
     0},
    {"estateRefusedBeforeItsDeductions",
     {"--sons", "1", "--estate", "x", "--debts", "y"},
     "",
     "",
     "'x' geçerli bir tutar değil; terikeyi 1250000 ya da 1250000.50 gibi yazın.\n",
     2},
    {"funeralBeforeDebts",
     {"--sons", "1", "--estate", "1", "--debts", "-1", "--funeral", "1000000000000000"},
     "",
     "",
     "Cenaze giderleri '1000000000000000' çok büyük; en çok 999999999999999.99 olabilir.\n",
     2},
    {"debtsWithADecimalComma",
     {"--sons", "1", "--estate", "100", "--debts", "1,5"},
     "",
     "",
     "'1,5' geçerli bir tutar değil; borçları 1250000 ya da 1250000.50 gibi yazın.\n",
     2},
    {"jsonBequestNegative",
     {"--sons", "1", "--estate", "1", "--bequest", "-3", "--json"},
     "",
     R"({"outcome":"error","message":"Vasiyet eksi olamaz: '-3'."})"
     "\n",
     "Vasiyet eksi olamaz: '-3'.\n",
     2},
    {"funeralWithoutEstate",
     {"--sons", "1", "--funeral", "5"},
     "",
     "",
     "--funeral requires --estate\n" + usageHint,
     64},
    {"consentWithoutEstate",
     {"--sons", "1", "--heirs-consent"},
     "",
     "",
     "--heirs-consent requires --estate\n" + usageHint,
     64},
    {"batchKeys",
     {"--batch", "--explain"},
     R"({"heirs": {"sons": 1}, "estate": 900, "funeral": 10, "debts": "20.5", )"
     R"("bequest": "400", "heirsConsent": false})"
     "\n"
     R"({"heirs": {"sons": 1}, "estate": "900", "bequest": 400, "heirsConsent": true})"
     "\n"
     // Each line starts again: no deduction of the line before remains.
     R"({"heirs": {"sons": 1}, "estate": "900"})"
     "\n"
     R"({"heirs": {"sons": 1}, "debts": "5"})"
     "\n"
     R"({"heirs": {"sons": 1}, "estate": 1, "heirsConsent": "yes"})"
     "\n"
     R"({"heirs": {"sons": 1}, "estate": 1, "funeral": [1]})"
     "\n"
     R"({"heirs": {"sons": 1}, "estate": 1, "bequest": 1e3})"
     "\n"
     R"({"heirs": {"sons": 1}, "estate": 1, "heirsConsent": tru})"
     "\n",
     R"({"outcome":"settled","denominator":1,"sharers":[],)"
     R"("residuaries":[{"label":"OGLU","count":1,"share":1,"percent":"100.00","amount":"579.67"}],)"
     R"("awl":null,"radd":false,"remainder":"0.00",)"
     R"("estate":{"gross":"900.00","funeral":"10.00","funeralPaid":"10.00","debts":"20.50",)"
     R"("debtsPaid":"20.50","bequestAsked":"400.00","bequestPaid":"289.83","net":"869.50",)"
     R"("divided":"579.67","remainder":"0.00",)"
     R"("note":"Vasiyet net terikenin üçte birini aşıyor; vârisler icazet vermediğinden )"
     R"(üçte biri ödenir."},"report":"ASABELER\r\n1  tane  OGLU              1/1\r\n")"
     R"x(,"explanation":[{"class":"sons","caption":"Oğlu","count":1,"status":"residuary-by-himself","fraction":null,"reason":"descendantResiduary","by":[],"text":"Oğlu: asabe bi-nefsihî olarak ashâb-ı ferâizden kalanı alır. (Nisâ 4/11)","source":"Nisâ 4/11"}],"notes":[]})x"
     "\n"
     R"({"outcome":"settled","denominator":1,"sharers":[],)"
     R"("residuaries":[{"label":"OGLU","count":1,"share":1,"percent":"100.00","amount":"500.00"}],)"
     R"("awl":null,"radd":false,"remainder":"0.00",)"
     R"("estate":{"gross":"900.00","funeral":"0.00","funeralPaid":"0.00","debts":"0.00",)"
     R"("debtsPaid":"0.00","bequestAsked":"400.00","bequestPaid":"400.00","net":"900.00",)"
     R"("divided":"500.00","remainder":"0.00","note":null},)"
     R"("report":"ASABELER\r\n1  tane  OGLU              1/1\r\n")"
     R"x(,"explanation":[{"class":"sons","caption":"Oğlu","count":1,"status":"residuary-by-himself","fraction":null,"reason":"descendantResiduary","by":[],"text":"Oğlu: asabe bi-nefsihî olarak ashâb-ı ferâizden kalanı alır. (Nisâ 4/11)","source":"Nisâ 4/11"}],"notes":[]})x"
     "\n"
     R"({"outcome":"settled","denominator":1,"sharers":[],)"
     R"("residuaries":[{"label":"OGLU","count":1,"share":1,"percent":"100.00","amount":"900.00"}],)"
     R"("awl":null,"radd":false,"remainder":"0.00",)"
     R"("report":"ASABELER\r\n1  tane  OGLU              1/1\r\n")"
     R"x(,"explanation":[{"class":"sons","caption":"Oğlu","count":1,"status":"residuary-by-himself","fraction":null,"reason":"descendantResiduary","by":[],"text":"Oğlu: asabe bi-nefsihî olarak ashâb-ı ferâizden kalanı alır. (Nisâ 4/11)","source":"Nisâ 4/11"}],"notes":[]})x"
     "\n"
     R"({"outcome":"error","message":"Teçhiz ve tekfin masrafları, borçlar, vasiyet ve icazet )"
     R"(ancak terike ile birlikte girilebilir."})"
     "\n"
     R"({"outcome":"error","message":"\"heirsConsent\" true ya da false olmalı."})"
     "\n"
     R"({"outcome":"error","message":"\"funeral\" metin ya da sayı olmalı."})"
     "\n"
     R"({"outcome":"error","message":"'1e3' geçerli bir tutar değil; vasiyeti 1250000 ya da 1250000.50 gibi yazın."})"
     "\n"
     R"({"outcome":"error","message":"Satır geçerli bir JSON değil: )"
     R"('t' ile başlayan değer true değil."})"
     "\n",
     "",
     0},
};

// Names the row in the test's name instead of dumping its bytes.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

// Holds no state and needs no set-up, since whatever a test needs is in its Row. The class binds
// the row type to the suite's name, which the test body and the instantiation below must both
// repeat exactly.
class EstateDeductionsTest : public testing::TestWithParam<Row> {};

// Runs once per row, as a separate test, so one failing household does not hide the others. The
// comparison takes in the whole output rather than searching it for fragments; a changed space,
// label or member order fails here, and a deliberate change of wording has to be copied into each
// row that prints it.
TEST_P(EstateDeductionsTest, printsExactlyWhatIsExpected) {
    // A reference is enough, because GoogleTest keeps the parameter alive for as long as the test
    // runs.
    const Row& row = GetParam();
    // The program is run once and the result kept, so the three checks below describe the same
    // run. Rows outside a batch pass an empty string as standard input.
    const ProgramRun run = runCli(row.arguments, row.input);
    // The amounts in out can be checked by hand when a row fails. For
    // distantKindredDivideTheNetEstate, 1000 less 100 is 900, the bequest is cut from 500 to 300
    // and 600 remains; two wives at 1/8 take 75.00 each and the daughter's son takes 6/8, or
    // 450.00, which adds up to 600 again. Where shares do not come out even, the gap is printed:
    // 40.01 over three daughters gives 13.33 each and leaves 0.02.
    EXPECT_EQ(run.out, row.out);
    // The checks use EXPECT rather than ASSERT, so a run that went wrong shows its error text as
    // well as its unexpected output. For a successful row this also proves that nothing, not even
    // a warning, was written to standard error.
    EXPECT_EQ(run.err, row.err);
    // Checked apart from the text, because a script may look at nothing else. A run could print
    // the right message and still end with the wrong code.
    EXPECT_EQ(run.exitCode, row.exitCode);
}

// ValuesIn makes one test from each element of the table, so a new row needs no other
// registration. The lambda replaces GoogleTest's default numbering with the row's name, giving
// Rows/EstateDeductionsTest.printsExactlyWhatIsExpected/batchKeys, which can be picked out with
// --gtest_filter and stays the same when rows are moved.
INSTANTIATE_TEST_SUITE_P(Rows, EstateDeductionsTest, testing::ValuesIn(rows),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

} // namespace
} // namespace harzel::cli::test
