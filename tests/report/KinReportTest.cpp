// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/KinDivision.h"
#include "harzel/Report.h"

#include <gtest/gtest.h>

namespace harzel::testing {
namespace {

TEST(KinReport, SpouseFirstThenThePaidKinThenTheMethodOrTheOutcome) {
    struct Row {
        std::string_view name;
        KinCase kinCase;
        std::string_view expected;
    };
    // Each text is compared whole, spacing and CR LF included. In the first row the husband's half
    // is 3/6 and the other 3/6 goes two to one to grandson and granddaughter. In the second the
    // two wives share 6/24, the three paternal aunts 12/24 and the maternal uncle 6/24; the
    // father's paternal sister gets no line. "herbiri" stands where a line counts several persons,
    // and its figure is the share of one.
    const Row rows[] = {
        {"husband beside a daughter's children, Muhammad",
         {{1, 0}, {{"daughter.son", "1"}, {"daughter.daughter", "1"}}, KinMethod::muhammad},
         "1  tane  ZEVC              3/6\r\n"
         "1  tane  KIZININ OGLU              2/6\r\n"
         "1  tane  KIZININ KIZI              1/6\r\n"
         "ZEVI'L-ERHAM IMAM MUHAMMED'IN USULU (FETVA) ILE TAKSIM EDILDI\r\n"},
        {"wives and aunts, the excluded left out, Abu Yusuf",
         {{0, 2},
          {{"father.fullSister", "3"},
           {"father.paternalSister", "1"},
           {"mother.maternalBrother", "1"}},
          KinMethod::abuYusuf},
         "2  tane  ZEVCE  -  herbiri  3/24\r\n"
         "3  tane  BABASININ ANA-BABA BIR KIZ KARDESI  -  herbiri  4/24\r\n"
         "1  tane  ANNESININ ANA BIR ERKEK KARDESI              6/24\r\n"
         "ZEVI'L-ERHAM IMAM EBU YUSUF'UN USULU ILE TAKSIM EDILDI\r\n"},
        {"the rest returns to the wives",
         {{0, 3}, {{"daughter.son", "0"}}, KinMethod::muhammad},
         "3  tane  ZEVCE  -  herbiri  1/3\r\n"
         "ZEVI'L-ERHAM YOK; TERIKE REDDLE ESE KALIR\r\n"},
        {"nobody: the treasury",
         {{}, {}, KinMethod::muhammad},
         "VARIS YOK; TERIKE BEYTULMALE KALIR (MEVLA'L-MUVALAT, NESEBI BASKASINA IKRAR EDILEN "
         "VEYA UCTE BIRDEN FAZLASINA VASIYET EDILEN BIRI VARSA BU PROGRAM ONU HESABA KATMAZ)\r\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(reportText(divideDistantKindred(row.kinCase)), row.expected);
    }
}

// The wife's 1/4 leaves 3/4 to the mother's father.
TEST(KinReport, IsWrittenAfterWhatTheBufferHolds) {
    StringBuffer memo("earlier\r\n");
    writeReport(divideDistantKindred({{0, 1}, {{"mother.father", "1"}}, KinMethod::muhammad}),
                memo);
    EXPECT_EQ(memo.text(), "earlier\r\n"
                           "1  tane  ZEVCE              1/4\r\n"
                           "1  tane  ANNESININ BABASI              3/4\r\n"
                           "ZEVI'L-ERHAM IMAM MUHAMMED'IN USULU (FETVA) ILE TAKSIM EDILDI\r\n");
}

// More relatives than a division of the 22 classes has lines: every one who
// takes a share is listed, in the order entered.
TEST(KinReport, ListsEveryPaidRelativeOfALongList) {
    // No method is set here, so the closing line expected below relies on the default being
    // Muhammad's.
    KinCase kinCase;
    std::string expected;
    for (const KinPath& path : distantKinPaths()) {
        // One class and one path length keep the entries equally distant, as a nearer relative
        // would exclude farther ones. The class is dereferenced unchecked, so each listed path
        // must have one.
        if (kinClassOf(path)->number == 1 && path.size() == 5) {
            kinCase.entries.push_back({kinPathKey(path), "1"});
        }
    }
    // With fewer entries the test could pass without exceeding the fixed line room.
    ASSERT_GT(kinCase.entries.size(), static_cast<std::size_t>(divisionLineRoom));
    const Division division = divideDistantKindred(kinCase);
    std::size_t paid = 0;
    for (const DivisionLine& line : kinLines(division)) {
        if (line.share > 0) {
            std::string person;
            // The expected lines come from the division itself, so this checks that the report is
            // complete and in order, not that the shares are right. The count is 1 because every
            // entry was made with "1".
            appendPersonLine(person, 1, kinReportLabel(line.heirs.kin), line.share,
                             division.denominator);
            expected += person + "\r\n";
            ++paid;
        }
    }
    // Without a paid relative the comparison would cover the closing line alone.
    EXPECT_GT(paid, 0u);
    expected += "ZEVI'L-ERHAM IMAM MUHAMMED'IN USULU (FETVA) ILE TAKSIM EDILDI\r\n";
    EXPECT_EQ(reportText(division), expected);
}

} // namespace
} // namespace harzel::testing
