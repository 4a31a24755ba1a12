// SPDX-License-Identifier: GPL-3.0-or-later
// Batches of JSON Lines against the exact results, one line out per line in.
#include "ExplanationJson.h"
#include "ProgramRun.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace harzel::cli::test {
namespace {

using namespace std::string_literals;

// Results that several rows expect, each with its line end.
const std::string oneSonUnexplained =
    R"({"outcome":"settled","denominator":1,"sharers":[],)"
    R"("residuaries":[{"label":"OGLU","count":1,"share":1,"percent":"100.00"}],)"
    R"("awl":null,"radd":false,"report":"ASABELER\r\n1  tane  OGLU              1/1\r\n")";
// The unexplained text stops after its report with the outer object still open, so a row can go on
// in one of two ways: with a brace and a line end for the plain answer, or with the explanation
// and the notes as here. The closing bracket ends the array that the text from sonsExplanation
// leaves open. Some other explanation texts are followed by a brace alone in the rows, so they are
// not interchangeable with this one.
const std::string oneSon = oneSonUnexplained + sonsExplanation(1) +
                           R"(],"notes":[]})"
                           "\n";
// A share is what one person gets, not what the group gets: the husband has 2 of 4 and each of the
// two uncles 1 of 4, and 2 + 2 × 1 makes up the denominator. The percent is likewise for one
// person, 25.00 for each uncle. This text fits only a case without an estate, since an estate adds
// an amount to each entry and a remainder after "radd"; the row casesDoNotCarryOver gives an
// estate of 10 and so writes its answer out in full.
const std::string husbandAndTwoUncles =
    R"({"outcome":"settled","denominator":4,)"
    R"("sharers":[{"label":"ZEVC","count":1,"share":2,"percent":"50.00"}],)"
    R"("residuaries":[{"label":"AMCA","count":2,"share":1,"percent":"25.00"}],)"
    R"("awl":null,"radd":false,)"
    R"("report":"1  tane  ZEVC              2/4\r\nASABELER\r\n2  tane  AMCA  -  herbiri  1/4\r\n")" +
    husbandAndTwoUnclesExplanation +
    "}"
    "\n";
// A husband alone: nobody of the distant kindred is named, so the rest returns to him.
const std::string distantKindredUnexplained =
    R"({"outcome":"distantKindred","message":"ZevilErhâm kısmına hoşgeldiniz.",)"
    R"("distantKindred":{"result":"raddToSpouse","method":"muhammad","denominator":1,)"
    R"("spouse":{"label":"ZEVC","count":1,"share":1},"kin":[],)"
    R"("report":"1  tane  ZEVC              1/1\r\nZEVI'L-ERHAM YOK; TERIKE REDDLE ESE KALIR\r\n"})";
// Continues the unexplained text, whose last brace closes only the inner "distantKindred" object
// and leaves the answer itself open. The raw string with the x delimiter is needed because the
// text holds a closing parenthesis followed by a quote, after 6/788, which would end a raw string
// without a delimiter in the middle of the sentence. The pieces around it have no such pair and do
// without. When the wording changes, look for that pair again before choosing the delimiter.
const std::string distantKindred =
    distantKindredUnexplained +
    R"(,"explanation":[{"label":"ZEVC","path":null,"text":"Zevc (Kocası): başka vâris ve )"
    R"(zevi'l-erhâm bulunmadığı için yarım (1/2) farz, kalanı da reddle alır; terikenin tamamı )"
    R"x(onundur. (Nisâ 4/12; Reddü'l-Muhtâr 6/788)"}],)x"
    R"("notes":[{"note":"raddToSpouse","text":"Zevi'l-erhâm yok; terike reddle eşe kalır."}]})"
    "\n";

// A line of `size` bytes that names two sons, the count padded with zeros.
std::string sonsLineOf(std::size_t size) {
    // The head is 20 bytes and the tail 4, so a line of 1048576 bytes gets 1048552 zeros between
    // them. The size counts the whole line but not its line end, which the caller adds where the
    // row wants one. It must be at least 24: the subtraction is unsigned, so a smaller size would
    // wrap round to a huge count and the string could not be built.
    const std::string head = R"({"heirs": {"sons": ")";
    // The only digit that counts stands at the far end, after the zeros. A reader that cut the
    // line short would lose the 2 and the closing braces with it, so the answer for two sons shows
    // that the line was read to its last byte.
    const std::string tail = R"(2"}})";
    return head + std::string(size - head.size() - tail.size(), '0') + tail;
}

// One run of the program: what it is given on its input, what it must write, and the arguments it
// is started with. A row with several lines is still a single run, which is what lets it show that
// one case leaves nothing behind for the next. The members are filled by position, so a new one
// belongs at the end and needs a default, or the rows already written would no longer fit.
struct Row {
    // Serves twice, as the last part of the test's name and as what is printed for the row when it
    // fails. GoogleTest accepts only letters, digits and underscores in such a name and wants each
    // one to be unique within the suite, so a space or a copied name stops the test program before
    // it runs anything.
    const char* name;
    // A std::string and not a pointer to characters, because the input may hold a NUL. In the row
    // lineEdges the s suffix on one piece applies to all the adjacent literals joined with it, so
    // the text keeps its full length. Without the suffix it would end at the NUL, and the lines
    // after that would never reach the program.
    std::string input;
    // The whole output, byte for byte, in the order of the input lines. Each answer ends with a
    // line end even where the last input line has none, as at the end of linesUpToOneMebibyte.
    // Values echoed in messages are expected in their shortened form: an estate of seventy nines
    // and an x comes back as 63 nines and an ellipsis. Amounts are those left after the
    // deductions, so an estate of 900 with debts of 100 gives an only son 800.00.
    std::string out;
    // The rows written with the explanation ask for it for every line.
    std::vector<std::string> arguments = {"--batch", "--explain"};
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
     R"("report":"1  tane  ZEVCE              2/16\r\nASABELER\r\n2  tane  OGLU  -  herbiri  7/16\r\n")" +
         sonsAndWifeExplanation(2) +
         "}"
         "\n"
         R"({"outcome":"error","message":"Satır geçerli bir JSON değil: )"
         R"('n' ile başlayan değer null değil."})"
         "\n" +
         husbandAndTwoUncles + distantKindred +
         R"({"outcome":"error","message":"Oğlu kutusundaki 'x' bir tam sayı değil."})"
         "\n"
         R"({"outcome":"settled","denominator":2,)"
         R"("sharers":[{"label":"KIZ","count":2,"share":1,"percent":"50.00","amount":"500.25"}],)"
         R"("residuaries":[],"awl":null,"radd":true,"remainder":"0.00",)"
         R"("report":"2  tane  KIZ  -  herbiri  1/2\r\nBU BIR REDDIYYE MESELESIDIR\r\n")" +
         twoDaughtersExplanation +
         "}"
         "\n"
         R"({"outcome":"error","message":"'1.005' geçerli bir tutar değil; terikeyi 1250000 ya da 1250000.50 gibi yazın."})"
         "\n"},
    // Each case starts from nobody typed: nothing of the line before remains.
    {"casesDoNotCarryOver",
     R"({"heirs": {"sons": 1}})"
     "\n"
     R"({"heirs": {"husband": 1}, "asabe": 3, "asabeCount": 2, "estate": "10"})"
     "\n"
     R"({"heirs": {"husband": 1}})"
     "\n",
     oneSon +
         R"({"outcome":"settled","denominator":4,)"
         R"("sharers":[{"label":"ZEVC","count":1,"share":2,"percent":"50.00","amount":"5.00"}],)"
         R"("residuaries":[{"label":"AMCA","count":2,"share":1,"percent":"25.00","amount":"2.50"}],)"
         R"("awl":null,"radd":false,"remainder":"0.00",)"
         R"("report":"1  tane  ZEVC              2/4\r\nASABELER\r\n2  tane  AMCA  -  herbiri  1/4\r\n")" +
         husbandAndTwoUnclesExplanation +
         "}"
         "\n" +
         distantKindred},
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
     R"({"outcome":"error","message":"Satır geçerli bir JSON değil: satır boş."})"
     "\n"
     R"({"outcome":"error","message":"Satır tek bir JSON nesnesi olmalı."})"
     "\n"
     R"({"outcome":"error","message":"\"heirs\" içinde bilinmeyen vâris \"sonz\"."})"
     "\n"
     R"({"outcome":"error","message":"Bilinmeyen anahtar \"heir\"; bir satır \"heirs\", )"
     R"(\"asabe\", \"asabeCount\", \"estate\", \"funeral\", \"debts\", \"bequest\", )"
     R"(\"heirsConsent\", \"kin\", \"method\", \"explain\", \"school\", \"classical\", )"
     R"(\"unborn\", \"missing\", \"hermaphrodite\" ve \"hermaphroditeView\" içerir."})"
     "\n"
     R"({"outcome":"error","message":"\"heirs\" vâris sayılarından oluşan bir nesne olmalı."})"
     "\n"
     R"({"outcome":"error","message":"Bir vâris sayısı metin ya da sayı olmalı."})"
     "\n"
     R"({"outcome":"error","message":"\"asabe\" 1 ile 20 arasında bir tam sayı ya da null olmalı."})"
     "\n"
     R"({"outcome":"error","message":"\"asabe\" 1 ile 20 arasında bir tam sayı ya da null olmalı."})"
     "\n"
     R"({"outcome":"error","message":"\"asabeCount\" metin ya da sayı olmalı."})"
     "\n"
     R"({"outcome":"error","message":"\"estate\" metin ya da sayı olmalı."})"
     "\n"
     R"({"outcome":"error","message":"Oğlu kutusundaki '2.0' bir tam sayı değil."})"
     "\n"
     R"({"outcome":"error","message":"Satır geçerli bir JSON değil: )"
     R"(JSON değerinden sonra fazladan metin var."})"
     "\n"},
    // What else a line may hold: spaces, a byte order mark, escapes, things
    // after the object, bytes that are not UTF-8, numbers at the edges.
    {"lineEdges",
     " \t\r\n"
     "\xEF\xBB\xBF"
     R"({"heirs": {"sons": 1}})"
     "\n"
     R"({"h\u0065irs": {"so\u006es": "\u0032", "wive\u0073": 1}})"
     "\n"
     R"( {"heirs": {"husband": 1}, "asabe": 3, "asabeCount": "2"} )"
     "\r\n"
     R"({"heirs": {"sons": 1}} x)"
     "\n"
     R"({"heirs": {"sons": 1}}})"
     "\n"
     R"({"heirs": {"sons": 1}})"
     "\0\n"s
     "{\"heirs\": {\"sons\": \"\xFF\"}}\n"
     R"({"heirs": {"sons": "\u0008\u0001"}})"
     "\n"
     R"({"heirs": {"sons": 1e400}})"
     "\n"
     R"({"heirs": {"sons": 123456789012345678901234567890}})"
     "\n"
     R"({"heirs": {"daughters": 1}, "estate": -0})"
     "\n"
     R"({"heirs": {"husband": 1}, "asabe": 3, "asabe": null})"
     "\n",
     R"({"outcome":"error","message":"Satır geçerli bir JSON değil: satır boş."})"
     "\n" +
         oneSon +
         R"({"outcome":"settled","denominator":16,)"
         R"("sharers":[{"label":"ZEVCE","count":1,"share":2,"percent":"12.50"}],)"
         R"("residuaries":[{"label":"OGLU","count":2,"share":7,"percent":"43.75"}],)"
         R"("awl":null,"radd":false,)"
         R"("report":"1  tane  ZEVCE              2/16\r\nASABELER\r\n2  tane  OGLU  -  herbiri  7/16\r\n")" +
         sonsAndWifeExplanation(2) +
         "}"
         "\n" +
         husbandAndTwoUncles +
         R"({"outcome":"error","message":"Satır geçerli bir JSON değil: )"
         R"(JSON değerinden sonra fazladan metin var."})"
         "\n"
         R"({"outcome":"error","message":"Satır geçerli bir JSON değil: )"
         R"(JSON değerinden sonra fazladan metin var."})"
         "\n"
         R"({"outcome":"error","message":"Satır geçerli bir JSON değil: )"
         R"(JSON değerinden sonra fazladan metin var."})"
         "\n"
         R"({"outcome":"error","message":"Satır geçerli bir JSON değil: UTF-8 olmayan bir bayt var."})"
         "\n"
         R"({"outcome":"error","message":"Oğlu kutusundaki '\\x08\\x01' bir tam sayı değil."})"
         "\n"
         R"({"outcome":"error","message":"Oğlu kutusundaki '1e400' bir tam sayı değil."})"
         "\n"
         R"({"outcome":"error","message":"Oğlu kutusundaki '123456789012345678901234567890' bir tam sayı değil."})"
         "\n"
         // Minus zero is read by its field as typed: an estate of -0 is
         // negative, as on the command line and in the window.
         R"({"outcome":"error","message":"Terike eksi olamaz: '-0'."})"
         "\n"
         R"({"outcome":"error","message":"Anahtar \"asabe\" iki kez verilmiş."})"
         "\n"},
    // Households that cannot exist and answers that name nobody's class.
    {"refusedHouseholds",
     R"({"heirs": {"father": 2, "sons": 1}})"
     "\n"
     R"({"heirs": {"husband": 1, "wives": "1"}})"
     "\n"
     R"({"heirs": {"wives": 5}})"
     "\n"
     R"({"heirs": {"husband": 1}, "asabeCount": 1})"
     "\n"
     R"({"heirs": {"husband": 1}, "asabe": 3, "asabeCount": -1})"
     "\n",
     R"({"outcome":"error","message":"Babası en çok bir kişi olabilir: '2'."})"
     "\n"
     R"({"outcome":"error","message":"Zevc ile zevce birlikte yazılamaz."})"
     "\n"
     R"({"outcome":"error","message":"Zevce (Hanımı) en çok dört kişi olabilir: '5'."})"
     "\n"
     R"({"outcome":"error","message":"\"asabeCount\" için \"asabe\", o kişilerin uzak asabe sınıfı, verilmeli."})"
     "\n"
     R"({"outcome":"error","message":"Kişi sayısı eksi olamaz: '-1'."})"
     "\n"},
    // Values quoted in messages: escaped where a terminal would obey them, cut
    // when long, and whole past a NUL.
    {"echoedValues",
     R"({"heirs": {"sons\u001b[2J": 1}})"
     "\n"
     R"({"heirs": {"sons": 1}, "estate": ")" +
         std::string(70, '9') +
         R"(x"})"
         "\n"
         R"({"heirs": {"sons": "1\u0000x"}})"
         "\n",
     R"({"outcome":"error","message":"\"heirs\" içinde bilinmeyen vâris \"sons\\x1b[2J\"."})"
     "\n"
     R"({"outcome":"error","message":"')" +
         std::string(63, '9') +
         R"(…' geçerli bir tutar değil; terikeyi 1250000 ya da 1250000.50 gibi yazın."})"
         "\n"
         R"({"outcome":"error","message":"Oğlu kutusundaki '1\\x00x' bir tam sayı değil."})"
         "\n"},
    // A key given twice would have its first value overwritten unseen.
    {"keysGivenTwice",
     R"({"heirs": {"sons": 1, "sons": 3}})"
     "\n"
     R"({"heirs": {"sons": 1}, "heirs": {"daughters": 1}})"
     "\n"
     R"({"heirs": {"sons": 1}, "estate": "10", "estate": "20"})"
     "\n"
     R"({"heirs": {"husband": 1}, "asabeCount": 2, "asabeCount": 1, "asabe": 3})"
     "\n"
     R"({"heirs": {"so\u006es": 1, "wives": 1, "sons": 2}})"
     "\n"
     R"({"heirs": {"sons": 1, "sonz": 1, "sons": 2}})"
     "\n"
     R"({"heirs": {"wives": 1}, "kin": [{"path": "daughter.son", "count": 1, "count": 2}]})"
     "\n"
     R"({"heirs": {"wives": 1}, "kin": [{"path": "daughter.son", "path": "mother.father"}]})"
     "\n"
     R"({"heirs": {"sons": 1, "daughters": 1}, "estate": "3"})"
     "\n",
     R"({"outcome":"error","message":"\"heirs\" içinde vâris \"sons\" iki kez verilmiş."})"
     "\n"
     R"({"outcome":"error","message":"Anahtar \"heirs\" iki kez verilmiş."})"
     "\n"
     R"({"outcome":"error","message":"Anahtar \"estate\" iki kez verilmiş."})"
     "\n"
     R"({"outcome":"error","message":"Anahtar \"asabeCount\" iki kez verilmiş."})"
     "\n"
     R"({"outcome":"error","message":"\"heirs\" içinde vâris \"sons\" iki kez verilmiş."})"
     "\n"
     R"({"outcome":"error","message":"\"heirs\" içinde bilinmeyen vâris \"sonz\"."})"
     "\n"
     R"({"outcome":"error","message":"Bir yakında anahtar \"count\" iki kez verilmiş."})"
     "\n"
     R"({"outcome":"error","message":"Bir yakında anahtar \"path\" iki kez verilmiş."})"
     "\n"
     R"({"outcome":"settled","denominator":3,"sharers":[],)"
     R"("residuaries":[{"label":"OGLU","count":1,"share":2,"percent":"66.67","amount":"2.00"},)"
     R"({"label":"KIZI","count":1,"share":1,"percent":"33.33","amount":"1.00"}],)"
     R"("awl":null,"radd":false,"remainder":"0.00",)"
     R"("report":"ASABELER\r\n1  tane  OGLU              2/3\r\n1  tane  KIZI              1/3\r\n")" +
         sonAndDaughterExplanation +
         "}"
         "\n"},
    // Numbers that JSON allows but a double cannot hold reach their field,
    // which refuses them as it refuses any text too large for it; numbers
    // that JSON does not allow are still not JSON.
    {"numbersTooLargeForTheirField",
     R"({"heirs": {"sons": 1e309}})"
     "\n"
     R"({"heirs": {"sons": -1e309}})"
     "\n"
     R"({"heirs": {"sons": 1}, "estate": )" +
         std::string(400, '9') +
         "}\n"
         R"({"heirs": {"sons": 1}, "estate": 1e309})"
         "\n"
         R"({"heirs": {"husband": 1}, "asabe": 1e309, "asabeCount": 1})"
         "\n"
         R"({"heirs": {"husband": 1}, "asabe": 3, "asabeCount": 1.5e309})"
         "\n"
         R"({"heirs": {"sons": 01}})"
         "\n"
         R"({"heirs": {"sons": 1.}})"
         "\n"
         R"({"heirs": {"sons": 1e}})"
         "\n",
     R"({"outcome":"error","message":"Oğlu kutusundaki '1e309' bir tam sayı değil."})"
     "\n"
     R"({"outcome":"error","message":"Oğlu kutusundaki '-1e309' bir tam sayı değil."})"
     "\n"
     R"({"outcome":"error","message":"Terike ')" +
         std::string(63, '9') +
         R"(…' çok büyük; en çok 999999999999999.99 olabilir."})"
         "\n"
         R"({"outcome":"error","message":"'1e309' geçerli bir tutar değil; terikeyi 1250000 ya da 1250000.50 gibi yazın."})"
         "\n"
         R"({"outcome":"error","message":"\"asabe\" 1 ile 20 arasında bir tam sayı ya da null olmalı."})"
         "\n"
         R"({"outcome":"error","message":"'1.5e309' bir tam sayı değil."})"
         "\n"
         R"({"outcome":"error","message":"Satır geçerli bir JSON değil: geçersiz bir sayı."})"
         "\n"
         R"({"outcome":"error","message":"Satır geçerli bir JSON değil: geçersiz bir sayı."})"
         "\n"
         R"({"outcome":"error","message":"Satır geçerli bir JSON değil: geçersiz bir sayı."})"
         "\n"},
    // A line of 1 MiB is read; one byte more and it is refused, and the
    // batch goes on with the next line, to a last one without a line end.
    {"linesUpToOneMebibyte",
     sonsLineOf(1 << 20) + "\n" + sonsLineOf((1 << 20) + 1) + "\n" +
         R"({"heirs": {"daughters": 1}})"
         "\n" +
         sonsLineOf(3 << 20),
     R"({"outcome":"settled","denominator":2,"sharers":[],)"
     R"("residuaries":[{"label":"OGLU","count":2,"share":1,"percent":"50.00"}],)"
     R"("awl":null,"radd":false,"report":"ASABELER\r\n2  tane  OGLU  -  herbiri  1/2\r\n")" +
         sonsExplanation(2) +
         R"(],"notes":[]})"
         "\n"
         R"({"outcome":"error","message":"Satır 1 MiB'tan (1048576 bayt) uzun."})"
         "\n"
         R"({"outcome":"settled","denominator":1,)"
         R"("sharers":[{"label":"KIZ","count":1,"share":1,"percent":"100.00"}],)"
         R"("residuaries":[],"awl":null,"radd":true,)"
         R"("report":"1  tane  KIZ              1/1\r\nBU BIR REDDIYYE MESELESIDIR\r\n")" +
         oneDaughterExplanation +
         "}"
         "\n"
         R"({"outcome":"error","message":"Satır 1 MiB'tan (1048576 bayt) uzun."})"
         "\n"},
    {"distantKindred",
     R"({"heirs": {"wives": 1}, "kin": [{"path": "daughter.son", "count": 1}, )"
     R"({"path": "fullSister.daughter", "count": "2"}], "method": "abuYusuf"})"
     "\n"
     R"({"kin": [{"path": "fullBrother.daughter"}, {"count": 1, "path": "fullSister.son"}]})"
     "\n"
     R"({"heirs": {"husband": 1}, "kin": [{"path": "daughter.son", "count": "iki"}]})"
     "\n"
     R"({"kin": [{"path": "daughter.son", "count": 1}, {"path": "son.son", "count": 1}]})"
     "\n"
     R"({"kin": [{"path": "daughter.son", "count": -2}], "method": "muhammad"})"
     "\n"
     // Relatives beside an heir who takes everything are checked all the same.
     R"({"heirs": {"sons": 1}, "kin": [{"path": "bogus", "count": 1}]})"
     "\n"
     R"({"heirs": {"sons": 1}, "kin": [{"path": "daughter.son", "count": "abc"}]})"
     "\n",
     R"({"outcome":"distantKindred","message":"ZevilErhâm kısmına hoşgeldiniz.",)"
     R"("distantKindred":{"result":"division","method":"abuYusuf","denominator":4,)"
     R"("spouse":{"label":"ZEVCE","count":1,"share":1},"kin":[)"
     R"({"path":"daughter.son","label":"KIZININ OGLU","class":1,"count":1,"share":3,)"
     R"("reason":null},)"
     R"({"path":"fullSister.daughter","label":"ANA-BABA BIR KIZ KARDESININ KIZI","class":3,)"
     R"("count":2,"share":0,"reason":"CLASS"}],)"
     R"("report":"1  tane  ZEVCE              1/4\r\n1  tane  KIZININ OGLU              3/4\r\n)"
     R"(ZEVI'L-ERHAM IMAM EBU YUSUF'UN USULU ILE TAKSIM EDILDI\r\n"},)"
     R"("explanation":[{"label":"ZEVCE","path":null,"text":"Zevce (Hanımı): zevi'l-erhâm eşin )"
     R"(payını düşürmediği için tam payı olan dörtte bir (1/4) alır; birden çok iseler bunu eşit )"
     R"x(paylaşırlar; kalan zevi'l-erhâmındır. (Nisâ 4/12; Dürrü'l-Muhtâr 6/791)"},)x"
     R"({"label":"KIZININ OGLU","path":"daughter.son","text":"Kızının oğlu: zevi'l-erhâmın en )"
     R"(yakın sınıfından (Sınıf 1) olduğu için İmam Ebû Yûsuf'un usulü ile 3/4 alır. (Enfâl )"
     R"x(8/75; Sirâciyye, zevi'l-erhâm bâbı)"},)x"
     R"({"label":"ANA-BABA BIR KIZ KARDESININ KIZI","path":"fullSister.daughter","text":"Ana-baba )"
     R"(bir kız kardeşinin kızı: daha yakın sınıftan olan bulunduğu için pay almaz."}],)"
     R"("notes":[{"note":"distantKindred","text":"Eşin payından kalan, zevi'l-erhâm arasında )"
     R"(İmam Ebû Yûsuf'un usulü ile taksim edildi."}]})"
     "\n"
     R"({"outcome":"distantKindred","message":"ZevilErhâm kısmına hoşgeldiniz.",)"
     R"("distantKindred":{"result":"division","method":"muhammad","denominator":3,)"
     R"("spouse":null,"kin":[)"
     R"({"path":"fullBrother.daughter","label":"ANA-BABA BIR ERKEK KARDESININ KIZI","class":3,)"
     R"("count":1,"share":2,"reason":null},)"
     R"({"path":"fullSister.son","label":"ANA-BABA BIR KIZ KARDESININ OGLU","class":3,)"
     R"("count":1,"share":1,"reason":null}],)"
     R"("report":"1  tane  ANA-BABA BIR ERKEK KARDESININ KIZI              2/3\r\n)"
     R"(1  tane  ANA-BABA BIR KIZ KARDESININ OGLU              1/3\r\n)"
     R"(ZEVI'L-ERHAM IMAM MUHAMMED'IN USULU (FETVA) ILE TAKSIM EDILDI\r\n"},)"
     R"("explanation":[{"label":"ANA-BABA BIR ERKEK KARDESININ KIZI","path":"fullBrother.daughter",)"
     R"("text":"Ana-baba bir erkek kardeşinin kızı: zevi'l-erhâmın en yakın sınıfından (Sınıf 3) )"
     R"(olduğu için İmam Muhammed'in usulü (fetvâ) ile 2/3 alır. (Enfâl 8/75; Sirâciyye, )"
     R"x(zevi'l-erhâm bâbı)"},)x"
     R"({"label":"ANA-BABA BIR KIZ KARDESININ OGLU","path":"fullSister.son","text":"Ana-baba bir )"
     R"(kız kardeşinin oğlu: zevi'l-erhâmın en yakın sınıfından (Sınıf 3) olduğu için İmam )"
     R"x(Muhammed'in usulü (fetvâ) ile 1/3 alır. (Enfâl 8/75; Sirâciyye, zevi'l-erhâm bâbı)"}],)x"
     R"("notes":[{"note":"distantKindred","text":"Vâris bulunmadığından terike zevi'l-erhâm )"
     R"(arasında İmam Muhammed'in usulü (fetvâ) ile taksim edildi."}]})"
     "\n"
     R"({"outcome":"error","code":"COUNT","message":"1. yakın: Kişi sayısı tam sayı olmalıdır."})"
     "\n"
     R"({"outcome":"error","code":"HEIR","message":"2. yakın: Oğlunun oğlu zevi'l-erhâmdan )"
     R"(değil, vârisdir (Eshâb-ı Harzel penceresi: Oğlunun oğlu)."})"
     "\n"
     R"({"outcome":"error","code":"NEGATIVE","message":"1. yakın: Kişi sayısı eksi olamaz."})"
     "\n"
     R"({"outcome":"error","code":"UNKNOWN_LINK","message":"1. yakın: 'bogus' tanınmayan bir )"
     R"(bağ."})"
     "\n"
     R"({"outcome":"error","code":"COUNT","message":"1. yakın: Kişi sayısı tam sayı olmalıdır."})"
     "\n"},
    {"kinOfTheWrongShape",
     R"({"kin": {"path": "daughter.son"}})"
     "\n"
     R"({"kin": ["daughter.son"]})"
     "\n"
     R"({"kin": [{"path": 3}]})"
     "\n"
     R"({"kin": [{"path": "daughter.son", "count": [1]}]})"
     "\n"
     R"({"kin": [{"path": "daughter.son", "persons": 1}]})"
     "\n"
     R"({"method": "abu-yusuf"})"
     "\n"
     R"({"method": 1})"
     "\n",
     R"({"outcome":"error","message":"\"kin\" \"path\" ve \"count\" içeren nesnelerden oluşan bir dizi olmalı."})"
     "\n"
     R"({"outcome":"error","message":"\"kin\" \"path\" ve \"count\" içeren nesnelerden oluşan bir dizi olmalı."})"
     "\n"
     R"({"outcome":"error","message":"Bir yakının \"path\" değeri metin olmalı."})"
     "\n"
     R"({"outcome":"error","message":"Bir yakının \"count\" değeri metin ya da sayı olmalı."})"
     "\n"
     R"({"outcome":"error","message":"Bir yakında bilinmeyen anahtar \"persons\"; bir yakın \"path\" ve \"count\" içerir."})"
     "\n"
     R"({"outcome":"error","message":"\"method\" \"muhammad\" ya da \"abuYusuf\" olmalı."})"
     "\n"
     R"({"outcome":"error","message":"\"method\" \"muhammad\" ya da \"abuYusuf\" olmalı."})"
     "\n"},
    // A line far longer than the others, then a short one read after it.
    {"longLineThenShortOne",
     R"({"heirs": {"sons": ")" + std::string(100000, '0') +
         R"(2"}})"
         "\n"
         R"({"heirs": {"daughters": 1}})"
         "\n",
     R"({"outcome":"settled","denominator":2,"sharers":[],)"
     R"("residuaries":[{"label":"OGLU","count":2,"share":1,"percent":"50.00"}],)"
     R"("awl":null,"radd":false,"report":"ASABELER\r\n2  tane  OGLU  -  herbiri  1/2\r\n")" +
         sonsExplanation(2) +
         R"(],"notes":[]})"
         "\n"
         R"({"outcome":"settled","denominator":1,)"
         R"("sharers":[{"label":"KIZ","count":1,"share":1,"percent":"100.00"}],)"
         R"("residuaries":[],"awl":null,"radd":true,)"
         R"("report":"1  tane  KIZ              1/1\r\nBU BIR REDDIYYE MESELESIDIR\r\n")" +
         oneDaughterExplanation +
         "}"
         "\n"},
    // Without --explain only the lines that ask for it carry the explanation;
    // the shares, amounts, estate and report stay as they are.
    {"explanationOnlyWhenAsked",
     R"({"heirs": {"sons": 1}})"
     "\n"
     R"({"heirs": {"sons": 1}, "explain": true})"
     "\n"
     R"({"heirs": {"husband": 1}})"
     "\n"
     R"({"explain": true, "heirs": {"husband": 1}})"
     "\n"
     R"({"heirs": {"sons": 1}, "explain": false})"
     "\n"
     R"({"heirs": {"sons": 1}, "estate": "900", "debts": "100"})"
     "\n"
     R"({"heirs": {"sons": 1}, "explain": "yes"})"
     "\n"
     R"({"heirs": {"sons": 1}, "explain": true, "explain": false})"
     "\n"
     R"({"heirs": {"husband": 1, "wives": 1}, "explain": true})"
     "\n",
     oneSonUnexplained + "}\n" + oneSon + distantKindredUnexplained + "}\n" + distantKindred +
         oneSonUnexplained + "}\n" +
         R"({"outcome":"settled","denominator":1,"sharers":[],)"
         R"("residuaries":[{"label":"OGLU","count":1,"share":1,"percent":"100.00",)"
         R"("amount":"800.00"}],"awl":null,"radd":false,"remainder":"0.00",)"
         R"("estate":{"gross":"900.00","funeral":"0.00","funeralPaid":"0.00","debts":"100.00",)"
         R"("debtsPaid":"100.00","bequestAsked":"0.00","bequestPaid":"0.00","net":"800.00",)"
         R"("divided":"800.00","remainder":"0.00","note":null},)"
         R"("report":"ASABELER\r\n1  tane  OGLU              1/1\r\n"})"
         "\n"
         R"({"outcome":"error","message":"\"explain\" true ya da false olmalı."})"
         "\n"
         R"({"outcome":"error","message":"Anahtar \"explain\" iki kez verilmiş."})"
         "\n"
         R"({"outcome":"error","message":"Zevc ile zevce birlikte yazılamaz."})"
         "\n",
     {"--batch"}},
    // A line that begins as a case of heir counts but names a family tree or
    // successive deaths goes to their readers, which refuse the heir counts;
    // a kinship path that only reads "problems" leaves the line a case.
    {"caseKeysBesideFamilyOrProblems",
     R"({"heirs": {"sons": 1}, "problems": [{"heirs": {"sons": 1}}]})"
     "\n"
     R"({"heirs": {"sons": 1}, "family": {}})"
     "\n"
     R"({"kin": [{"path": "problems"}], "heirs": {"sons": 1}})"
     "\n",
     R"({"outcome":"error","code":"BAD_INPUT","problem":null,"entry":"heirs",)"
     R"("message":"Geçersiz giriş: bilinmeyen anahtar."})"
     "\n"
     R"({"outcome":"error","code":"UNKNOWN_FIELD","message":"'heirs' tanınmayan bir alan."})"
     "\n"
     R"({"outcome":"error","code":"UNKNOWN_LINK","message":"1. yakın: 'problems' tanınmayan bir bağ."})"
     "\n",
     {"--batch"}},
};

// Names the row in the test's name instead of dumping its bytes.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

// Holds no state of its own: a test gets everything from its row through GetParam, which this base
// class provides. Each row becomes a separate test, so a failure in one does not stop the others,
// and a single row can be run alone by its name.
class BatchTest : public testing::TestWithParam<Row> {};

// Comparing the output as one text checks the number and the order of the answers along with their
// content. A missing answer, an extra one or two that are swapped all fail, and so does any state
// that leaks from one line into the next, for instance a husband or an estate kept from the case
// before. The price is that a failure shows the whole output, so the first line that differs is
// the one to look at.
TEST_P(BatchTest, answersEveryLineInOrder) {
    // A reference, because copying a row can be costly: the input of linesUpToOneMebibyte alone is
    // a little over 5 MiB, from lines of 1 MiB, one byte more, and 3 MiB. GoogleTest keeps the row
    // alive while the test runs.
    const Row& row = GetParam();
    // The arguments come from the row because they change the answer to the same line. With
    // --explain every case that is answered carries its explanation; with --batch alone only a
    // line with "explain": true does, so {"heirs": {"sons": 1}} is answered by oneSon in one run
    // and by oneSonUnexplained and a brace in the other.
    const ProgramRun run = runCli(row.arguments, row.input);
    // This check and the two after it are expectations and not assertions, so a wrong output does
    // not hide an unexpected error message or exit code, which often tell why the output is wrong.
    // The comparison goes by length and not up to a NUL.
    EXPECT_EQ(run.out, row.out);
    // A refused line is answered in the output, as an object whose outcome is "error", in the
    // place where its result would stand. Nothing about it may go to the error stream, not even in
    // kinOfTheWrongShape, where no line is a valid case.
    EXPECT_EQ(run.err, "");
    // A refused line does not make the run a failure: refusedHouseholds has five lines, all
    // refused, and still ends with 0, as does the empty input of noLines. A caller therefore has
    // to read each outcome to learn whether a case was settled.
    EXPECT_EQ(run.exitCode, 0);
}

// Without the last argument the tests would be numbered by their place in the table, and a row
// added in the middle would rename those after it. With it a test is called, for example,
// Rows/BatchTest.answersEveryLineInOrder/lineEdges, which can be given to a test filter and stays
// the same when the table is reordered.
INSTANTIATE_TEST_SUITE_P(Rows, BatchTest, testing::ValuesIn(rows),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

} // namespace
} // namespace harzel::cli::test
