// SPDX-License-Identifier: GPL-3.0-or-later
#include "BatchInput.h"

#include <algorithm>
#include <istream>
#include <limits>

namespace harzel::cli {
namespace {

// Room for the lines that cases take; a longer line doubles it, up to the
// longest line read.
constexpr std::size_t firstRoom = std::size_t{1} << 12;

} // namespace

BatchInput::BatchInput(std::istream& in) : in_(in), buffer_(firstRoom) {}

LineRead BatchInput::next() {
    length_ = 0;
    for (;;) {
        char* const at = buffer_.data() + length_;
        in_.getline(at, static_cast<std::streamsize>(buffer_.size() - length_));
        const auto taken = static_cast<std::size_t>(in_.gcount());
        if (in_.bad() || (length_ == 0 && taken == 0 && in_.eof())) {
            return LineRead::end;
        }
        if (!in_.fail() || in_.eof()) {
            // The line end was taken too, unless the input ended first.
            length_ += (in_.eof() || taken == 0) ? taken : taken - 1;
            in_.clear(in_.rdstate() & std::ios::eofbit);
            return LineRead::line;
        }
        // The buffer filled before the line ended.
        length_ += taken;
        in_.clear();
        if (buffer_.size() == maxLineBytes + 1) {
            in_.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
            return LineRead::tooLong;
        }
        buffer_.resize(std::min(2 * buffer_.size(), maxLineBytes + 1));
    }
}

} // namespace harzel::cli
