// SPDX-License-Identifier: GPL-3.0-or-later
#include "BatchInput.h"

#include <algorithm>
#include <cstring>
#include <istream>

namespace harzel::cli {
namespace {

// Room for many lines of cases at once; a longer line grows it, up to the
// longest line read. Reading a line at a time through the stream cost about
// 350 instructions a line (callgrind), cutting it from a block here about 90.
constexpr std::size_t firstRoom = std::size_t{1} << 16;

} // namespace

BatchInput::BatchInput(std::istream& in) : in_(in), buffer_(firstRoom + 1 + lineReadReach) {}

bool BatchInput::waiting() const {
    return begin_ < end_ || in_.rdbuf()->in_avail() > 0;
}

bool BatchInput::fill() {
    // What is left of the last block goes to the front, to make room after it.
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    if (end_ == room()) {
        buffer_.resize(std::min(2 * room(), maxLineBytes + firstRoom) + 1 + lineReadReach);
    }
    std::streambuf& input = *in_.rdbuf();
    try {
        // Only what is at hand, so that a program that writes one case and
        // waits for its answer gets it.
        std::streamsize atHand = input.in_avail();
        if (atHand <= 0) {
            if (std::streambuf::traits_type::eq_int_type(input.sgetc(),
                                                         std::streambuf::traits_type::eof())) {
                return false;
            }
            atHand = std::max<std::streamsize>(input.in_avail(), 1);
        }
        const auto space = static_cast<std::streamsize>(room() - end_);
        const std::streamsize taken = input.sgetn(buffer_.data() + end_, std::min(atHand, space));
        end_ += static_cast<std::size_t>(taken);
        return taken > 0;
    } catch (...) { // the stream's own failure to read, as istream::getline takes it
        in_.setstate(std::ios::badbit);
        return false;
    }
}

LineRead BatchInput::next() {
    std::size_t searched = begin_; // no line end stands before this
    bool dropping = false;         // the line is too long, and is read to its end
    for (;;) {
        const char* const start = buffer_.data() + searched;
        const auto* const lineEnd =
            static_cast<const char*>(std::memchr(start, '\n', end_ - searched));
        if (lineEnd != nullptr) {
            const auto at = static_cast<std::size_t>(lineEnd - buffer_.data());
            const std::size_t length = at - begin_;
            line_ = std::string_view(buffer_.data() + begin_, length);
            begin_ = at + 1;
            return dropping || length > maxLineBytes ? LineRead::tooLong : LineRead::line;
        }
        if (end_ - begin_ > maxLineBytes) {
            dropping = true; // the line's start is no longer kept
            begin_ = end_;
        }
        searched = end_ - begin_; // where the search resumes once moved to the front
        if (!fill()) {
            if (in_.bad() || (begin_ == end_ && !dropping)) {
                return LineRead::end;
            }
            // The last line, without a line end: it is given one, in the
            // byte kept for it after the room.
            line_ = std::string_view(buffer_.data() + begin_, end_ - begin_);
            buffer_[end_] = '\n';
            begin_ = end_;
            return dropping ? LineRead::tooLong : LineRead::line;
        }
        searched += begin_;
    }
}

} // namespace harzel::cli
