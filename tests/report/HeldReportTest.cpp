// SPDX-License-Identifier: GPL-3.0-or-later
// The report of a division waiting on an heir not yet known, as the user
// reads it: what is paid now, what is kept, each outcome, the rule.
#include "harzel/HeldReport.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
                     "1  tane  KIZI                1/3\r\n"
                     "Bekletilen                   2/3\r\n"
                     "\r\n"
                     "Mefkûd sağ ise:\r\n"
                     "1  tane  KIZI                1/3\r\n"
                     "1  tane  MEFKUD              2/3\r\n"
                     "\r\n"
                     "Mefkûd ölmüş ise:\r\n"
                     "1  tane  KIZI                3/3");
    EXPECT_NE(text.find("hâkim ölümüne hükmetmedikçe taksim edilmez"), std::string::npos);
}

TEST(HeldReport, NamesTheHermaphroditesShareWhenNothingIsKept) {
    const HeldDivision held =
        divided({{"sons", "1"}}, {UncertainKind::hermaphrodite, UncertainPlace::child, -1,
                                  HermaphroditeView::abuHanifa});
    const std::string text = heldReportText(held);
    EXPECT_EQ(text.substr(0, text.find("\r\n\r\n")), "Taksim:\r\n"
                                                     "1  tane  OGLU               4/6\r\n"
                                                     "1  tane  HUNSA              2/6");
    EXPECT_EQ(text.find("Bekletilen"), std::string::npos);
}

// Characters, not bytes, up to the share's '/': where the denominators stand.
std::size_t slashColumn(std::string_view line) {
    const std::string_view before = line.substr(0, line.find('/'));
    return static_cast<std::size_t>(std::count_if(before.begin(), before.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Every line of the report with a share has its '/' in one column, and its
// label starts in one column, however long a label, a count or a share is:
// class names, a dozen sons, persons of a family named by their place.
TEST(HeldReport, AlignsTheColumnsWhateverTheLabelsLength) {
    struct Row {
        const char* name;
        HeldDivision held;
        std::vector<std::string> labels; // the persons' own, in share order, when a family
    };
    const UncertainHeir unborn{UncertainKind::unborn, UncertainPlace::child, -1,
                               HermaphroditeView::abuHanifa};
    Row rows[] = {
        {"Classes",
         divided({{"wives", "1"}, {"father", "1"}, {"mother", "1"}, {"daughters", "1"}}, unborn),
         {}},
        {"ADozenSons", divided({{"sons", "12"}, {"daughters", "1"}, {"wives", "1"}}, unborn), {}},
        {"PersonsOfAFamily",
         divided({{"wives", "1"}, {"father", "1"}, {"mother", "1"}, {"daughters", "1"}}, unborn),
         {"Zeynep, kızı", "Ayşe, karısı", "Mehmet, babası", "Fatma, annesi"}},
    };
    for (Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::size_t named = 0;
        for (HeldShare& share : row.held.shares) {
            if (!share.uncertain && named < row.labels.size()) {
                share.personLabel = row.labels[named++];
            }
        }
        ASSERT_EQ(named, row.labels.size());
        const std::string text = heldReportText(row.held);
        std::optional<std::size_t> slash;
        std::optional<std::size_t> label;
        std::size_t lines = 0;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find("\r\n", at);
            const std::string_view line(text.data() + at, end - at);
            at = end + 2;
            const bool person = line.find("  tane  ") != std::string_view::npos;
            if (!person && !line.starts_with(heldReserveCaption)) {
                continue;
            }
            ++lines;
            EXPECT_EQ(slashColumn(line), slash.value_or(slashColumn(line))) << line;
            slash = slashColumn(line);
            if (person) {
                const std::size_t start = line.find("  tane  ") + 8;
                EXPECT_EQ(start, label.value_or(start)) << line;
                label = start;
            }
        }
        EXPECT_GE(lines, 10u) << text;
        for (const std::string& name : row.labels) {
            EXPECT_NE(text.find(name), std::string::npos) << name;
        }
    }
}

} // namespace
} // namespace harzel
