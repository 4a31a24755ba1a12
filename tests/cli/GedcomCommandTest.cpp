// SPDX-License-Identifier: GPL-3.0-or-later
// harzel-cli --gedcom: the persons to pick the deceased from, the family's
// persons and unions that --family divides, on standard error who has no
// place in the tree and why each relative takes nothing, and the refusals,
// run as the real program.
#include "ProgramRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <ostream>

namespace harzel::cli::test {
namespace {

using Json = nlohmann::ordered_json;

// The macro must expand to a string literal naming the data directory. Wrapping it in std::string
// lets the file name be added with +.
const std::string handWritten = std::string(HARZEL_GEDCOM_DATA) + "/hand-written.ged";

TEST(GedcomCommand, ListsThePersonsTheDeadFirst) {
    // Dates are shown as the file writes them, "ABT 2020" included, and a death without a date
    // still puts a person among the dead.
    const ProgramRun run = runCli({"--gedcom", handWritten});
    EXPECT_EQ(run.out, "@D@ Ahmet Yılmaz  doğum: 1950  ölüm: 5 MAR 2020\n"
                       "@W@ Ayşe Kaya  ölüm: 10 JAN 2021\n"
                       "@F@ Mehmet Yılmaz  ölüm: 1990\n"
                       "@B@ Ali Yılmaz  ölüm: tarihsiz\n"
                       "@N@ Deniz Yılmaz  ölüm: ABT 2020\n"
                       "@C1@ Can Yılmaz\n"
                       "@C2@ Elif Yılmaz\n"
                       "@M@ Fatma Demir\n"
                       "@N2@ Ece Yılmaz\n"
                       "@H1@ Veli Yılmaz\n"
                       "@M2@ Zeynep Ak\n"
                       "@X@ Hasan Öz\n"
                       "@H2@ Selin Öz\n"
                       "@AG@ Osman Yılmaz\n"
                       "@U@ Kerem Tan\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exitCode, 0);

    // @I2@ comes second in the input but first in the list, since "DEAT Y" marks a death even
    // without a date. Having no NAME, this person is listed with an empty name. In the other name
    // the slashes around the surname are dropped and the quotes kept.
    const ProgramRun json = runCli({"--gedcom", "-", "--json"}, "0 HEAD\n0 @I1@ INDI\n"
                                                                "1 NAME Ayşe \"Ayşo\" /Kaya/\n"
                                                                "0 @I2@ INDI\n1 DEAT Y\n");
    ASSERT_EQ(json.exitCode, 0) << json.err;
    EXPECT_EQ(Json::parse(json.out), Json::parse(R"({"candidates":[
        {"xref":"@I2@","name":"","birth":"","death":"","dead":true},
        {"xref":"@I1@","name":"Ayşe \"Ayşo\" Kaya","birth":"","death":"","dead":false}]})"));
}

// What the file breaks is read and said on standard error, each with its
// line; names are printed as written, quotes and all, in any character set.
TEST(GedcomCommand, ReadsWhatProgramsWriteAndSaysWhatItRead) {
    const ProgramRun run = runCli({"--gedcom", "-"}, "0 HEAD\n1 CHAR ANSI\n0 @I1@ INDI\n"
                                                     "1 NAME Ay\xFE"
                                                     "e \"Ay\xFEo\" /Kaya/\n"
                                                     "3 SURN Kaya\n1 DEAT\n2 DATE 1.2.2020\n");
    EXPECT_EQ(run.out, "@I1@ Ayþe \"Ayþo\" Kaya  ölüm: 1.2.2020\n");
    EXPECT_EQ(run.err, "GEDCOM dosyası okunurken:\n"
                       "  GEDCOM dosyasının 5. satırı: düzey 1 iken 3 geliyor; satır bir "
                       "üstündeki satırın altında okundu.\n"
                       "  GEDCOM dosyasının 7. satırı: tarih '1.2.2020' GEDCOM'un yazdığı gibi "
                       "değil; gün.ay.yıl olarak okundu.\n");
    EXPECT_EQ(run.exitCode, 0);
    const ProgramRun turkish = runCli({"--gedcom", "-", "--gedcom-turkish"},
                                      "0 HEAD\n1 CHAR ANSI\n0 @I1@ INDI\n1 NAME Ay\xFE"
                                      "e\n");
    EXPECT_EQ(turkish.out, "@I1@ Ayşe\n");
    EXPECT_EQ(turkish.err, "");
}

const std::string laterDeath = std::string(HARZEL_GEDCOM_DATA) + "/later-death.ged";

// The whole file as persons and unions, each under his xref without the @
// signs: relatives the tree around the deceased has no place for too. What
// the file leaves open about the deceased's death is settled as the tree
// settles it (an undated death and one whose order is not known count as
// before, "died": true), a later death is a date, and standard error says
// why everybody takes nothing who does.
TEST(GedcomCommand, PrintsThePersonsAndWhyEachTakesNothing) {
    const ProgramRun run = runCli({"--gedcom", handWritten, "--deceased", "@D@"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Json::parse(run.out), Json::parse(R"({"harzel": 2, "deceased": "D", "persons": [
        {"id": "D", "name": "Ahmet Yılmaz", "sex": "male", "born": "1950", "died": "2020-03-05"},
        {"id": "W", "name": "Ayşe Kaya", "sex": "female", "died": "2021-01-10"},
        {"id": "C1", "name": "Can Yılmaz", "sex": "male"},
        {"id": "C2", "name": "Elif Yılmaz", "sex": "female"},
        {"id": "F", "name": "Mehmet Yılmaz", "sex": "male", "died": "1990"},
        {"id": "M", "name": "Fatma Demir", "sex": "female"},
        {"id": "B", "name": "Ali Yılmaz", "sex": "male", "died": true},
        {"id": "N", "name": "Deniz Yılmaz", "sex": "female", "died": true},
        {"id": "N2", "name": "Ece Yılmaz", "sex": "female"},
        {"id": "H1", "name": "Veli Yılmaz", "sex": "male"},
        {"id": "M2", "name": "Zeynep Ak", "sex": "female"},
        {"id": "X", "name": "Hasan Öz", "sex": "male"},
        {"id": "H2", "name": "Selin Öz", "sex": "female"},
        {"id": "AG", "name": "Osman Yılmaz", "sex": "male"},
        {"id": "U", "name": "Kerem Tan", "sex": "male"}],
      "unions": [
        {"partners": ["D", "W"], "children": ["C1", {"id": "C2", "adopted": true}]},
        {"partners": ["F", "M"], "children": ["D", "B"]},
        {"partners": ["F", "M2"], "children": ["H1"]},
        {"partners": ["X", "M"]},
        {"partners": ["X"], "children": [{"id": "H2", "adopted": true}]},
        {"partners": ["M"], "children": ["H2"]},
        {"partners": ["B"], "children": ["N", "N2"]},
        {"partners": ["AG"], "children": [{"id": "F", "adopted": true}]}],
      "heirsConsent": false})"));
    const std::string missing = "dosyada yok; ölüm anında sağ olmadığı ve başka çocuğu olmadığı "
                                "sayıldı.\n";
    const std::string dead = "Hanefî: Mûristen önce öldü; vâris, mûrisin ölümünde sağ olmalıdır. "
                             "Medeni Kanun: mirasın açıldığı anda sağ değildi (TMK 580/1).\n";
    EXPECT_EQ(run.err,
              "Ağaçta yeri olmayan, pay almayan kişiler:\n"
              "  @M2@ Zeynep Ak: Ağaçtaki Mehmet Yılmaz kişisinin eşi; evlilik yoluyla hısımlık "
              "mirasçılık doğurmaz.\n"
              "  @X@ Hasan Öz: Ağaçtaki Fatma Demir kişisinin eşi; evlilik yoluyla hısımlık "
              "mirasçılık doğurmaz.\n"
              "  @AG@ Osman Yılmaz: Evlat edinen; evlatlığa ve onun altsoyuna mirasçı olamaz "
              "(TMK 500).\n"
              "  @U@ Kerem Tan: Dosyada mirasbırakana hiçbir aile bağıyla bağlı değil.\n"
              "Denetlenecekler:\n"
              "  @B@ Ali Yılmaz: Dosyada ölümü tarihsiz; mirasbırakandan önce öldüğü sayıldı.\n"
              "  @N@ Deniz Yılmaz: Ölüm tarihi (ABT 2020) mirasbırakanınkiyle "
              "karşılaştırılamıyor; ondan önce öldüğü sayıldı.\n"
              "  @F@ Mehmet Yılmaz: Babası " +
                  missing + "  @F@ Mehmet Yılmaz: Annesi " + missing +
                  "  @M@ Fatma Demir: Babası " + missing + "  @M@ Fatma Demir: Annesi " + missing +
                  "  @W@ Ayşe Kaya: Mirasbırakandan sonra, paylaştırmadan önce öldü (10 JAN "
                  "2021): kendi mirası da paylaştırıldı; eşini ve çocuklarını denetleyin.\n"
                  "Pay almayanlar:\n"
                  "  @W@ Ayşe Kaya: Hanefî: Mûristen sonra, paylaşımdan önce öldü; payı kendi "
                  "vârislerine geçti. Medeni Kanun: mirasbırakandan sonra öldü; payı kendi "
                  "mirasçılarına geçti (TMK 580/2).\n"
                  "  @F@ Mehmet Yılmaz: " +
                  dead +
                  "  @H1@ Veli Yılmaz: Hanefî: Babadan erkek kardeş: oğlu bulunduğu için "
                  "mahcûbdur; mirastan pay almaz. Medeni Kanun: 1. zümre (altsoy) bulunduğundan "
                  "mirasçı olmaz (TMK 496).\n"
                  "  @H2@ Selin Öz: Hanefî: Anadan kardeş: oğlu bulunduğu için mahcûbdur; "
                  "mirastan pay almaz. Medeni Kanun: 1. zümre (altsoy) bulunduğundan mirasçı "
                  "olmaz (TMK 496).\n"
                  "  @B@ Ali Yılmaz: " +
                  dead + "  @N@ Deniz Yılmaz: " + dead +
                  "  @N2@ Ece Yılmaz: Hanefî: Daha yakın vârisler bulunduğu için mirastan pay "
                  "almaz. Medeni Kanun: 1. zümre (altsoy) bulunduğundan mirasçı olmaz (TMK "
                  "496).\n");
}

// The pipe the manual page shows: the persons go on into --family as they
// are, and the wife who died after the deceased passes her share on.
TEST(GedcomCommand, WritesPersonsTheDivisionReads) {
    const ProgramRun persons = runCli({"--gedcom", handWritten, "--deceased", "@D@"});
    ASSERT_EQ(persons.exitCode, 0) << persons.err;
    const ProgramRun divided = runCli({"--family", "-", "--law", "both", "--json"}, persons.out);
    ASSERT_EQ(divided.exitCode, 0) << divided.err;
    const Json result = Json::parse(divided.out);
    EXPECT_EQ(result["outcome"], "both");
    std::vector<std::string> keys;
    for (const Json& heir : result["statutory"]["heirs"]) {
        keys.push_back(heir["key"]);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"C1", "C2"}));
    // The adopted daughter takes under the Civil Code, not under Hanafi law,
    // of her father's estate and of her mother's.
    EXPECT_EQ(result["compare"][1],
              Json::parse(R"({"key":"C2","hanafi":"0","statutory":"1/2","difference":"-1/2"})"));
}

// A son who died after his father, before the division, leaving a wife and
// a son: both take of his share, as in the same family typed as persons.
// The wife was his twice (divorced, then married again); his brother's
// adopted daughter and the wife's son by her first husband take nothing.
TEST(GedcomCommand, DividesALaterDeathAsTheSameFamilyTyped) {
    const ProgramRun persons = runCli({"--gedcom", laterDeath, "--deceased", "@A@"});
    ASSERT_EQ(persons.exitCode, 0) << persons.err;
    EXPECT_NE(persons.err.find("  @L@ Ali Yılmaz: Mirasbırakandan sonra, paylaştırmadan önce "
                               "öldü (1 SEP 2024): kendi mirası da paylaştırıldı; eşini ve "
                               "çocuklarını denetleyin.\n"),
              std::string::npos)
        << persons.err;
    // His wife is an heir of his, no in-law left out.
    EXPECT_EQ(persons.err.find("@Z@"), std::string::npos) << persons.err;
    const ProgramRun fromFile = runCli({"--family", "-", "--law", "both", "--json"}, persons.out);
    ASSERT_EQ(fromFile.exitCode, 0) << fromFile.err;
    const ProgramRun typed = runCli({"--family", "-", "--law", "both", "--json"}, R"({
        "harzel": 2, "deceased": "A",
        "persons": [{"id": "A", "name": "Ahmet Yılmaz", "sex": "male", "died": "2024-03-10"},
                    {"id": "W", "name": "Ayşe Kaya", "sex": "female"},
                    {"id": "M", "name": "Mehmet Yılmaz", "sex": "male"},
                    {"id": "L", "name": "Ali Yılmaz", "sex": "male", "died": "2024-09-01"},
                    {"id": "Z", "name": "Zehra Ak", "sex": "female"},
                    {"id": "C", "name": "Can Yılmaz", "sex": "male"},
                    {"id": "E", "name": "Elif Yılmaz", "sex": "female"}],
        "unions": [{"partners": ["A", "W"], "children": ["M", "L"]},
                   {"partners": ["L", "Z"], "children": ["C"]},
                   {"partners": ["M"], "children": [{"id": "E", "adopted": true}]}]})");
    ASSERT_EQ(typed.exitCode, 0) << typed.err;
    EXPECT_EQ(Json::parse(fromFile.out), Json::parse(typed.out));
    // Worked by hand: Ali's 7/16 (Hanafi) goes 1/6 to his mother, 1/8 to
    // his wife, the rest to his son; his 3/8 (Civil Code) 1/4 to his wife,
    // 3/4 to his son.
    EXPECT_EQ(Json::parse(fromFile.out)["compare"], Json::parse(R"([
        {"key": "W", "hanafi": "19/96", "statutory": "1/4", "difference": "-5/96"},
        {"key": "M", "hanafi": "7/16", "statutory": "3/8", "difference": "1/16"},
        {"key": "Z", "hanafi": "7/128", "statutory": "3/32", "difference": "-5/128"},
        {"key": "C", "hanafi": "119/384", "statutory": "9/32", "difference": "11/384"}])"));
}

// With --json: the persons, the notes, and why each takes nothing, in one
// object.
TEST(GedcomCommand, GivesThePersonsAndTheReportAsJson) {
    const ProgramRun run = runCli({"--gedcom", laterDeath, "--deceased", "@A@", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json result = Json::parse(run.out);
    EXPECT_EQ(result["document"],
              Json::parse(runCli({"--gedcom", laterDeath, "--deceased", "@A@"}).out));
    EXPECT_EQ(result["unplaced"], Json::parse(R"j([
        {"xref": "@K@", "name": "Kemal Öz",
         "why": "Ağaçta yeri olan bir hısım değil (uzak hısım ya da bir hısımın hısımı)"},
        {"xref": "@S@", "name": "Selim Öz",
         "why": "Ağaçta yeri olan bir hısım değil (uzak hısım ya da bir hısımın hısımı)"}])j"));
    EXPECT_EQ(result["notes"].back(),
              Json::parse(R"({"xref": "@L@", "name": "Ali Yılmaz", "note": "Mirasbırakandan )"
                          R"(sonra, paylaştırmadan önce öldü (1 SEP 2024): kendi mirası da )"
                          R"(paylaştırıldı; eşini ve çocuklarını denetleyin"})"));
    EXPECT_EQ(result["takingNothing"], Json::parse(R"j([
        {"xref": "@E@", "name": "Elif Yılmaz",
         "hanafi": "Evlatlık kan hısımı değildir; mirasçı olmaz (Ahzâb 33/4-5).",
         "civil": "yerine geçeceği kişi sağ olduğundan mirasçı olmaz (TMK 495/2)"},
        {"xref": "@L@", "name": "Ali Yılmaz",
         "hanafi": "Mûristen sonra, paylaşımdan önce öldü; payı kendi vârislerine geçti.",
         "civil": "mirasbırakandan sonra öldü; payı kendi mirasçılarına geçti (TMK 580/2)"}])j"));
}

// A death the file dates too loosely to place before or after the
// deceased's is said, and counted before (TMK 29/2): the son dead "ABT
// 2024" takes nothing; his daughter takes the estate, by his place under
// the Civil Code, as his daughter with the rest returned to her under
// Hanafi law.
TEST(GedcomCommand, SaysADeathOfUnknownOrderAndCountsItBefore) {
    const std::string file = "0 HEAD\n0 @D@ INDI\n1 NAME Ahmet\n1 SEX M\n1 DEAT\n2 DATE 10 MAR "
                             "2024\n1 FAMS @F1@\n0 @S@ INDI\n1 NAME Ali\n1 SEX M\n1 DEAT\n2 DATE "
                             "ABT 2024\n1 FAMC @F1@\n1 FAMS @F2@\n0 @G@ INDI\n1 NAME Ayla\n1 SEX "
                             "F\n1 FAMC @F2@\n0 @F1@ FAM\n1 HUSB @D@\n1 CHIL @S@\n0 @F2@ FAM\n1 "
                             "HUSB @S@\n1 CHIL @G@\n";
    const ProgramRun run = runCli({"--gedcom", "-", "--deceased", "@D@"}, file);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("  @S@ Ali: Ölüm tarihi (ABT 2024) mirasbırakanınkiyle "
                           "karşılaştırılamıyor; ondan önce öldüğü sayıldı.\n"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(Json::parse(run.out)["persons"][1],
              Json::parse(R"({"id": "S", "name": "Ali", "sex": "male", "died": true})"));
    const ProgramRun divided = runCli({"--family", "-", "--law", "both", "--json"}, run.out);
    ASSERT_EQ(divided.exitCode, 0) << divided.err;
    EXPECT_EQ(Json::parse(divided.out)["compare"], Json::parse(R"([
        {"key": "G", "hanafi": "1", "statutory": "1", "difference": "0"}])"));
}

// A child the file gives no sex, who died before the deceased and left
// nobody, does not keep the family from being divided.
TEST(GedcomCommand, DividesBesideAChildWithNoSexWhoCannotInherit) {
    const std::string file = "0 HEAD\n0 @D@ INDI\n1 SEX M\n1 DEAT\n2 DATE 5 MAR 2020\n"
                             "1 FAMS @F@\n0 @S@ INDI\n1 SEX M\n0 @X@ INDI\n1 DEAT\n2 DATE 1990\n"
                             "0 @F@ FAM\n1 HUSB @D@\n1 CHIL @S@\n1 CHIL @X@\n";
    const ProgramRun tree = runCli({"--gedcom", "-", "--deceased", "@D@"}, file);
    ASSERT_EQ(tree.exitCode, 0) << tree.err;
    EXPECT_NE(tree.err.find("  @X@: Cinsiyeti dosyada yok, ama mirasbırakandan önce ve altsoy "
                            "bırakmadan öldüğünden iki hukukta da pay almaz, pay geçirmez.\n"),
              std::string::npos)
        << tree.err;
    const ProgramRun divided = runCli({"--family", "-", "--law", "both", "--json"}, tree.out);
    ASSERT_EQ(divided.exitCode, 0) << divided.err;
    EXPECT_EQ(Json::parse(divided.out)["outcome"], "both");
}

// Two FAM records with wives alive: the tree holds both, Hanafi law
// divides them as --wives 2 does, and the Civil Code's side says why it
// cannot; a woman's two husbands alive are refused under both laws.
TEST(GedcomCommand, DividesAMansTwoWivesByHanafiLaw) {
    const std::string wives = std::string(HARZEL_GEDCOM_DATA) + "/wives.ged";
    const ProgramRun tree = runCli({"--gedcom", wives, "--deceased", "@D@"});
    ASSERT_EQ(tree.exitCode, 0) << tree.err;
    // Four wives in the file: one dead before him, one divorced.
    const Json persons = Json::parse(tree.out);
    EXPECT_EQ(persons["persons"][3],
              Json::parse(R"({"id": "W3", "name": "Emine Ak", "sex": "female", "died": "2010"})"));
    EXPECT_EQ(persons["unions"][3], Json::parse(R"({"partners": ["D", "W4"], "divorced": true})"));

    const ProgramRun both = runCli({"--family", "-", "--law", "both", "--json"}, tree.out);
    ASSERT_EQ(both.exitCode, 0) << both.err;
    const Json result = Json::parse(both.out);
    const ProgramRun entered =
        runCli({"--wives", "2", "--sons", "1", "--daughters", "1", "--json"});
    ASSERT_EQ(entered.exitCode, 0) << entered.err;
    Json hanafi = result["hanafi"];
    hanafi.erase("familyNotes");
    EXPECT_EQ(hanafi, Json::parse(entered.out));
    EXPECT_EQ(result["hanafi"]["sharers"][0],
              Json::parse(R"({"label":"ZEVCE","count":2,"share":3,"percent":"6.25"})"));
    EXPECT_EQ(
        result["statutory"],
        Json::parse(R"({"outcome":"error","code":"TWO_SPOUSES","message":"Medeni Kanun )"
                    R"(sağ kalan tek eş tanır: önceki evlilik sürerken yapılan evlilik )"
                    R"(batıldır ve butlanını her ilgili isteyebilir (TMK 145/1, 147); sağ )"
                    R"(kalan birden fazla eşle Medeni Kanuna göre paylaştırma yapılamaz."})"));
    EXPECT_FALSE(result.contains("compare"));

    const ProgramRun code = runCli({"--family", "-", "--json"}, tree.out);
    EXPECT_EQ(code.exitCode, 2);
    EXPECT_EQ(Json::parse(code.out)["code"], "TWO_SPOUSES");

    const ProgramRun hers = runCli({"--gedcom", wives, "--deceased", "@E@"});
    ASSERT_EQ(hers.exitCode, 0) << hers.err;
    for (const char* law : {"hanafi", "both", "medeni"}) {
        SCOPED_TRACE(law);
        const ProgramRun refused = runCli({"--family", "-", "--law", law}, hers.out);
        EXPECT_EQ(refused.exitCode, 2);
        EXPECT_EQ(refused.err, "Ece Tan (E), Veli Tan (H1), Kerem Can (H2): Bir kadının sağ "
                               "iki eşi olamaz; önceki evlilik sürerken yapılan evlilik "
                               "batıldır (TMK 130, 145/1).\n");
    }
}

TEST(GedcomCommand, RefusesAsJsonToo) {
    const ProgramRun run = runCli({"--gedcom", "-", "--json"}, "0 HEAD\nCHAR UTF-8\n");
    EXPECT_EQ(run.out, "{\"outcome\":\"error\",\"message\":\"GEDCOM dosyasının 2. satırı: satır "
                       "bir düzey sayısıyla (0-99) başlamıyor.\"}\n");
    EXPECT_EQ(run.err,
              "GEDCOM dosyasının 2. satırı: satır bir düzey sayısıyla (0-99) başlamıyor.\n");
    EXPECT_EQ(run.exitCode, 2);
}

// The err text is compared whole, line break included. Exit codes differ by cause: 2 for content
// that is refused, 64 for options that do not go together, 74 for a file that cannot be read.
struct Refusal {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
    std::string err;
    int exitCode;
};

// GoogleTest finds this by the argument's namespace and prints the row's name in messages, where
// it would otherwise dump the struct's bytes.
void PrintTo(const Refusal& row, std::ostream* out) {
    *out << row.name;
}

class GedcomRefusals : public testing::TestWithParam<Refusal> {};

TEST_P(GedcomRefusals, EndWithTheMessage) {
    const Refusal& row = GetParam();
    const ProgramRun run = runCli(row.arguments, row.input);
    // No row passes --json, so a refusal leaves standard output empty and a pipe receives nothing.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, row.err);
    EXPECT_EQ(run.exitCode, row.exitCode);
}

// It starts with a line break because it follows directly on the message in the rows that end with
// 64.
const std::string usage = "\nRun with --help for more information.\n";

INSTANTIATE_TEST_SUITE_P(
    Table, GedcomRefusals,
    testing::Values(
        Refusal{"NoSuchPerson",
                {"--gedcom", handWritten, "--deceased", "@FM@"},
                "",
                "@FM@ dosyada bir kişi (INDI) değil.\n",
                2},
        Refusal{"UnknownCharacterSet",
                {"--gedcom", "-"},
                "0 HEAD\n1 CHAR EBCDIC\n0 @I1@ INDI\n1 NAME \xC1\n",
                "GEDCOM dosyasının 2. satırı: karakter kümesi EBCDIC tanınmıyor: ANSEL, ANSI, "
                "ASCII, IBMPC, LATIN1, MACINTOSH, UNICODE ya da UTF-8 olmalı.\n",
                2},
        Refusal{"TurkishAlone",
                {"--gedcom-turkish"},
                "",
                "--gedcom-turkish requires --gedcom" + usage,
                64},
        Refusal{"BadTagQuotedAsText",
                {"--gedcom", "-", "--deceased", "@I1@"},
                "0 HEAD\n1 N\x01ME x\n",
                "GEDCOM dosyasının 2. satırı: 'N\\u0001ME' bir etiket değil: etiket yalnız "
                "harf, rakam ve _ içerir.\n",
                2},
        Refusal{"NoFile",
                {"--gedcom", "/nonexistent/family.ged"},
                "",
                "harzel-cli: '/nonexistent/family.ged' okunamadı: Böyle bir dosya ya da dizin "
                "yok\n",
                74},
        Refusal{"NulFirstIsNoUtf16",
                {"--gedcom", "-"},
                std::string("\0"
                            "0 HEAD\n",
                            8),
                "GEDCOM dosyasının 1. satırı: satır bir düzey sayısıyla (0-99) başlamıyor.\n",
                2},
        Refusal{"DeceasedEmpty",
                {"--gedcom", handWritten, "--deceased", ""},
                "",
                "--deceased: the deceased's xref in the GEDCOM file (like @I1@) is missing" + usage,
                64},
        Refusal{"ExplainBesideAGedcom",
                {"--gedcom", handWritten, "--deceased", "@D@", "--explain"},
                "",
                "--explain excludes --gedcom" + usage,
                64},
        Refusal{"DeceasedAlone",
                {"--deceased", "@I1@"},
                "",
                "--deceased requires --gedcom" + usage,
                64},
        Refusal{"BesideAnHeir",
                {"--gedcom", handWritten, "--sons", "1"},
                "",
                "--sons excludes --gedcom" + usage,
                64},
        Refusal{"BesideAFamily",
                {"--gedcom", handWritten, "--family", "-"},
                "",
                "--gedcom excludes --family" + usage,
                64},
        Refusal{"BesideAnEstate",
                {"--gedcom", handWritten, "--estate", "100"},
                "",
                "--estate excludes --gedcom" + usage,
                64}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

} // namespace
} // namespace harzel::cli::test
