// SPDX-License-Identifier: GPL-3.0-or-later
// harzel-cli --family: the Civil Code's division printed as text and JSON,
// with amounts, beside the Hanafi one, in a batch, and its refusals, run as
// the real program.
#include "ProgramRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <ostream>

namespace harzel::cli::test {
namespace {

using Json = nlohmann::ordered_json;

// Feeds a family tree to the program on standard input, which "--family -" reads, and checks what
// comes back as text, JSON or one line of a batch. Most tests use this one tree, so a change to it
// alters the numbers expected in several places. The spouse takes 1/4 and the two children halve
// the other 3/4, giving 3/8 each. C1 has no name and is printed by its id, while C2 appears as
// Ayşe in the text but keeps C2 as its key in JSON. Refused trees are run from a table of their
// own.
const std::string spouseAndTwoChildren =
    R"({"sex": "male", "spouse": true, "children": [{"id": "C1", "alive": true, "sex": "male"},
        {"id": "C2", "name": "Ayşe", "alive": true, "sex": "female"}]})";

// Closes the text division of the shared tree, one line per note. The JSON test counts the same
// three notes without comparing their wording.
const std::string notesOfSpouseAndChildren =
    "- Mirasbırakanın altsoyu mirasçıdır; çocuklar eşit pay alır, ölmüş bir çocuğun yerini her "
    "derecede kendi altsoyu alır (TMK 495).\n"
    "- Sağ kalan eş altsoyla birlikte mirasın 1/4'ünü alır (TMK 499/1).\n"
    "- Saklı paylar: altsoy için yasal payın 1/2'si, ana ve babadan her biri için 1/4'ü, sağ "
    "kalan eş için altsoy veya ana-baba zümresiyle birlikte yasal payın tamamı, diğer hâllerde "
    "3/4'ü (TMK 506). Tasarruf nisabı: 3/8 (TMK 505).\n";

TEST(FamilyCommand, PrintsTheCodesDivisionAsText) {
    const ProgramRun run = runCli({"--family", "-", "--law", "medeni"}, spouseAndTwoChildren);
    EXPECT_EQ(run.out, "Türk Medeni Kanunu'na göre yasal mirasçılar (TMK 495-501)\n"
                       "Zümre: 1. zümre (altsoy)\n"
                       "  spouse: sağ kalan eş; yasal pay 1/4, saklı pay 1/4\n"
                       "  C1 (children[0]): altsoy; yasal pay 3/8, saklı pay 3/16\n"
                       "  Ayşe (children[1]): altsoy; yasal pay 3/8, saklı pay 3/16\n"
                       "Tasarruf nisabı: 3/8\n" +
                           notesOfSpouseAndChildren +
                           "\n"
                           "Kişiler (Medeni Kanun):\n"
                           "  spouse: 1/4\n"
                           "  C1: 3/8\n"
                           "  Ayşe (C2): 3/8\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exitCode, 0);
}

TEST(FamilyCommand, PrintsTheCodesDivisionAsJson) {
    const ProgramRun run = runCli({"--family", "-", "--json"}, spouseAndTwoChildren);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json result = Json::parse(run.out);
    const Json expectedHeirs = Json::parse(R"([
        {"key":"spouse","name":null,"paths":["spouse"],"roles":["spouse"],"share":"1/4","usufruct":"0","burden":"0","reserved":"1/4"},
        {"key":"C1","name":null,"paths":["children[0]"],"roles":["descendant"],"share":"3/8","usufruct":"0","burden":"0","reserved":"3/16"},
        {"key":"C2","name":"Ayşe","paths":["children[1]"],"roles":["descendant"],"share":"3/8","usufruct":"0","burden":"0","reserved":"3/16"}])");
    EXPECT_EQ(result["outcome"], "statutory");
    EXPECT_EQ(result["parentela"], 1);
    EXPECT_EQ(result["heirs"], expectedHeirs);
    EXPECT_EQ(result["state"], "0");
    EXPECT_EQ(result["disposable"], "3/8");
    EXPECT_EQ(result["notes"].size(), 3u);
}

// A death under the Code of 2002 names its law as an older one does, and
// each heir's usufruct and its burden stand beside his share as "0".
TEST(FamilyCommand, NamesTheLawAndTheUsufructsOfA2024Death) {
    const ProgramRun run = runCli({"--family", "-", "--json"}, R"({"sex": "male",
        "deathDate": "2024-03-10", "spouse": true,
        "children": [{"id": "C1", "alive": true, "sex": "male"}]})");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json result = Json::parse(run.out);
    EXPECT_EQ(result["heirs"], Json::parse(R"([
        {"key":"spouse","name":null,"paths":["spouse"],"roles":["spouse"],"share":"1/4","usufruct":"0","burden":"0","reserved":"1/4"},
        {"key":"C1","name":null,"paths":["children[0]"],"roles":["descendant"],"share":"3/4","usufruct":"0","burden":"0","reserved":"3/8"}])"));
    EXPECT_EQ(result["period"], "tmk-2007");
    EXPECT_EQ(result["law"], "4721 sayılı Türk Medenî Kanunu, 5650 sayılı Kanunla değişik metin");
    EXPECT_EQ(result["verified"], true);
    EXPECT_EQ(result["warnings"], Json::array());
    EXPECT_EQ(result["court"], nullptr);
}

// A death under the 1926 text of the old Civil Code: the spouse's usufruct
// stands beside the ownership shares, which still add up to one, and the
// result names its law and the court that certifies it.
TEST(FamilyCommand, DividesByTheLawOfTheDateOfDeath) {
    const ProgramRun run = runCli({"--family", "-", "--json"},
                                  R"({"deathDate": "1975-01-01", "spouse": true,
                                      "father": {"id": "F", "alive": true},
                                      "mother": {"id": "M", "alive": true}})");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json result = Json::parse(run.out);
    const Json expectedHeirs = Json::parse(R"([
        {"key":"spouse","name":null,"paths":["spouse"],"roles":["spouse"],"share":"1/4","usufruct":"1/2","burden":"0","reserved":"1/4"},
        {"key":"F","name":null,"paths":["father"],"roles":["parent"],"share":"3/8","usufruct":"0","burden":"1/4","reserved":"3/16"},
        {"key":"M","name":null,"paths":["mother"],"roles":["parent"],"share":"3/8","usufruct":"0","burden":"1/4","reserved":"3/16"}])");
    EXPECT_EQ(result["heirs"], expectedHeirs);
    EXPECT_EQ(result["disposable"], "3/8");
    EXPECT_EQ(result["period"], "mk743-original");
    EXPECT_EQ(result["law"], "743 sayılı Türk Kanunu Medenisi, 3678 sayılı Kanundan önceki metin");
    EXPECT_EQ(result["court"], "Noter bu ölüm için mirasçılık belgesi vermez (ölüm "
                               "23.11.1990'dan önce ve sağ kalan eş var); belge sulh hukuk "
                               "mahkemesinden istenir.");
    const ProgramRun text = runCli({"--family", "-"},
                                   R"({"deathDate": "1975-01-01", "spouse": true,
                                       "father": {"id": "F", "alive": true}})");
    EXPECT_NE(text.out.find("  spouse: sağ kalan eş; yasal pay 1/4, intifa 1/2, saklı pay 1/4\n"
                            "  F (father): ana/baba; yasal pay 3/4, intifa yükü 1/2, saklı pay "
                            "3/8\n"),
              std::string::npos)
        << text.out;
}

// The bequest is limited by the reserved shares, not by a third: it is paid
// up to the disposable part, and what is above it is shown.
TEST(FamilyCommand, LimitsTheBequestToTheDisposablePart) {
    // The debts come off first, leaving 999900.00, of which 3/8 is 374962.50. The other 125037.50
    // of the bequest is reported as excess.
    const ProgramRun run = runCli(
        {"--family", "-", "--json", "--estate", "1000000", "--debts", "100", "--bequest", "500000"},
        spouseAndTwoChildren);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json result = Json::parse(run.out);
    EXPECT_EQ(result["estate"], Json::parse(R"({"net":"999900.00","disposable":"374962.50",
        "bequestPaid":"374962.50","bequestExcess":"125037.50","divided":"624937.50",
        "state":"0.00","remainder":"0.01"})"));
    // A quarter of the 624937.50 divided is 156234.375 and is rounded down. With two children at
    // 234351.56 the sum is 624937.49, hence the remainder of 0.01 above.
    EXPECT_EQ(result["heirs"][0]["amount"], "156234.37");
    EXPECT_EQ(result["heirs"][1]["amount"], "234351.56");

    // The same limit in round numbers: 3/8 of 1000 is 375, so a bequest of 500 goes over it by
    // 125.00.
    const ProgramRun text =
        runCli({"--family", "-", "--estate", "1000", "--bequest", "500"}, spouseAndTwoChildren);
    EXPECT_NE(text.out.find("Vasiyet tasarruf nisabını 125.00 aşıyor; saklı paylı mirasçılar "
                            "tenkis isteyebilir (TMK 560).\n"),
              std::string::npos)
        << text.out;
    // With the heirs' consent the full 500 is paid, although it is above the disposable 375.
    const ProgramRun consent = runCli(
        {"--family", "-", "--json", "--estate", "1000", "--bequest", "500", "--heirs-consent"},
        spouseAndTwoChildren);
    EXPECT_EQ(Json::parse(consent.out)["estate"]["bequestPaid"], "500.00");
}

TEST(FamilyCommand, DividesByBothLawsAndCompares) {
    // The adopted child separates the two laws: it counts as a third child in the Code's division,
    // so each child gets 1/4, but takes nothing in the Hanafi one.
    const ProgramRun run = runCli({"--family", "-", "--law", "both", "--json"},
                                  R"({"sex": "male", "spouse": true, "children": [
        {"id": "S", "alive": true, "sex": "male"}, {"id": "D", "alive": true, "sex": "female"},
        {"id": "A", "alive": true, "sex": "male", "adopted": true}]})");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json result = Json::parse(run.out);
    EXPECT_EQ(result["outcome"], "both");
    EXPECT_EQ(result["hanafi"]["outcome"], "settled");
    EXPECT_EQ(result["hanafi"]["denominator"], 24);
    EXPECT_EQ(result["hanafi"]["familyNotes"].size(), 1u);
    EXPECT_EQ(result["statutory"]["outcome"], "statutory");
    // The difference is the Hanafi share less the statutory one, so a minus sign means that the
    // heir gets more under the Code. For S, 7/12 - 1/4 is 1/3.
    EXPECT_EQ(result["compare"], Json::parse(R"([
        {"key":"spouse","hanafi":"1/8","statutory":"1/4","difference":"-1/8"},
        {"key":"S","hanafi":"7/12","statutory":"1/4","difference":"1/3"},
        {"key":"D","hanafi":"7/24","statutory":"1/4","difference":"1/24"},
        {"key":"A","hanafi":"0","statutory":"1/4","difference":"-1/4"}])"));
}

TEST(FamilyCommand, ComparesAmountsWhenAnEstateIsGiven) {
    const ProgramRun run = runCli({"--family", "-", "--law", "both", "--json", "--estate", "2400"},
                                  spouseAndTwoChildren);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Json::parse(run.out)["compare"], Json::parse(R"([
        {"key":"spouse","hanafi":"1/8","statutory":"1/4","difference":"-1/8",
         "hanafiAmount":"300.00","statutoryAmount":"600.00"},
        {"key":"C1","hanafi":"7/12","statutory":"3/8","difference":"5/24",
         "hanafiAmount":"1400.00","statutoryAmount":"900.00"},
        {"key":"C2","hanafi":"7/24","statutory":"3/8","difference":"-1/12",
         "hanafiAmount":"700.00","statutoryAmount":"900.00"}])"));
    const ProgramRun text =
        runCli({"--family", "-", "--law", "both", "--estate", "2400"}, spouseAndTwoChildren);
    EXPECT_NE(text.out.find("Karşılaştırma (Hanefî / Medeni Kanun / fark):\n"
                            "  spouse: 1/8 / 1/4 / -1/8 (300.00 / 600.00)\n"
                            "  C1: 7/12 / 3/8 / 5/24 (1400.00 / 900.00)\n"
                            "  Ayşe (C2): 7/24 / 3/8 / -1/12 (700.00 / 900.00)\n"),
              std::string::npos)
        << text.out;
}

// Under the comparison, the text says when the Hanafi shares may be followed;
// the Hanafi or the Civil Code's division alone does not.
TEST(FamilyCommand, BothLawsEndWithTheNoteOnADivisionByConsent) {
    const std::string note =
        "  Ayşe (C2): 7/24 / 3/8 / -1/12\n"
        "Rızaî taksim: Terike, ancak bütün mirasçılar razı olursa yazılı bir paylaşma "
        "sözleşmesiyle Hanefî paylarına göre paylaştırılabilir (TMK 676); mirasçılardan biri "
        "bile razı olmazsa Medenî Kanun payları uygulanır.\n";
    const ProgramRun both = runCli({"--family", "-", "--law", "both"}, spouseAndTwoChildren);
    ASSERT_EQ(both.exitCode, 0) << both.err;
    ASSERT_GE(both.out.size(), note.size());
    EXPECT_EQ(both.out.substr(both.out.size() - note.size()), note);
    for (const char* law : {"hanafi", "medeni"}) {
        const ProgramRun alone = runCli({"--family", "-", "--law", law}, spouseAndTwoChildren);
        EXPECT_EQ(alone.out.find("Rızaî taksim"), std::string::npos) << law;
    }
}

TEST(FamilyCommand, DividesByHanafiLawAlone) {
    const ProgramRun run = runCli({"--family", "-", "--law", "hanafi", "--explain"},
                                  R"({"sex": "female", "spouse": true, "mother": {"alive": true},
        "siblings": [{"alive": false, "sex": "female", "children": [{"alive": true, "sex": "male"}]}]})");
    // The husband's half, the mother's third and the rest returned to her;
    // the sister's son is of the distant kindred and takes nothing. Each
    // share's reason names its verse.
    EXPECT_EQ(run.out, "1  tane  ZEVC              1/2\n"
                       "1  tane  ANA              1/2\n"
                       "BU BIR REDDIYYE MESELESIDIR\n"
                       "\n"
                       "Zevc (Kocası): çocuğu bulunmadığı için yarım (1/2) alır. (Nisâ 4/12)\n"
                       "Anası: çocuğu ve birden çok kardeşi bulunmadığı için üçte bir (1/3) alır. "
                       "(Nisâ 4/11)\n"
                       "Redd: asabe bulunmadığı için ashâb-ı ferâizden artan, hisseleri oranında "
                       "şu vârislere geri verildi: anası. Zevc ve zevce redde katılmaz.\n"
                       "\n"
                       "Kişiler (Hanefî):\n"
                       "  spouse: 1/2\n"
                       "  mother: 1/2\n"
                       "  siblings[0].children[0]: 0\n"
                       "  siblings[0]: 0\n");
    EXPECT_EQ(run.exitCode, 0);
}

// One refused run with --json. The expected standard error is not stored, because it is derived
// from the message in json.
struct RefusalRow {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
    std::string json;
};

// Test names and failures show the row by its name.
void PrintTo(const RefusalRow& row, std::ostream* out) {
    *out << row.name;
}

const RefusalRow refusals[] = {
    {"TwoSpouses",
     {"--family", "-", "--json"},
     R"({"spouse": [true, true], "children": [{"id": "C", "alive": true}]})",
     R"({"outcome":"error","code":"TWO_SPOUSES","message":"Medeni Kanun sağ kalan tek eş tanır: önceki evlilik sürerken yapılan evlilik batıldır ve butlanını her ilgili isteyebilir (TMK 145/1, 147); sağ kalan birden fazla eşle Medeni Kanuna göre paylaştırma yapılamaz."})"},
    {"SpouseChoiceMissing",
     {"--family", "-", "--json"},
     R"({"deathDate": "1975-08-17", "spouse": true, "children": [{"id": "C", "alive": true}]})",
     R"({"outcome":"error","code":"SPOUSE_CHOICE","message":"Sağ kalan eş (ölüm 23.11.1990'dan önce): mirasın 1/2'sinde intifa hakkını mı, 1/4'ünde mülkiyeti mi seçti? (\"spouseChoice\": \"usufruct\" ya da \"ownership\"; eski veraset ilamında yazar, seçim yapılmamışsa mahkeme belirler; 743 m. 444)."})"},
    {"NotJson",
     {"--family", "-", "--json"},
     "{\"children\": [",
     R"({"outcome":"error","code":"BAD_INPUT","message":"Geçersiz giriş: 15. baytta JSON okunamıyor: metin yarıda bitiyor."})"},
    // As the family window refuses them (FamilyWindowTest's table).
    {"ByteOrderMark",
     {"--family", "-", "--json"},
     "\xEF\xBB\xBF{}",
     R"({"outcome":"error","code":"BAD_INPUT","message":"Geçersiz giriş: 1. baytta JSON okunamıyor: metin bir bayt sırası imiyle (BOM) başlıyor; dosyayı BOM'suz UTF-8 olarak kaydedin."})"},
    {"EscapeJsonHasNot",
     {"--family", "-", "--json"},
     R"({"children": [{"alive": true, "name": "A\qB"}]})",
     R"({"outcome":"error","code":"BAD_INPUT","message":"Geçersiz giriş: 42. baytta JSON okunamıyor: ters bölüden sonra geçersiz bir kaçış."})"},
    {"LoneSurrogate",
     {"--family", "-", "--json"},
     R"({"children": [{"alive": true, "name": "\ud800"}]})",
     R"({"outcome":"error","code":"BAD_INPUT","message":"Geçersiz giriş: 46. baytta JSON okunamıyor: eşi olmayan bir UTF-16 vekil kodu (\\ud800-\\udfff)."})"},
    {"NulFirst",
     {"--family", "-", "--json"},
     std::string("\0{}", 3),
     R"({"outcome":"error","code":"BAD_INPUT","message":"Geçersiz giriş: 1. baytta JSON okunamıyor: bir NUL baytı (0x00): bu bir metin dosyası değil."})"},
    {"KeyGivenTwice",
     {"--family", "-", "--json"},
     R"({"children": [{"alive": true, "alive": false}]})",
     R"({"outcome":"error","code":"BAD_INPUT","message":"Geçersiz giriş: children[0].alive iki kez girilmiş."})"},
    {"FiveWives",
     {"--family", "-", "--json", "--law", "hanafi"},
     R"({"sex": "male", "spouse": [{"name": "Ayşe"}, true, true, true, true]})",
     R"({"outcome":"error","code":"TOO_MANY_WIVES","message":"Ayşe (spouse[0]), spouse[1], spouse[2], spouse[3], spouse[4]: Bir erkeğin sağ kalan dörtten fazla eşi olamaz; dört evlilik sürerken yapılan evlilik iki hukukta da batıldır (Nisâ 4/3; TMK 145/1)."})"},
    {"AWomansTwoHusbands",
     {"--family", "-", "--json", "--law", "both"},
     R"({"sex": "female", "spouse": [{"name": "Ali"}, {"name": "Veli"}]})",
     R"({"outcome":"error","code":"TWO_HUSBANDS","message":"Mirasbırakan, Ali (spouse[0]), Veli (spouse[1]): Bir kadının sağ iki eşi olamaz; önceki evlilik sürerken yapılan evlilik batıldır (TMK 130, 145/1)."})"},
    {"SexMissingForHanafi",
     {"--family", "-", "--json", "--law", "both"},
     R"({"sex": "male", "children": [{"name": "Deniz", "alive": true}]})",
     R"({"outcome":"error","code":"SEX_MISSING","message":"Deniz (children[0]) için cinsiyet (erkek/kadın) girilmelidir."})"},
    // A spouse of the deceased's own sex, under each law alike.
    {"SameSexSpouseUnderTheCode",
     {"--family", "-", "--json", "--law", "medeni"},
     R"({"sex": "male", "spouse": {"alive": true, "sex": "male", "name": "Can"}})",
     R"({"outcome":"error","code":"SEX_CONFLICT","message":"Can (spouse) bu yerde bu cinsiyette olamaz."})"},
    {"SameSexSpouseUnderHanafiLaw",
     {"--family", "-", "--json", "--law", "hanafi"},
     R"({"sex": "male", "spouse": {"alive": true, "sex": "male", "name": "Can"}})",
     R"({"outcome":"error","code":"SEX_CONFLICT","message":"Can (spouse) bu yerde bu cinsiyette olamaz."})"},
    {"SameSexSpouseOfALaterDeathUnderTheCode",
     {"--family", "-", "--json", "--law", "medeni"},
     R"({"sex": "female", "deathDate": "2020-01-01", "children": [{"alive": true, "sex": "male",
         "name": "Ali", "laterDeath": {"deathDate": "2021-01-01",
         "spouse": {"alive": true, "sex": "male", "name": "Can"}}}]})",
     R"({"outcome":"error","code":"SEX_CONFLICT","message":"Can (children[0].laterDeath.spouse) bu yerde bu cinsiyette olamaz."})"},
};

class FamilyRefusalRun : public testing::TestWithParam<RefusalRow> {};

TEST_P(FamilyRefusalRun, PrintsCodeAndMessageAndExitsWith2) {
    const RefusalRow& row = GetParam();
    const ProgramRun run = runCli(row.arguments, row.input);
    EXPECT_EQ(run.out, row.json + "\n");
    // The message is taken out of the parsed JSON so that its escapes are undone, as standard
    // error carries it as plain text.
    EXPECT_EQ(run.err, Json::parse(row.json)["message"].get<std::string>() + "\n");
    EXPECT_EQ(run.exitCode, 2);
}

INSTANTIATE_TEST_SUITE_P(Trees, FamilyRefusalRun, testing::ValuesIn(refusals),
                         [](const auto& info) { return std::string(info.param.name); });

// A man's wives alive at his death: Hanafi law divides them as the heirs
// entered one by one (--wives N) are divided; the Civil Code refuses them,
// and beside Hanafi law says why instead of giving a figure.
struct WivesRow {
    const char* name;
    const char* tree;
    std::vector<std::string> entered; // the same heirs as counts
};

void PrintTo(const WivesRow& row, std::ostream* out) {
    *out << row.name;
}

const WivesRow wivesRows[] = {
    {"TwoWivesAndASon",
     R"({"sex": "male", "spouse": [true, true], "children": [{"alive": true, "sex": "male"}]})",
     {"--wives", "2", "--sons", "1"}},
    {"ThreeWivesTheMotherAndASister",
     R"({"sex": "male", "spouse": [{"id": "A"}, {"alive": false}, {"id": "B"}, {"id": "C"}],
         "mother": {"alive": true}, "siblings": [{"alive": true, "sex": "female"}]})",
     {"--wives", "3", "--mother", "1", "--full-sisters", "1"}},
    {"FourWivesAndAnEstate",
     R"({"sex": "male", "spouse": [true, true, true, true],
         "children": [{"alive": true, "sex": "female"}, {"alive": true, "sex": "female"}]})",
     {"--wives", "4", "--daughters", "2"}},
};

class FamilyWivesRun : public testing::TestWithParam<WivesRow> {};

TEST_P(FamilyWivesRun, DividesThemByHanafiLawAndSaysWhyTheCodeCannot) {
    const WivesRow& row = GetParam();
    std::vector<std::string> entered = row.entered;
    entered.insert(entered.end(), {"--estate", "96000", "--json"});
    const ProgramRun counts = runCli(entered);
    ASSERT_EQ(counts.exitCode, 0) << counts.err;

    const ProgramRun hanafi =
        runCli({"--family", "-", "--law", "hanafi", "--estate", "96000", "--json"}, row.tree);
    ASSERT_EQ(hanafi.exitCode, 0) << hanafi.err;
    Json alone = Json::parse(hanafi.out);
    EXPECT_EQ(alone["familyNotes"], Json::array());
    alone.erase("familyNotes");
    // Each person once, after the division the heirs' counts give, with the
    // Hanafi side alone.
    ASSERT_FALSE(alone["persons"].empty());
    for (const Json& person : alone["persons"]) {
        EXPECT_TRUE(person.contains("hanafiAmount")) << person;
        EXPECT_FALSE(person.contains("civil")) << person;
    }
    alone.erase("persons");
    alone.erase("estateAmounts");
    EXPECT_EQ(alone, Json::parse(counts.out));

    const ProgramRun both =
        runCli({"--family", "-", "--law", "both", "--estate", "96000", "--json"}, row.tree);
    ASSERT_EQ(both.exitCode, 0) << both.err;
    const Json result = Json::parse(both.out);
    Json hanafiAlone = Json::parse(hanafi.out);
    EXPECT_EQ(result["persons"], hanafiAlone["persons"]);
    EXPECT_EQ(result["estateAmounts"], hanafiAlone["estateAmounts"]);
    hanafiAlone.erase("persons");
    hanafiAlone.erase("estateAmounts");
    EXPECT_EQ(result["hanafi"], hanafiAlone);
    EXPECT_EQ(result["statutory"]["code"], "TWO_SPOUSES");
    EXPECT_FALSE(result.contains("compare"));

    const ProgramRun code = runCli({"--family", "-", "--json"}, row.tree);
    EXPECT_EQ(code.exitCode, 2);
    EXPECT_EQ(Json::parse(code.out), result["statutory"]);
}

INSTANTIATE_TEST_SUITE_P(Trees, FamilyWivesRun, testing::ValuesIn(wivesRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FamilyCommand, PrintsTheHanafiDivisionOfTwoWivesAndTheCodesReason) {
    const ProgramRun run = runCli(
        {"--family", "-", "--law", "both"},
        R"({"sex": "male", "spouse": [true, true], "children": [{"alive": true, "sex": "male"}]})");
    EXPECT_EQ(run.out, "=== Hanefî hukuku ===\n"
                       "2  tane  ZEVCE  -  herbiri  1/16\n"
                       "ASABELER\n"
                       "1  tane  OGLU              14/16\n"
                       "\n"
                       "=== Türk Medeni Kanunu ===\n"
                       "Medeni Kanun sağ kalan tek eş tanır: önceki evlilik sürerken yapılan "
                       "evlilik batıldır ve butlanını her ilgili isteyebilir (TMK 145/1, 147); sağ "
                       "kalan birden fazla eşle Medeni Kanuna göre paylaştırma yapılamaz.\n"
                       "\n"
                       "Kişiler (Hanefî):\n"
                       "  spouse[0]: 1/16\n"
                       "  spouse[1]: 1/16\n"
                       "  children[0]: 7/8\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exitCode, 0);
}

TEST(FamilyCommand, RefusesHeirCountsBesideATree) {
    // The conflict is one of options, so it ends with 64, unlike a refused tree, which ends with
    // 2.
    const ProgramRun run = runCli({"--family", "-", "--sons", "1"}, "{}");
    EXPECT_EQ(run.exitCode, 64);
    EXPECT_NE(run.err.find("--sons excludes --family"), std::string::npos) << run.err;
}

TEST(FamilyCommand, BatchLineGivesTheSameJson) {
    const std::string tree = R"({"children": [{"id": "C1", "alive": true}]})";
    const ProgramRun single = runCli({"--family", "-", "--json"}, tree);
    // The single run names no law and the batch line names medeni, so equal output also proves
    // that medeni is the default.
    const ProgramRun batch = runCli({"--batch"}, R"({"family": )" + tree + R"(, "law": "medeni"})" +
                                                     "\n" + R"({"heirs": {"sons": 1}})" + "\n" +
                                                     R"({"family": {}, "law": "roman"})" + "\n");
    // The third line is refused, yet the batch as a whole must still end with 0.
    ASSERT_EQ(batch.exitCode, 0);
    const std::size_t first = batch.out.find('\n');
    // The newline is included on both sides, so the batch line must match the single run to its
    // last byte.
    EXPECT_EQ(batch.out.substr(0, first + 1), single.out);
    const std::size_t second = batch.out.find('\n', first + 1);
    // The heir counts between two family lines must still be divided as usual. The cut text ends
    // with its newline, which the parser skips as white space.
    EXPECT_EQ(Json::parse(batch.out.substr(first + 1, second - first))["outcome"], "settled");
    // Everything after the second newline is compared, so nothing may follow the error for the
    // unknown law.
    EXPECT_EQ(batch.out.substr(second + 1),
              R"({"outcome":"error","code":"BAD_INPUT","message":"Geçersiz giriş: law okunamadı."})"
              "\n");
}

TEST(FamilyCommand, BatchLinesRefuseDeductionsWithoutAnEstateInOneMessage) {
    const ProgramRun batch =
        runCli({"--batch"}, R"({"family": {"children": [{"alive": true}]}, "debts": "5"})"
                            "\n"
                            R"({"heirs": {"sons": 1}, "heirsConsent": false})"
                            "\n");
    ASSERT_EQ(batch.exitCode, 0);
    EXPECT_EQ(batch.out, R"({"outcome":"error","code":"BAD_INPUT","message":"Geçersiz giriş: )"
                         R"(Teçhiz ve tekfin masrafları, borçlar, vasiyet ve icazet ancak terike )"
                         R"(ile birlikte girilebilir."})"
                         "\n"
                         R"({"outcome":"error","message":"Teçhiz ve tekfin masrafları, borçlar, )"
                         R"(vasiyet ve icazet ancak terike ile birlikte girilebilir."})"
                         "\n");
}

// A name can hold anything the user typed: the text output shows a control
// character, a terminal's escape sequence and a mark that turns the line's
// direction as \uXXXX, wherever the name stands.
TEST(FamilyCommand, NamesAreShownEscapedInTheText) {
    struct Row {
        const char* name;
        std::vector<std::string> arguments;
        std::string tree;
        std::string out; // a line of standard output, or
        std::string err; // standard error
    };
    const std::string escaped = R"(\u001b[31mAli\u000aVeli\u202e\u0007)";
    const std::string typed = R"(\u001b[31mAli\nVeli\u202e\u0007)";
    const Row rows[] = {
        {"heirOfTheCode",
         {"--family", "-", "--law", "medeni"},
         R"({"children": [{"alive": true, "name": ")" + typed + R"("}]})",
         "  " + escaped + " (children[0]): altsoy; yasal pay 1, saklı pay 1/2\n",
         ""},
        {"comparedById",
         {"--family", "-", "--law", "both"},
         R"({"sex": "male", "children": [{"alive": true, "sex": "male", "id": ")" + typed +
             R"("}]})",
         "  " + escaped + ": 1 / 1 / 0\n",
         ""},
        {"laterDeath",
         {"--family", "-", "--law", "medeni"},
         R"({"deathDate": "2020-01-01", "children": [{"alive": true, "name": ")" + typed +
             R"(", "laterDeath": {"deathDate": "2021-01-01", "children": [{"alive": true}]}}]})",
         "--- Sonradan ölen " + escaped + " (children[0]) (2021-01-01)",
         ""},
        {"refusal",
         {"--family", "-", "--law", "medeni"},
         R"({"sex": "male", "spouse": {"alive": true, "sex": "male", "name": ")" + typed + R"("}})",
         "",
         escaped + " (spouse) bu yerde bu cinsiyette olamaz.\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ProgramRun run = runCli(row.arguments, row.tree);
        if (row.err.empty()) {
            EXPECT_NE(run.out.find(row.out), std::string::npos) << run.out;
            EXPECT_EQ(run.out.find('\x1b'), std::string::npos);
        } else {
            EXPECT_EQ(run.err, row.err);
        }
    }
}

// --explain beside --family is honoured: the text says why each heir of the
// Hanafi side takes what he takes only when it is asked, as for one case;
// the JSON is explained always, as every result of --json.
TEST(FamilyCommand, ExplainsTheHanafiSideWhenAsked) {
    const std::string tree = R"({"sex": "male", "children": [{"alive": true, "sex": "male"}]})";
    const std::string sentence =
        "Oğlu: asabe bi-nefsihî olarak ashâb-ı ferâizden kalanı alır. (Nisâ 4/11)";
    const ProgramRun plain = runCli({"--family", "-", "--law", "both"}, tree);
    EXPECT_EQ(plain.out.find(sentence), std::string::npos) << plain.out;
    const ProgramRun explained = runCli({"--family", "-", "--law", "both", "--explain"}, tree);
    EXPECT_NE(explained.out.find(sentence), std::string::npos) << explained.out;
    EXPECT_EQ(plain.exitCode, 0);
    EXPECT_EQ(explained.exitCode, 0);
}

} // namespace
} // namespace harzel::cli::test
