#include "harzel/KinReport.h"

#include <gtest/gtest.h>

namespace harzel::testing {
namespace {

TEST(KinReport, SpouseFirstThenThePaidKinThenTheMethodOrTheOutcome) {
    struct Row {
        std::string_view name;
        KinCase kinCase;
        std::string_view expected;
    };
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
        EXPECT_EQ(kinReportText(divideDistantKindred(row.kinCase)), row.expected);
    }
}

} // namespace
} // namespace harzel::testing
