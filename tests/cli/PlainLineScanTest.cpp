// SPDX-License-Identifier: GPL-3.0-or-later
// The two pieces under the plain-shape reading of a batch line: where a
// string ends (at every place of the sixteen-byte groups it is looked through
// in, and no byte judged beyond its closing quote), and names looked up by
// whole words where they stand in the line.
#include "CaseKeys.h"
#include "PlainStringEnd.h"
#include "WordNameIndex.h"
#include "harzel/HeirClasses.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace harzel::cli::test {
namespace {

// The line in a buffer followed by the zeros that the plain reading reads.
std::vector<char> zeroPadded(const std::string& line) {
    std::vector<char> buffer(line.begin(), line.end());
    buffer.resize(line.size() + 32, '\0');
    return buffer;
}

TEST(PlainStringEndTest, FindsTheClosingQuoteWhereverItStands) {
    for (std::size_t size = 0; size <= 40; ++size) {
        SCOPED_TRACE("a string of " + std::to_string(size) + " bytes");
        // Bytes that are not plain after the quote are not the string's own.
        const std::vector<char> buffer = zeroPadded(std::string(size, 'a') + "\"\\\t\x80\"");
        EXPECT_EQ(batch::plainStringEnd(buffer.data()), buffer.data() + size);
    }
}

TEST(PlainStringEndTest, RefusesAByteThatIsNotPlainBeforeTheQuote) {
    for (const char unplain : {'\\', '\t', '\n', '\0', '\x1F', '\x7F', '\x80', '\xFF'}) {
        for (const std::size_t size : {1, 16, 20, 40}) {
            for (const std::size_t at : {std::size_t{0}, size / 2, size - 1}) {
                SCOPED_TRACE("byte " + std::to_string(static_cast<unsigned char>(unplain)) +
                             " at " + std::to_string(at) + " of " + std::to_string(size));
                std::string text(size, 'x');
                text[at] = unplain;
                const std::vector<char> buffer = zeroPadded(text + "\"");
                // DEL is printable ASCII as JSON reads it.
                EXPECT_EQ(batch::plainStringEnd(buffer.data()),
                          unplain == '\x7F' ? buffer.data() + size : nullptr);
            }
        }
    }
}

TEST(PlainStringEndTest, RefusesAStringThatTheLineLeavesOpen) {
    for (const std::size_t size : {0, 15, 16, 17, 40}) {
        SCOPED_TRACE(size);
        const std::vector<char> buffer = zeroPadded(std::string(size, 'x'));
        EXPECT_EQ(batch::plainStringEnd(buffer.data()), nullptr);
    }
}

constexpr batch::WordNameIndex<heirClasses.size()> heirNames([] {
    std::array<std::string_view, heirClasses.size()> names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        names[i] = heirClasses[i].countName;
    }
    return names;
}());

constexpr batch::WordNameIndex<batch::caseKeys.size()> caseKeyNames(batch::caseKeys);

// Finds the name where it stands in a line: followed by its closing quote and
// more of the line.
int findInLine(const auto& index, const std::string& name) {
    const std::vector<char> buffer = zeroPadded(name + "\":\"fathersFathersFather\",");
    return index.find(buffer.data(), name.size());
}

TEST(WordNameIndexTest, FindsEachNameAndNoOtherText) {
    for (std::size_t i = 0; i < heirClasses.size(); ++i) {
        const std::string name(heirClasses[i].countName);
        SCOPED_TRACE(name);
        EXPECT_EQ(findInLine(heirNames, name), static_cast<int>(i));
        EXPECT_EQ(findInLine(heirNames, name.substr(0, name.size() - 1)), -1);
        EXPECT_EQ(findInLine(heirNames, name + "s"), -1);
        std::string changed = name;
        changed.back() = static_cast<char>(changed.back() ^ 0x20);
        EXPECT_EQ(findInLine(heirNames, changed), -1);
    }
    for (std::size_t i = 0; i < batch::caseKeys.size(); ++i) {
        EXPECT_EQ(findInLine(caseKeyNames, std::string(batch::caseKeys[i])), static_cast<int>(i));
    }
    EXPECT_EQ(findInLine(heirNames, ""), -1);
    EXPECT_EQ(findInLine(heirNames, "fathersFathersFatherFather"), -1); // longer than any
    EXPECT_EQ(findInLine(caseKeyNames, "heir"), -1);
}

} // namespace
} // namespace harzel::cli::test
