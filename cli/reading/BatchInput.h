// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of a batch, read from the input in blocks of as much as is
// waiting there, and cut at their line ends. A line may be at most
// maxLineBytes long: a longer one is read to its end and dropped, so that a
// batch never holds much more than that of one line.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string_view>
#include <vector>

namespace harzel::cli {

// 1 MiB: far above any case, which takes a few hundred bytes.
inline constexpr std::size_t maxLineBytes = std::size_t{1} << 20;

inline constexpr std::string_view lineTooLong = "Satır 1 MiB\'tan (1048576 bayt) uzun";

enum class LineRead { line, tooLong, end };

// How many bytes after a line's end ('\n') may be read where the line stands:
// enough for the plain reading of a line (BatchFlatLine.h), which then needs
// no copy of it.
inline constexpr std::size_t lineReadReach = 32;

class BatchInput {
public:
    explicit BatchInput(std::istream& in);

    // Reads the next line, without its line end. After tooLong the input
    // stands at the start of the line after the long one. A failure to read
    // sets the stream's badbit and ends the lines.
    LineRead next();

    // The line that next() read last. Where it stands, it is followed by a
    // line end ('\n', also after the last line) and lineReadReach bytes more
    // that may be read, whatever they hold.
    std::string_view line() const { return line_; }

    // Whether more input is at hand without waiting for it: read already, or
    // waiting in the stream.
    bool waiting() const;

private:
    // Reads what the stream has at hand, or waits for something when it has
    // nothing; false at the input's end or on a failure.
    bool fill();

    // The bytes of the buffer that the input fills; after them stand the
    // last line's end and the bytes that may be read past it.
    std::size_t room() const { return buffer_.size() - 1 - lineReadReach; }

    std::istream& in_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0; // what is read and not yet cut into lines
    std::size_t end_ = 0;
    std::string_view line_;
};

} // namespace harzel::cli
