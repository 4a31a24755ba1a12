// SPDX-License-Identifier: GPL-3.0-or-later
// Text written forward into room made beforehand. A writer that knows the
// most bytes it can write makes that room in its string once (writeWithRoom)
// and then only copies bytes, with no check of the string's size at each
// piece: the report and the JSON results of a batch are written so.
//
// In the builds that look for faults (Debug, the sanitizers and the fuzzers)
// CMake defines HARZEL_CHECK_TEXT_ROOM: a cursor then carries the end of its
// room and checks every write against it, so that a room counted short
// aborts the program, saying so, instead of writing past it. The Release
// build carries no end and checks nothing.
#pragma once

#include "harzel/DecimalText.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace harzel {

#if defined(HARZEL_CHECK_TEXT_ROOM)
inline constexpr bool textRoomChecked = true;

// Says on standard error that a write needs `wanted` bytes where the room has
// `left`, and aborts.
[[noreturn]] void abortTextRoomOverrun(std::size_t wanted, std::size_t left);
#else
inline constexpr bool textRoomChecked = false;
#endif

// The most bytes a whole number takes: a minus sign and nineteen digits.
inline constexpr std::size_t decimalRoom = 20;

// The most bytes an amount in hundredths takes: a minus sign, seventeen
// digits, the point and two decimals.
inline constexpr std::size_t hundredthsRoom = 21;

// Writers of numbers at `at`, returning where they end: the cursor's own, as
// functions of a pointer, so that a cursor held by a writer stays in a
// register when it calls them.
char* writeLargeDecimal(char* at, std::int64_t value);
char* writeHundredths(char* at, std::int64_t value);

// Copies `size` bytes as memcpy does. A text of up to 32 bytes, such as a
// label, is copied inline as its first and its last bytes, which overlap,
// with no call; a size known where it is inlined leaves one of the ways.
inline void copyText(char* to, const char* from, std::size_t size) {
    const auto copyEnds = [&](auto word) {
        constexpr std::size_t width = sizeof word;
        decltype(word) last;
        std::memcpy(&word, from, width);
        std::memcpy(&last, from + size - width, width);
        std::memcpy(to, &word, width);
        std::memcpy(to + size - width, &last, width);
    };
    struct Sixteen {
        char bytes[16];
    };
    if (size > 32) {
        std::memcpy(to, from, size);
    } else if (size >= 16) {
        copyEnds(Sixteen{});
    } else if (size >= 8) {
        copyEnds(std::uint64_t{});
    } else if (size >= 4) {
        copyEnds(std::uint32_t{});
    } else if (size > 0) {
        to[0] = from[0];
        to[size / 2] = from[size / 2];
        to[size - 1] = from[size - 1];
    }
}

// A writer takes a cursor and returns it moved past what it wrote, rather
// than moving one it was handed by reference: every byte written through a
// char pointer might otherwise be the cursor's own, which the compiler would
// then read back from memory after each.
class TextCursor {
public:
    // At `at`, with `room` bytes to write into.
    TextCursor(char* at, [[maybe_unused]] std::size_t room) : at_(at) {
#if defined(HARZEL_CHECK_TEXT_ROOM)
        end_ = at + room;
#endif
    }

    // Where the next byte goes.
    char* at() const {
        return at_;
    }

    // Where the next byte goes, for a writer that writes at most `most`
    // bytes there without the cursor, then counts them with advance().
    char* room([[maybe_unused]] std::size_t most) const {
        check(most);
        return at_;
    }

    // Counts `count` bytes written at at() without the cursor.
    void advance(std::size_t count) {
        check(count);
        at_ += count;
    }

    void put(char c) {
        check(1);
        *at_++ = c;
    }

    void put(std::string_view text) {
        check(text.size());
        copyText(at_, text.data(), text.size());
        at_ += text.size();
    }

    // A whole number in decimal digits: at most decimalRoom bytes. Most
    // counts and shares are below 100: their digits are the pair table's,
    // the second of a pair alone for one digit (two bytes are copied all the
    // same, into the room). The room is checked for the most a number takes,
    // so that a room counted short fails whatever the number.
    void putDecimal(std::int64_t value) {
        check(decimalRoom);
        const auto small = static_cast<std::uint64_t>(value);
        if (small < 100) {
            const std::size_t oneDigit = small < 10 ? 1 : 0;
            std::memcpy(at_, decimal::digitPairs + small * 2 + oneDigit, 2);
            at_ += 2 - oneDigit;
        } else {
            at_ = writeLargeDecimal(at_, value);
        }
    }

    // value / 100 with a point and exactly two decimals, "1250.50", a minus
    // sign when negative: at most hundredthsRoom bytes. Every percentage and
    // many a remainder is below 100.00: its whole part is one pair of the
    // table (or the second of a pair, two bytes copied all the same), written
    // here with no call. The room is checked for the most it takes.
    void putHundredths(std::int64_t value) {
        check(hundredthsRoom);
        const auto small = static_cast<std::uint64_t>(value);
        if (small < 10000) {
            const std::uint64_t whole = small / 100;
            const std::size_t oneDigit = whole < 10 ? 1 : 0;
            std::memcpy(at_, decimal::digitPairs + whole * 2 + oneDigit, 2);
            at_ += 2 - oneDigit;
            *at_++ = '.';
            std::memcpy(at_, decimal::digitPairs + (small - whole * 100) * 2, 2);
            at_ += 2;
        } else {
            at_ = writeHundredths(at_, value);
        }
    }

private:
    // Aborts unless `size` bytes are left in the room; nothing in Release.
    void check([[maybe_unused]] std::size_t size) const {
#if defined(HARZEL_CHECK_TEXT_ROOM)
        const auto left = static_cast<std::size_t>(end_ - at_);
        if (size > left) {
            abortTextRoomOverrun(size, left);
        }
#endif
    }

    char* at_;
#if defined(HARZEL_CHECK_TEXT_ROOM)
    char* end_;
#endif
};

// Makes room for at most `most` bytes at the end of out, lets write fill
// them through a cursor (write takes a cursor and returns it moved past what
// it wrote), and keeps what it wrote.
template <typename Write> void writeWithRoom(std::string& out, std::size_t most, Write&& write) {
    const std::size_t from = out.size();
    out.resize(from + most);
    const TextCursor end = write(TextCursor(out.data() + from, most));
    out.resize(static_cast<std::size_t>(end.at() - out.data()));
}

} // namespace harzel
