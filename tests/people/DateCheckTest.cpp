// SPDX-License-Identifier: GPL-3.0-or-later
// A day of the calendar that exists, and the words for one that does not.
#include "harzel/DateCheck.h"

#include <gtest/gtest.h>

namespace harzel::statute {
namespace {

struct DateRow {
    const char* name;
    DeathDate date;
    bool exists;
};

void PrintTo(const DateRow& row, std::ostream* out) {
    *out << row.name;
}

const DateRow dates[] = {
    {"LastOfJanuary", {2024, 1, 31}, true},
    {"LeapDay", {2024, 2, 29}, true},
    {"LeapDayOfACentury", {2000, 2, 29}, true},
    {"NoLeapDayInACommonCentury", {1900, 2, 29}, false},
    {"NoLeapDayInACommonYear", {2023, 2, 29}, false},
    {"ThirtyFirstOfFebruary", {2024, 2, 31}, false},
    {"ThirtyFirstOfApril", {2024, 4, 31}, false},
    {"DayZero", {2024, 5, 0}, false},
    {"MonthThirteen", {2024, 13, 1}, false},
};

class DateRows : public testing::TestWithParam<DateRow> {};

TEST_P(DateRows, ExistOrNot) {
    EXPECT_EQ(dateExists(GetParam().date), GetParam().exists);
}

INSTANTIATE_TEST_SUITE_P(Dates, DateRows, testing::ValuesIn(dates),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DateCheck, SaysTheDateAsItIsTyped) {
    EXPECT_EQ(missingDateText({2024, 2, 31}), "31.02.2024 diye bir tarih yok");
    EXPECT_EQ(missingDateText({2023, 2, 29}), "29.02.2023 diye bir tarih yok");
}

} // namespace
} // namespace harzel::statute
