// SPDX-License-Identifier: GPL-3.0-or-later
// The open table a family of many persons is indexed by: every key found
// again after the table has grown, the first value kept, a key never added
// not found.
#include "harzel/KeyIndex.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(KeyIndex, FindsEveryKeyAfterGrowingAndKeepsTheFirstValue) {
    // Ids as a family writes them, some the prefix of another, and a key
    // of no text (a person without id or place).
    std::vector<std::string> keys = {""};
    for (int i = 0; i < 5000; ++i) {
        keys.push_back(std::to_string(i));
        keys.back().insert(keys.back().begin(), 'P');
    }
    harzel::KeyIndex<std::size_t> index;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto [value, added] = index.tryEmplace(keys[i], i);
        ASSERT_TRUE(added) << keys[i];
        ASSERT_EQ(value, i);
    }
    EXPECT_EQ(index.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto [value, added] = index.tryEmplace(keys[i], 0);
        EXPECT_FALSE(added) << keys[i];
        EXPECT_EQ(value, i) << keys[i];
        const std::size_t* found = index.find(keys[i]);
        ASSERT_NE(found, nullptr) << keys[i];
        EXPECT_EQ(*found, i) << keys[i];
    }
    EXPECT_EQ(index.size(), keys.size());
    for (const std::string missing : {"P5000", "P-1", "p1", "P01", "children[0]"}) {
        EXPECT_FALSE(index.contains(missing)) << missing;
    }
}

TEST(KeyIndex, AnEmptyOrReservedIndexFindsNothingUntilAdded) {
    const harzel::KeyIndex<int> empty;
    EXPECT_EQ(empty.find("P1"), nullptr);
    harzel::KeyIndex<int> reserved(1000);
    EXPECT_FALSE(reserved.contains("P1"));
    reserved["P1"] = 7;
    ++reserved["P1"];
    ASSERT_NE(reserved.find("P1"), nullptr);
    EXPECT_EQ(*reserved.find("P1"), 8);
    EXPECT_EQ(reserved.size(), 1U);
}

} // namespace
