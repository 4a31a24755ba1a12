// SPDX-License-Identifier: GPL-3.0-or-later
// The report of a division waiting on an heir not yet known, as the user
// reads it: what is paid now, what is kept, each outcome, the rule.
#include "harzel/HeldReport.h"

#include <gtest/gtest.h>

namespace harzel {
namespace {

HeldDivision divided(std::initializer_list<std::pair<const char*, const char*>> counts,
                     UncertainHeir heir) {
    UncertainCase c;
    for (const auto& [name, count] : counts) {
        c.entries[static_cast<std::size_t>(heirClassIndex(name))] = count;
    }
    c.heir = heir;
    HeldResult result = divideWithUncertainHeir(c);
    EXPECT_TRUE(result.division) << result.refusal.message;
    return result.division ? std::move(*result.division) : HeldDivision{};
}

TEST(HeldReport, ShowsWhatIsPaidNowWhatIsKeptAndEveryOutcome) {
    const HeldDivision held = divided({{"sons", "1"}, {"daughters", "1"}},
                                      {UncertainKind::missing, UncertainPlace::child,
                                       heirClassIndex("sons"), HermaphroditeView::abuHanifa});
    const std::string text = heldReportText(held);
    const std::string table = text.substr(0, text.find("\r\n\r\nMefkûd kendi"));
    EXPECT_EQ(table, "Şimdi verilenler:\r\n"
                     "1  tane  KIZI              1/3\r\n"
                     "Bekletilen  2/3\r\n"
                     "\r\n"
                     "Mefkûd sağ ise:\r\n"
                     "1  tane  KIZI              1/3\r\n"
                     "1  tane  MEFKUD              2/3\r\n"
                     "\r\n"
                     "Mefkûd ölmüş ise:\r\n"
                     "1  tane  KIZI              3/3");
    EXPECT_NE(text.find("hâkim ölümüne hükmetmedikçe taksim edilmez"), std::string::npos);
}

TEST(HeldReport, NamesTheHermaphroditesShareWhenNothingIsKept) {
    const HeldDivision held =
        divided({{"sons", "1"}}, {UncertainKind::hermaphrodite, UncertainPlace::child, -1,
                                  HermaphroditeView::abuHanifa});
    const std::string text = heldReportText(held);
    EXPECT_EQ(text.substr(0, text.find("\r\n\r\n")), "Taksim:\r\n"
                                                     "1  tane  OGLU              4/6\r\n"
                                                     "1  tane  HUNSA              2/6");
    EXPECT_EQ(text.find("Bekletilen"), std::string::npos);
}

} // namespace
} // namespace harzel
