// SPDX-License-Identifier: GPL-3.0-or-later
// The hashed index of names finds each name given and nothing else: not a
// name that differs from one in its first, a middle or its last byte, at
// lengths on both sides of the eight-byte steps of its comparison.
#include "harzel/NameIndex.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace harzel {
namespace {

constexpr std::array<std::string_view, 7> names = {
    "a", "seven77", "eight888", "ninenine9", "sixteen-letters!", "seventeen-letters", "sons",
};
constexpr NameIndex<names.size()> index(names);

TEST(NameIndex, findsEveryNameGiven) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(index.find(names[i]), static_cast<int>(i));
        // A copy elsewhere in memory is the same name.
        EXPECT_EQ(index.find(std::string(names[i])), static_cast<int>(i));
    }
}

TEST(NameIndex, findsNoNameThatDiffersInOneByte) {
    for (const std::string_view name : names) {
        for (const std::size_t place : {std::size_t{0}, name.size() / 2, name.size() - 1}) {
            std::string changed(name);
            changed[place] = static_cast<char>(changed[place] ^ 0x20);
            SCOPED_TRACE(changed);
            EXPECT_EQ(index.find(changed), -1);
        }
        EXPECT_EQ(index.find(std::string(name) + "x"), -1);
        EXPECT_EQ(index.find(name.substr(0, name.size() - 1)), -1);
    }
}

} // namespace
} // namespace harzel
