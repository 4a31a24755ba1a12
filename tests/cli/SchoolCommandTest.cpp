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
        {"an estate is not divided into amounts by another school",
         {"--sons", "1", "--estate", "1000", "--school", "shafii"},
         "",
         2,
         ""},
    };
    for (const CommandCase& row : cases) {
        SCOPED_TRACE(row.name);
        const ProgramRun run = runCli(row.arguments, row.input);
        EXPECT_EQ(run.exitCode, row.exitCode);
        EXPECT_EQ(run.out, row.out);
    }
}

} // namespace
} // namespace harzel::cli::test
