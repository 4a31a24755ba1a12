// SPDX-License-Identifier: GPL-3.0-or-later
// harzel-cli --gedcom: the persons to pick the deceased from, the family
// tree around him that --family divides, what is left out on standard
// error, and the refusals, run as the real program.
#include "ProgramRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <ostream>

namespace harzel::cli::test {
namespace {

using Json = nlohmann::ordered_json;

const std::string handWritten = std::string(HARZEL_GEDCOM_DATA) + "/hand-written.ged";

TEST(GedcomCommand, ListsThePersonsTheDeadFirst) {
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

// The tree as written, each value on its own line, read as one line: the
// indent and the space after each key dropped (no name here holds ": ").
std::string oneLine(const std::string& text) {
    std::string line;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string part = text.substr(at, end - at);
        part.erase(0, part.find_first_not_of(' '));
        for (std::size_t colon = part.find("\": "); colon != std::string::npos;
             colon = part.find("\": ", colon)) {
            part.erase(colon + 2, 1);
        }
        line += part;
        at = end + 1;
    }
    return line + "\n";
}

TEST(GedcomCommand, PrintsTheTreeAndWhoIsLeftOut) {
    const ProgramRun run = runCli({"--gedcom", handWritten, "--deceased", "@D@"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(
        oneLine(run.out),
        R"({"deathDate":"2020-03-05","sex":"male","spouse":{"alive":true,"id":"@W@","name":"Ayşe Kaya","sex":"female"},)"
        R"("children":[{"alive":true,"id":"@C1@","name":"Can Yılmaz","sex":"male"},)"
        R"({"alive":true,"id":"@C2@","name":"Elif Yılmaz","sex":"female","adopted":true}],)"
        R"("father":{"alive":false,"id":"@F@","name":"Mehmet Yılmaz","sex":"male","children":[{"alive":true,"id":"@H1@","name":"Veli Yılmaz","sex":"male"}]},)"
        R"("mother":{"alive":true,"id":"@M@","name":"Fatma Demir","sex":"female","children":[{"alive":true,"id":"@H2@","name":"Selin Öz","sex":"female"}]},)"
        R"("siblings":[{"alive":false,"id":"@B@","name":"Ali Yılmaz","sex":"male","children":[)"
        R"({"alive":false,"id":"@N@","name":"Deniz Yılmaz","sex":"female"},{"alive":true,"id":"@N2@","name":"Ece Yılmaz","sex":"female"}]}]})"
        "\n");
    const std::string missing = "dosyada yok; ölüm anında sağ olmadığı ve başka çocuğu olmadığı "
                                "sayıldı.\n";
    EXPECT_EQ(run.err,
              "Ağaca alınmayan kişiler:\n"
              "  @M2@ Zeynep Ak: Ağaçtaki Mehmet Yılmaz kişisinin eşi; evlilik yoluyla hısımlık "
              "mirasçılık doğurmaz.\n"
              "  @X@ Hasan Öz: Ağaçtaki Fatma Demir kişisinin eşi; evlilik yoluyla hısımlık "
              "mirasçılık doğurmaz.\n"
              "  @AG@ Osman Yılmaz: Evlat edinen; evlatlığa ve onun altsoyuna mirasçı olamaz "
              "(TMK 500).\n"
              "  @U@ Kerem Tan: Dosyada mirasbırakana hiçbir aile bağıyla bağlı değil.\n"
              "Denetlenecekler:\n"
              "  @W@ Ayşe Kaya: Ölüm tarihi mirasbırakandan sonra: paylaşımdan önce öldüyse "
              "kendi ailesini girin.\n"
              "  @B@ Ali Yılmaz: Dosyada ölümü tarihsiz; mirasbırakandan önce öldüğü sayıldı.\n"
              "  @N@ Deniz Yılmaz: Ölüm tarihi (ABT 2020) mirasbırakanınkiyle "
              "karşılaştırılamıyor; ondan önce öldüğü sayıldı.\n"
              "  @F@ Mehmet Yılmaz: Babası " +
                  missing + "  @F@ Mehmet Yılmaz: Annesi " + missing +
                  "  @M@ Fatma Demir: Babası " + missing + "  @M@ Fatma Demir: Annesi " + missing);
}

// The pipe the manual page shows: the tree goes on into --family as it is.
TEST(GedcomCommand, WritesATreeTheDivisionReads) {
    const ProgramRun tree = runCli({"--gedcom", handWritten, "--deceased", "@D@"});
    ASSERT_EQ(tree.exitCode, 0) << tree.err;
    const ProgramRun divided = runCli({"--family", "-", "--law", "both", "--json"}, tree.out);
    ASSERT_EQ(divided.exitCode, 0) << divided.err;
    const Json result = Json::parse(divided.out);
    EXPECT_EQ(result["outcome"], "both");
    std::vector<std::string> keys;
    for (const Json& heir : result["statutory"]["heirs"]) {
        keys.push_back(heir["key"]);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"@W@", "@C1@", "@C2@"}));
    // The adopted daughter takes under the Civil Code, not under Hanafi law.
    EXPECT_EQ(result["compare"][2],
              Json::parse(R"({"key":"@C2@","hanafi":"0","statutory":"3/8","difference":"-3/8"})"));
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
    std::vector<std::string> alive;
    const Json placed = Json::parse(tree.out);
    for (const Json& spouse : placed["spouse"]) {
        if (spouse["alive"] == true) {
            alive.push_back(spouse["id"]);
        }
    }
    EXPECT_EQ(alive, (std::vector<std::string>{"@W1@", "@W2@"}));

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
        EXPECT_EQ(refused.err, "Mirasbırakan, Veli Tan (spouse[0]), Kerem Can (spouse[1]): Bir "
                               "kadının sağ iki eşi olamaz; önceki evlilik sürerken yapılan "
                               "evlilik batıldır (TMK 130, 145/1).\n");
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

struct Refusal {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
    std::string err;
    int exitCode;
};

void PrintTo(const Refusal& row, std::ostream* out) {
    *out << row.name;
}

class GedcomRefusals : public testing::TestWithParam<Refusal> {};

TEST_P(GedcomRefusals, EndWithTheMessage) {
    const Refusal& row = GetParam();
    const ProgramRun run = runCli(row.arguments, row.input);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, row.err);
    EXPECT_EQ(run.exitCode, row.exitCode);
}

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
