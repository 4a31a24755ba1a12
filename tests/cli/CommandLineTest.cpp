// SPDX-License-Identifier: GPL-3.0-or-later
// Command lines of one case against the exact output, error text and exit
// code of the real program.
#include "ExplanationJson.h"
#include "ProgramRun.h"
#include "harzel/HeirClasses.h"

#include <gtest/gtest.h>

namespace harzel::cli::test {
namespace {

// One case for the command line: what is passed in and everything that must come back. The table
// below fills it, GoogleTest hands each element to the parameterized test, and that test compares
// the three expected fields with one run of the program. PrintTo must stay in the same namespace
// as this type, because GoogleTest finds it by argument-dependent lookup. Fields are filled by
// position, so a new field or a changed order affects every row.
struct Row {
    // Becomes the last part of the test's name, so it must be unique in the table and consist of
    // letters, digits and underscores; GoogleTest refuses duplicate or otherwise spelled parameter
    // names.
    const char* name;
    // One element per argument, with the program's own name left out; an empty list is a case too
    // and expects the usage error. Blanks, quotes and control bytes are written just as the
    // program should receive them: "  3" is a single argument that still counts three sons.
    std::vector<std::string> arguments;
    // Full standard output, final newline included. Plain reports end their lines with \n, while
    // the report inside the JSON rows is written in raw strings, so \r\n there means the four
    // characters of the JSON escapes and not real line ends. Usage errors leave this empty; a
    // refused case leaves it empty too unless --json is given, when it holds the error object.
    std::string out;
    // Full error text, empty for a run that succeeds. Refused cases with --json expect the plain
    // message here in addition to the object on standard output. Quoted input appears in its
    // displayed form: control bytes are escaped, and an estate of 100 ones and an x is cut to 63
    // ones and an ellipsis.
    std::string err;
    // The rows use three values: 0 when a result or the version is printed, 2 when the options
    // parse but the case itself is refused, such as five wives or a count of 'abc', and 64 when
    // the command line is wrong, such as an unknown option or one that excludes another.
    int exitCode;
};

// Last line of the error text in the rows that end with 64; the rows that end with 2 do not have
// it. It must stay above the table: both are built at run time during static initialization, which
// follows the order of definition within a source file, and the rows copy this text while they are
// built.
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
    {"distantKindredReturnToTheHusband",
     {"--husband", "1"},
     "ZevilErhâm kısmına hoşgeldiniz.\n"
     "1  tane  ZEVC              1/1\n"
     "ZEVI'L-ERHAM YOK; TERIKE REDDLE ESE KALIR\n",
     "",
     0},
    {"distantKindredAfterCountZero",
     {"--wives", "1", "--asabe", "5", "--asabe-count", "0"},
     "ZevilErhâm kısmına hoşgeldiniz.\n"
     "1  tane  ZEVCE              1/1\n"
     "ZEVI'L-ERHAM YOK; TERIKE REDDLE ESE KALIR\n",
     "",
     0},
    {"distantKindredDivided",
     {"--wives", "2", "--kin", "daughter.son=1", "--kin", "fullSister.daughter=2", "--kin",
      "daughter.daughter=1"},
     "ZevilErhâm kısmına hoşgeldiniz.\n"
     "2  tane  ZEVCE  -  herbiri  1/8\n"
     "1  tane  KIZININ OGLU              4/8\n"
     "1  tane  KIZININ KIZI              2/8\n"
     "ZEVI'L-ERHAM IMAM MUHAMMED'IN USULU (FETVA) ILE TAKSIM EDILDI\n",
     "",
     0},
    {"distantKindredByAbuYusuf",
     {"--kin", "fullBrother.daughter=1", "--kin", "fullSister.son=1", "--method", "abu-yusuf"},
     "ZevilErhâm kısmına hoşgeldiniz.\n"
     "1  tane  ANA-BABA BIR ERKEK KARDESININ KIZI              1/3\n"
     "1  tane  ANA-BABA BIR KIZ KARDESININ OGLU              2/3\n"
     "ZEVI'L-ERHAM IMAM EBU YUSUF'UN USULU ILE TAKSIM EDILDI\n",
     "",
     0},
    {"distantKindredTreasury",
     {"--kin", "daughter.son=0"},
     "ZevilErhâm kısmına hoşgeldiniz.\n"
     "VARIS YOK; TERIKE BEYTULMALE KALIR (MEVLA'L-MUVALAT, NESEBI BASKASINA IKRAR EDILEN VEYA "
     "UCTE BIRDEN FAZLASINA VASIYET EDILEN BIRI VARSA BU PROGRAM ONU HESABA KATMAZ)\n",
     "",
     0},
    {"kinBesideHeirsIsChecked",
     {"--sons", "1", "--kin", "son=1"},
     "",
     "1. yakın: Oğlu zevi'l-erhâmdan değil, vârisdir (Eshâb-ı Harzel penceresi: Oğlu).\n",
     2},
    {"kinRefused",
     {"--husband", "1", "--kin", "daughter.son=1", "--kin", "fullBrother.son=1"},
     "",
     "2. yakın: Ana-baba bir erkek kardeşinin oğlu zevi'l-erhâmdan değil, vârisdir (Asabeler "
     "penceresi: 1. seçenek).\n",
     2},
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
    {"negativeAsabeCountBesideAResiduaryHeir",
     {"--sons", "1", "--asabe", "3", "--asabe-count", "-1"},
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
     "Oğlu kutusundaki '\\x1b[2J\\x9b' bir tam sayı değil.\n",
     2},
    {"longEstateCut",
     {"--sons", "1", "--estate", std::string(100, '1') + "x"},
     "",
     "'" + std::string(63, '1') +
         "…' geçerli bir tutar değil; terikeyi 1250000 ya da 1250000.50 gibi yazın.\n",
     2},
    {"unknownArgumentShownEscaped",
     {"--sons", "1", "\x1b]0;x\x07"},
     "",
     "The following argument was not expected: \\x1b]0;x\\x07\n" + usageHint,
     64},
    // Every relative given is checked, whether or not the case goes to the
    // distant kindred.
    {"unknownLinkBesideASon",
     {"--sons", "1", "--kin", "bogus=1"},
     "",
     "1. yakın: 'bogus' tanınmayan bir bağ.\n",
     2},
    {"countThatIsNoNumberBesideASon",
     {"--sons", "1", "--kin", "daughter.son=1", "--kin", "daughter.daughter=abc"},
     "",
     "2. yakın: Kişi sayısı tam sayı olmalıdır.\n",
     2},
    {"jsonKinRefusedBesideASon",
     {"--json", "--sons", "1", "--kin", "daughter.=1"},
     R"({"outcome":"error","code":"UNKNOWN_LINK","message":"1. yakın: Yakınlık yolunda boş bir )"
     R"(halka var; halkalar birer nokta ile ayrılır."})"
     "\n",
     "1. yakın: Yakınlık yolunda boş bir halka var; halkalar birer nokta ile ayrılır.\n",
     2},
    {"kinCountTooLarge",
     {"--husband", "1", "--kin", "daughter.son=2147483648"},
     "",
     "1. yakın: Kişi sayısı çok büyük; en çok 2147483647 olabilir.\n",
     2},
    {"bidirectionalControlShownEscaped",
     {"--sons", "1\u202e2"},
     "",
     "Oğlu kutusundaki '1\\xe2\\x80\\xae2' bir tam sayı değil.\n",
     2},
    {"estateMinusZeroIsNegative",
     {"--sons", "1", "--estate", "-0"},
     "",
     "Terike eksi olamaz: '-0'.\n",
     2},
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
    {"invalidEntry", {"--sons", "abc"}, "", "Oğlu kutusundaki 'abc' bir tam sayı değil.\n", 2},
    {"countInWords", {"--sons", "iki"}, "", "Oğlu kutusundaki 'iki' bir tam sayı değil.\n", 2},
    {"firstInvalidEntryInReadingOrder",
     {"--mother", "m", "--father", "f", "--husband", "h"},
     "",
     "Zevc (Kocası) kutusundaki 'h' bir tam sayı değil.\n",
     2},
    {"negativeCount", {"--wives", "-2"}, "", "Kişi sayısı eksi olamaz: '-2'.\n", 2},
    {"invalidAsabeCount",
     {"--husband", "1", "--asabe-count", "x"},
     "",
     "'x' bir tam sayı değil.\n",
     2},
    {"countsTooLarge",
     {"--sons", "2000000000", "--daughters", "2000000000"},
     "",
     "Kişi sayıları çok büyük; paylar tam sayılarla hesaplanamıyor.\n",
     2},
    {"estateMalformed",
     {"--sons", "1", "--estate", "12,50"},
     "",
     "'12,50' geçerli bir tutar değil; terikeyi 1250000 ya da 1250000.50 gibi yazın.\n",
     2},
    {"estateNegative", {"--sons", "1", "--estate", "-5"}, "", "Terike eksi olamaz: '-5'.\n", 2},
    {"estateTooLarge",
     {"--sons", "1", "--estate", "1000000000000000"},
     "",
     "Terike '1000000000000000' çok büyük; en çok 999999999999999.99 olabilir.\n",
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
    {"explainDistantKindredLineByLine",
     {"--wives", "3", "--explain", "--kin", "daughter.son=0"},
     "ZevilErhâm kısmına hoşgeldiniz.\n"
     "3  tane  ZEVCE  -  herbiri  1/3\n"
     "ZEVI'L-ERHAM YOK; TERIKE REDDLE ESE KALIR\n"
     "\n"
     "Zevce (Hanımı): başka vâris ve zevi'l-erhâm bulunmadığı için dörtte bir (1/4) farz, "
     "kalanı da reddle alırlar; terikenin tamamını eşit paylaşırlar. (Nisâ 4/12; Reddü'l-Muhtâr "
     "6/788)\n"
     "Kızının oğlu: kimse yazılmadığı için pay almaz.\n"
     "Zevi'l-erhâm yok; terike reddle eşe kalır.\n",
     "",
     0},
    {"jsonDistantKindredReturnToTheWives",
     {"--json", "--wives", "3"},
     R"({"outcome":"distantKindred","message":"ZevilErhâm kısmına hoşgeldiniz.",)"
     R"("distantKindred":{"result":"raddToSpouse","method":"muhammad","denominator":3,)"
     R"("spouse":{"label":"ZEVCE","count":3,"share":1},"kin":[],)"
     R"("report":"3  tane  ZEVCE  -  herbiri  1/3\r\nZEVI'L-ERHAM YOK; TERIKE REDDLE ESE KALIR\r\n"},)"
     R"("explanation":[{"label":"ZEVCE","path":null,"text":"Zevce (Hanımı): başka vâris ve )"
     R"(zevi'l-erhâm bulunmadığı için dörtte bir (1/4) farz, kalanı da reddle alırlar; terikenin )"
     R"x(tamamını eşit paylaşırlar. (Nisâ 4/12; Reddü'l-Muhtâr 6/788)"}],)x"
     R"("notes":[{"note":"raddToSpouse","text":"Zevi'l-erhâm yok; terike reddle eşe kalır."}]})"
     "\n",
     "",
     0},
    {"jsonDistantKindredDivided",
     {"--json", "--husband", "1", "--kin", "mother.father=1", "--kin", "daughter.daughter=1",
      "--kin", "son.daughter.daughter=2", "--kin", "daughter.son=0"},
     R"({"outcome":"distantKindred","message":"ZevilErhâm kısmına hoşgeldiniz.",)"
     R"("distantKindred":{"result":"division","method":"muhammad","denominator":2,)"
     R"("spouse":{"label":"ZEVC","count":1,"share":1},"kin":[)"
     R"({"path":"mother.father","label":"ANNESININ BABASI","class":2,"count":1,"share":0,)"
     R"("reason":"CLASS"},)"
     R"({"path":"daughter.daughter","label":"KIZININ KIZI","class":1,"count":1,"share":1,)"
     R"("reason":null},)"
     R"({"path":"son.daughter.daughter","label":"OGLUNUN KIZININ KIZI","class":1,"count":2,)"
     R"("share":0,"reason":"DEGREE"},)"
     R"({"path":"daughter.son","label":"KIZININ OGLU","class":1,"count":0,"share":0,)"
     R"("reason":"ABSENT"}],)"
     R"("report":"1  tane  ZEVC              1/2\r\n1  tane  KIZININ KIZI              1/2\r\n)"
     R"(ZEVI'L-ERHAM IMAM MUHAMMED'IN USULU (FETVA) ILE TAKSIM EDILDI\r\n"},)"
     R"("explanation":[{"label":"ZEVC","path":null,"text":"Zevc (Kocası): zevi'l-erhâm eşin )"
     R"(payını düşürmediği için tam payı olan yarım (1/2) alır; kalan zevi'l-erhâmındır. (Nisâ )"
     R"x(4/12; Dürrü'l-Muhtâr 6/791)"},)x"
     R"({"label":"ANNESININ BABASI","path":"mother.father","text":"Annesinin babası: daha )"
     R"(yakın sınıftan olan bulunduğu için pay almaz."},)"
     R"({"label":"KIZININ KIZI","path":"daughter.daughter","text":"Kızının kızı: zevi'l-erhâmın )"
     R"(en yakın sınıfından (Sınıf 1) olduğu için İmam Muhammed'in usulü (fetvâ) ile 1/2 alır. )"
     R"x((Enfâl 8/75; Sirâciyye, zevi'l-erhâm bâbı)"},)x"
     R"({"label":"OGLUNUN KIZININ KIZI","path":"son.daughter.daughter","text":"Oğlunun kızının )"
     R"(kızı: daha yakın derecede olan bulunduğu için pay almaz."},)"
     R"({"label":"KIZININ OGLU","path":"daughter.son","text":"Kızının oğlu: kimse yazılmadığı )"
     R"(için pay almaz."}],)"
     R"("notes":[{"note":"distantKindred","text":"Eşin payından kalan, zevi'l-erhâm arasında )"
     R"(İmam Muhammed'in usulü (fetvâ) ile taksim edildi."}]})"
     "\n",
     "",
     0},
    {"jsonKinRefusedWithItsCode",
     {"--json", "--kin", "mother.father=2"},
     R"({"outcome":"error","code":"ANCESTOR_COUNT",)"
     R"("message":"1. yakın: Bir ata tek kişidir; sayı 0 ya da 1 olmalıdır."})"
     "\n",
     "1. yakın: Bir ata tek kişidir; sayı 0 ya da 1 olmalıdır.\n",
     2},
    {"jsonError",
     {"--json", "--daughters=-1"},
     R"({"outcome":"error","message":"Kişi sayısı eksi olamaz: '-1'."})"
     "\n",
     "Kişi sayısı eksi olamaz: '-1'.\n",
     2},
    {"jsonErrorQuotesWhatWasTyped",
     {"--json", "--sons", "\"2\""},
     R"({"outcome":"error","message":"Oğlu kutusundaki '\"2\"' bir tam sayı değil."})"
     "\n",
     "Oğlu kutusundaki '\"2\"' bir tam sayı değil.\n",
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
    {"kinWithoutCount",
     {"--kin", "daughter.son"},
     "",
     "--kin: --kin takes PATH=COUNT, like daughter.son=1\n" + usageHint,
     64},
    {"unknownMethod",
     {"--method", "shafii"},
     "",
     "--method: shafii not in {muhammad,abu-yusuf}\n" + usageHint,
     64},
    {"kinBesideBatch",
     {"--batch", "--kin", "daughter.son=1"},
     "",
     "--kin excludes --batch\n" + usageHint,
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

// Carries no state of its own, so rows cannot influence one another through the fixture and may
// run alone, filtered or in any order.
class CommandLineTest : public testing::TestWithParam<Row> {};

// Runs once for each row. The checks are EXPECT and not ASSERT, so a wrong exit code is reported
// together with the output and error text that help to explain it.
TEST_P(CommandLineTest, printsExactlyWhatIsExpected) {
    // The parameter belongs to GoogleTest and outlives the test body, so a reference is enough and
    // the long strings are not copied.
    const Row& row = GetParam();
    // A single run supplies all three results, so the output, the error text and the exit code
    // compared below belong together.
    const ProgramRun run = runCli(row.arguments);
    // Exact comparison, so the number of blanks between label and share, the UTF-8 bytes of the
    // Turkish letters and the final newline all count. A deliberate change of layout means
    // changing the rows, and the report text embedded in the JSON rows as well.
    EXPECT_EQ(run.out, row.out);
    // Compared for successful rows too, where an empty string is expected: a stray warning on
    // standard error fails the test even if the report is right.
    EXPECT_EQ(run.err, row.err);
    // Checked separately because the text alone does not settle it: scripts tell a refused case
    // (2) from a misused command line (64) by this number.
    EXPECT_EQ(run.exitCode, row.exitCode);
}

// Registers one test per row, named like
// Rows/CommandLineTest.printsExactlyWhatIsExpected/raddNote, so a single row can be picked with a
// filter. Without the name function the tests would be numbered, and inserting a row would rename
// those after it.
INSTANTIATE_TEST_SUITE_P(Rows, CommandLineTest, testing::ValuesIn(rows),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

// A message that lists thousands of arguments, each with a control character
// and some the same, shows every one of them escaped, and no raw control.
TEST(CommandLineEcho, everyListedArgumentIsShownEscaped) {
    // Starts with a valid heir, so the extra arguments are the only thing wrong with this command
    // line.
    std::vector<std::string> arguments = {"--sons", "1"};
    // 2000 arguments but only 1500 different ones: i % 1500 starts again at 0 when i reaches 1500,
    // so the texts for 0 to 499 occur twice. The repeats show whether equal arguments are each
    // handled.
    for (int i = 0; i < 2000; ++i) {
        // Appended piece by piece: GCC 12 flags "..." + std::string with a
        // false -Wrestrict at -O3.
        std::string argument = "\x01";
        // Puts the number between two characters that must be escaped, a control byte in front and
        // the right-to-left override U+202E behind. The number makes one argument recognizable in
        // the long message, which the last check relies on.
        argument.append(std::to_string(i % 1500)).append("\u202e");
        // The string is declared anew in each round, so nothing reads it after it has been moved
        // from.
        arguments.push_back(std::move(argument));
    }
    // All 2002 arguments go to one run, so the program has to report the 2000 unexpected ones in a
    // single message.
    const ProgramRun run = runCli(arguments);
    // Unexpected arguments are a usage error, the same code as in the table's unknownOption row.
    EXPECT_EQ(run.exitCode, 64);
    // The complaint belongs on standard error alone; nothing may reach a reader of standard
    // output.
    EXPECT_EQ(run.out, "");
    // Only the opening is compared, in its plural form; a single leftover argument gets "argument
    // was" instead. The rest is checked by counting and searching, so this test does not fix the
    // order of the list.
    EXPECT_TRUE(run.err.starts_with("The following arguments were not expected: "));
    // Stays 0 if the message is empty or nothing is escaped, which then fails the comparison with
    // 2000.
    std::size_t escaped = 0;
    // Looks for the four visible characters \x01, not for the byte itself. Going on from at + 1
    // cannot count a match twice, since the searched text has its only backslash at the start.
    for (std::size_t at = run.err.find("\\x01"); at != std::string::npos;
         at = run.err.find("\\x01", at + 1)) {
        // One per argument: each holds a single \x01, and the bytes of U+202E are escaped with
        // other digits, as \xe2\x80\xae.
        ++escaped;
    }
    // 2000 and not 1500, so the repeated arguments must be listed and escaped each time. The u
    // suffix keeps the comparison with std::size_t unsigned on both sides.
    EXPECT_EQ(escaped, 2000u);
    // The count above would still hold if a raw byte were printed as well; this rules that out for
    // the whole message.
    EXPECT_EQ(run.err.find('\x01'), std::string::npos);
    // The same for the direction override, searched as its whole UTF-8 sequence. Printed raw, it
    // could make a terminal show the text after it in reverse.
    EXPECT_EQ(run.err.find("\u202e"), std::string::npos);
    // Follows one argument from end to end: i = 1499 yields \x01, 1499 and U+202E, and must appear
    // with both ends escaped and the number untouched. That value occurs once and lies in the
    // middle of the list, so it has neighbours on both sides and the surrounding blanks check the
    // separators too.
    EXPECT_NE(run.err.find(" \\x011499\\xe2\\x80\\xae "), std::string::npos);
}

// The help names the heir options beside the Turkish names of their classes.
TEST(CommandLineHelp, namesHeirClassesInTurkish) {
    // Asked for alone, without any heir: help must not run into the "No case given" error that an
    // empty command line gets.
    const ProgramRun run = runCli({"--help"});
    // Asking for help is a success, unlike the usage errors that only point to it.
    EXPECT_EQ(run.exitCode, 0);
    // Help that was asked for goes to standard output, where it can be piped or searched.
    EXPECT_EQ(run.err, "");
    // Samples with their full spacing, so the column in which the Turkish names begin is fixed
    // along with the wording. The last one comes from the numbered list of distant classes that
    // --asabe chooses from, not from the heir options.
    for (const char* line : {
             "  --sons TEXT                       Oğlu\n",
             "  --sons-sons-daughters TEXT        Oğlunun oğlunun kızı\n",
             "  --husband TEXT                    Zevc (Kocası)\n",
             "  --fathers-fathers-father TEXT     Babasının babasının babası\n",
             "  --maternal-siblings TEXT          Anadan kardeş\n",
             "  --fathers-fathers-mother TEXT     Babanın babasının anası\n",
             "  19  AZAD EDENIN ANA BABA BIR VE BABADAN AMCASI\n",
         }) {
        // Finds the text anywhere in the help, so the order of the options is left open. The
        // missing line is added to the failure message, and the loop goes on to the others.
        EXPECT_NE(run.out.find(line), std::string::npos) << line;
    }
    // Complements the samples with the whole table from the library header: a class added there is
    // checked here without touching this test, and fails it until the help shows its name.
    for (const HeirClass& heir : heirClasses) {
        // The newline requires the name to end its line, so one that is cut short or followed by
        // other text is not accepted. Option and column are left to the samples above. The
        // explicit std::string gives + a string operand to append to.
        EXPECT_NE(run.out.find(std::string(heir.turkishName) + "\n"), std::string::npos)
            << heir.turkishName;
    }
}

} // namespace
} // namespace harzel::cli::test
