// SPDX-License-Identifier: GPL-3.0-or-later
// harzel-cli --school and --classical, the batch's "school" and "classical":
// a case divided by another school, the four side by side, and what is
// refused.
#include "ProgramRun.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace harzel::cli::test {
namespace {

struct CommandCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
    int exitCode;
    std::string out;
};

TEST(SchoolCommand, DividesByTheSchoolChosen) {
    const std::vector<CommandCase> cases = {
        {"the Hanafi school by name is the division without a school",
         {"--fathers-father", "1", "--full-brothers", "1", "--school", "hanafi"},
         "",
         0,
         "ASABELER\n1  tane  BABASININ BABASI              1/1\n"},
        {"the Shafi'i grandfather shares with the brother",
         {"--fathers-father", "1", "--full-brothers", "1", "--school", "shafii"},
         "",
         0,
         "Mezhep: Şâfiî\nASABELER\n1  tane  BABASININ BABASI              1/2\n"
         "1  tane  ERKEK KARDES              1/2\n"},
        {"the classical view leaves the surplus to the treasury",
         {"--daughters", "1", "--school", "maliki", "--classical"},
         "",
         0,
         "Mezhep: Mâlikî (klasik görüş)\n1  tane  KIZ              1/2\nBEYTULMAL  1/2\n"},
        {"the four schools side by side, the rows that differ marked",
         {"--husband", "1", "--mother", "1", "--maternal-siblings", "2", "--full-brothers", "1",
          "--school", "all"},
         "",
         0,
         "Vâris              Hanefî      Şâfiî       Mâlikî      Hanbelî     \n"
         "Zevc (Kocası) (1)  1/2         1/2         1/2         1/2         \n"
         "Erkek kardeş (1)   0           1/9         1/9         0           *\n"
         "Anadan kardeş (2)  1/6         1/9         1/9         1/6         *\n"
         "Anası (1)          1/6         1/6         1/6         1/6         \n"
         "Her pay bir kişinin terikeden payıdır; * mezheplerin ayrıldığı satır.\n"},
        {"the kindred by tenzîl beside a widow",
         {"--wives", "1", "--kin", "daughter.son=1", "--kin", "fullSister.daughter=2", "--school",
          "hanbali", "--json"},
         "",
         0,
         R"j({"outcome":"distantKindred","school":"hanbali","classical":false,"denominator":16,)j"
         R"j("kin":[{"label":"ZEVCE","count":1,"share":4},{"label":"KIZININ OGLU",)j"
         R"j("path":"daughter.son","count":1,"share":6},{"label":"ANA-BABA BIR KIZ KARDESININ KIZI",)j"
         R"j("path":"fullSister.daughter","count":2,"share":3}],"treasury":0,"explanation":[)j"
         R"j({"label":"ZEVCE","text":"Zevce: zevi'l-erhâm eşin payını düşürmediği için tam payını )j"
         R"j(alır. (Nisâ 4/12)"},{"label":"KIZININ OGLU","text":"Kızının oğlu: Hanbelî mezhebine )j"
         R"j(göre tenzîl ile aracı olduğu vârisin yerine konur ve onun payından 3/8 alır. (İbn )j"
         R"j(Kudâme, el-Muğnî; Nevevî, Ravdatü't-Tâlibîn (esah görüş); Mevâhibü'l-Celîl)"},)j"
         R"j({"label":"ANA-BABA BIR KIZ KARDESININ KIZI","text":"Ana-baba bir kız kardeşinin kızı: )j"
         R"j(Hanbelî mezhebine göre tenzîl ile aracı olduğu vârisin yerine konur ve onun payından )j"
         R"j(3/16 alır. (İbn Kudâme, el-Muğnî; Nevevî, Ravdatü't-Tâlibîn (esah görüş); )j"
         R"j(Mevâhibü'l-Celîl)"}],"notes":[]})j"
         "\n"},
        {"a batch line by school, and one refused",
         {"--batch"},
         R"j({"heirs": {"fathersFather": 1, "fullSisters": 1}, "school": "hanbali"})j"
         "\n"
         R"j({"heirs": {"daughters": 1}, "school": "zahiri"})j"
         "\n",
         0,
         R"j({"outcome":"settled","school":"hanbali","classical":false,"denominator":3,)j"
         R"j("sharers":[],"residuaries":[{"label":"BABASININ BABASI","count":1,"share":2},)j"
         R"j({"label":"KIZKARDES","count":1,"share":1}],"awl":null,"radd":false,"treasury":0})j"
         "\n"
         R"j({"outcome":"error","message":"\"school\" \"hanafi\", \"shafii\", )j"
         R"j(\"maliki\", \"hanbali\" ya da \"all\" olmalı."})j"
         "\n"},
    };
    for (const CommandCase& row : cases) {
        SCOPED_TRACE(row.name);
        const ProgramRun run = runCli(row.arguments, row.input);
        EXPECT_EQ(run.exitCode, row.exitCode);
        EXPECT_EQ(run.out, row.out);
    }
}

// The estate settled by the school's division: each person's amount beside
// his line, the treasury's part an amount of its own, and with it and the
// kuruş left over everything adds up to what the heirs share.
TEST(SchoolCommand, SettlesTheEstateByTheSchoolChosen) {
    const std::vector<std::string> mushtaraka = {
        "--husband", "1",   "--mother", "1", "--maternal-siblings", "2", "--full-brothers", "1",
        "--estate",  "900", "--school"};
    const auto with = [](std::vector<std::string> arguments,
                         std::initializer_list<std::string> more) {
        arguments.insert(arguments.end(), more);
        return arguments;
    };
    const std::vector<CommandCase> cases = {
        {"Hanafi: the full brother takes nothing", with(mushtaraka, {"hanafi"}), "", 0,
         "1  tane  ZEVC              3/6  450.00\n"
         "2  tane  ANADAN KARDES  -  herbiri  1/6  150.00\n1  tane  ANA              1/6  150.00\n"
         "Kuruşa yuvarlamadan artan  0.00\n"},
        {"Shafi'i: the mushtaraka's third shared per head", with(mushtaraka, {"shafii"}), "", 0,
         "Mezhep: Şâfiî\n1  tane  ZEVC              9/18  450.00\n"
         "2  tane  ANADAN KARDES  -  herbiri  2/18  100.00\n1  tane  ANA              3/18  "
         "150.00\n"
         "1  tane  ERKEK KARDES              2/18  100.00\nKuruşa yuvarlamadan artan  0.00\n"},
        {"Maliki: the mushtaraka, after the funeral costs",
         with(mushtaraka, {"maliki", "--funeral", "90"}), "", 0,
         "Terike  900.00\nTeçhiz ve tekfin masrafları  90.00\nBorçlar  0.00\n"
         "Net terike  810.00\nVasiyet  0.00\nÖdenen vasiyet  0.00\nVârislere kalan  810.00\n"
         "Mezhep: Mâlikî\n1  tane  ZEVC              9/18  405.00\n"
         "2  tane  ANADAN KARDES  -  herbiri  2/18  90.00\n1  tane  ANA              3/18  135.00\n"
         "1  tane  ERKEK KARDES              2/18  90.00\nKuruşa yuvarlamadan artan  0.00\n"},
        {"Hanbali: as the Hanafi", with(mushtaraka, {"hanbali"}), "", 0,
         "Mezhep: Hanbelî\n1  tane  ZEVC              3/6  450.00\n"
         "2  tane  ANADAN KARDES  -  herbiri  1/6  150.00\n1  tane  ANA              1/6  150.00\n"
         "Kuruşa yuvarlamadan artan  0.00\n"},
        {"Maliki classical: the surplus is the treasury's amount",
         {"--daughters", "1", "--estate", "1000", "--school", "maliki", "--classical"},
         "",
         0,
         "Mezhep: Mâlikî (klasik görüş)\n1  tane  KIZ              1/2  500.00\n"
         "BEYTULMAL  1/2  500.00\nKuruşa yuvarlamadan artan  0.00\n"},
        {"Shafi'i classical: the treasury's third and the kuruş left over",
         {"--daughters", "1", "--mother", "1", "--estate", "1000", "--school", "shafii",
          "--classical", "--json"},
         "",
         0,
         R"j({"outcome":"settled","school":"shafii","classical":true,"denominator":6,)j"
         R"j("sharers":[{"label":"KIZ","count":1,"share":3,"amount":"500.00"},)j"
         R"j({"label":"ANA","count":1,"share":1,"amount":"166.66"}],"residuaries":[],"awl":null,)j"
         R"j("radd":false,"treasury":2,"treasuryAmount":"333.33","remainder":"0.01",)j"},
        {"Shafi'i without the classical view: radd, nothing to the treasury",
         {"--daughters", "1", "--mother", "1", "--estate", "1000", "--school", "shafii"},
         "",
         0,
         "Mezhep: Şâfiî\n1  tane  KIZ              3/4  750.00\n1  tane  ANA              1/4  "
         "250.00\nBU BIR REDDIYYE MESELESIDIR\nKuruşa yuvarlamadan artan  0.00\n"},
        {"Maliki classical: the distant kindred's part beside a widow",
         {"--wives", "1", "--kin", "daughter.son=1", "--estate", "1000", "--school", "maliki",
          "--classical"},
         "",
         0,
         "Mezhep: Mâlikî (klasik görüş)\nZevilErhâm kısmına hoşgeldiniz.\n"
         "1  tane  ZEVCE              1/4  250.00\n1  tane  KIZININ OGLU              0/4  0.00\n"
         "BEYTULMAL  3/4  750.00\nKuruşa yuvarlamadan artan  0.00\n"},
        {"the four schools: each person's amount by every school, after the funeral costs",
         with(mushtaraka, {"all", "--funeral", "90"}), "", 0,
         "Terike  900.00\nTeçhiz ve tekfin masrafları  90.00\nBorçlar  0.00\n"
         "Net terike  810.00\nVasiyet  0.00\nÖdenen vasiyet  0.00\nVârislere kalan  810.00\n"
         "Vâris              Hanefî      Şâfiî       Mâlikî      Hanbelî     \n"
         "Zevc (Kocası) (1)  1/2         1/2         1/2         1/2         \n"
         "Erkek kardeş (1)   0           1/9         1/9         0           *\n"
         "Anadan kardeş (2)  1/6         1/9         1/9         1/6         *\n"
         "Anası (1)          1/6         1/6         1/6         1/6         \n"
         "Her pay bir kişinin terikeden payıdır; * mezheplerin ayrıldığı satır.\n"
         "Kişi başına tutar:\n"
         "Zevc (Kocası) (1)  405.00      405.00      405.00      405.00      \n"
         "Erkek kardeş (1)   0.00        90.00       90.00       0.00        *\n"
         "Anadan kardeş (2)  135.00      90.00       90.00       135.00      *\n"
         "Anası (1)          135.00      135.00      135.00      135.00      \n"},
        {"the four schools, classical: the treasury's amounts",
         {"--daughters", "1", "--estate", "1000", "--school", "all", "--classical", "--json"},
         "",
         0,
         R"j({"outcome":"settled","classical":true,"schools":["hanafi","shafii","maliki",)j"
         R"j("hanbali"],"heirs":[{"class":"daughters","caption":"Kızı","count":1,"shares":)j"
         R"j({"hanafi":"1","shafii":"1/2","maliki":"1/2","hanbali":"1"},"amounts":{"hanafi":)j"
         R"j("1000.00","shafii":"500.00","maliki":"500.00","hanbali":"1000.00"},"rules":)j"
         R"j({"shafii":"treasury","maliki":"treasury"},"differs":true}],"treasury":{"hanafi":)j"
         R"j("0","shafii":"1/2","maliki":"1/2","hanbali":"0"},"treasuryAmounts":{"hanafi":)j"
         R"j("0.00","shafii":"500.00","maliki":"500.00","hanbali":"0.00"}})j"
         "\n"},
        {"a batch line's estate by the school",
         {"--batch"},
         R"j({"heirs": {"daughters": 1}, "school": "maliki", "classical": true, "estate": "10"})j"
         "\n",
         0,
         R"j({"outcome":"settled","school":"maliki","classical":true,"denominator":2,)j"
         R"j("sharers":[{"label":"KIZ","count":1,"share":1,"amount":"5.00"}],"residuaries":[],)j"
         R"j("awl":null,"radd":false,"treasury":1,"treasuryAmount":"5.00","remainder":"0.00"})j"
         "\n"},
    };
    for (const CommandCase& row : cases) {
        SCOPED_TRACE(row.name);
        const ProgramRun run = runCli(row.arguments, row.input);
        EXPECT_EQ(run.exitCode, row.exitCode);
        // The JSON rows end with the explanation, which other tests check.
        EXPECT_EQ(run.out.substr(0, row.out.size()), row.out);
        if (row.out.back() == '\n') {
            EXPECT_EQ(run.out, row.out);
        }
    }
}

} // namespace
} // namespace harzel::cli::test
