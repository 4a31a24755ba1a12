// SPDX-License-Identifier: GPL-3.0-or-later
// The batch's lines are cut from blocks of input as std::getline cuts them,
// however the input arrives: a byte at a time, in small pieces or at once;
// a line longer than 1 MiB is dropped whole, and a failure to read ends the
// lines with the stream's badbit.
#include "BatchInput.h"

#include <gtest/gtest.h>
#include <istream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace harzel::cli::test {
namespace {

// Hands out its text `piece` bytes at a time, as a pipe may, and fails to
// read at the end when told to.
class PieceBuffer : public std::streambuf {
public:
    PieceBuffer(std::string text, std::size_t piece, bool failAtEnd)
        : text_(std::move(text)), piece_(piece), failAtEnd_(failAtEnd) {}

protected:
    int_type underflow() override {
        if (gptr() != nullptr && gptr() < egptr()) {
            return traits_type::to_int_type(*gptr());
        }
        if (given_ == text_.size()) {
            if (failAtEnd_) {
                throw std::runtime_error("cannot read");
            }
            return traits_type::eof();
        }
        const std::size_t size = std::min(piece_, text_.size() - given_);
        char* const start = text_.data() + given_;
        setg(start, start, start + size);
        given_ += size;
        return traits_type::to_int_type(*start);
    }

private:
    std::string text_;
    std::size_t piece_;
    bool failAtEnd_;
    std::size_t given_ = 0;
};

// What the batch reads from the text: each line, or "(too long)".
std::vector<std::string> linesOf(const std::string& text, std::size_t piece, bool failAtEnd,
                                 bool* bad = nullptr) {
    PieceBuffer buffer(text, piece, failAtEnd);
    std::istream in(&buffer);
    BatchInput input(in);
    std::vector<std::string> lines;
    for (LineRead read = input.next(); read != LineRead::end; read = input.next()) {
        lines.push_back(read == LineRead::tooLong ? "(too long)" : std::string(input.line()));
        // Where it stands, a line is followed by a line end, the last one too.
        if (read == LineRead::line) {
            EXPECT_EQ(input.line().data()[input.line().size()], '\n') << lines.back();
        }
    }
    if (bad != nullptr) {
        *bad = in.bad();
    }
    return lines;
}

// The lines as std::getline reads them, a line of more than 1 MiB told as
// too long.
std::vector<std::string> getlineLines(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line.size() > maxLineBytes ? "(too long)" : line);
    }
    return lines;
}

TEST(BatchInputTest, CutsLinesAsGetlineDoesHoweverTheInputArrives) {
    const std::string mib(maxLineBytes, 'x');
    const std::string rows[] = {
        "",
        "\n",
        "\n\n",
        "a",
        "a\n",
        "a\nbc",
        "a\r\nbc\r\n",
        std::string("nul\0inside\n", 11),
        std::string(70000, 'y') + "\nafter a line longer than the first block\n",
        mib + "\n" + mib + "y\nafter\n",
        mib + "y\n" + mib,
        mib + "yy",
        std::string(3 * maxLineBytes, 'z') + "\nafter\n",
    };
    for (const std::string& text : rows) {
        const std::vector<std::string> expected = getlineLines(text);
        for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{4096},
                                        maxLineBytes + 3, 4 * maxLineBytes}) {
            if (piece < 4096 && text.size() > 100000) {
                continue; // a byte at a time through megabytes is only slow
            }
            SCOPED_TRACE("text of " + std::to_string(text.size()) + " bytes in pieces of " +
                         std::to_string(piece));
            EXPECT_EQ(linesOf(text, piece, false), expected);
        }
    }
}

TEST(BatchInputTest, AFailureToReadEndsTheLinesAsBad) {
    bool bad = false;
    EXPECT_EQ(linesOf("a\nb\npartial", 3, true, &bad), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(bad);
    EXPECT_EQ(linesOf("a\nb\n", 3, false, &bad), (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(bad);
}

} // namespace
} // namespace harzel::cli::test
