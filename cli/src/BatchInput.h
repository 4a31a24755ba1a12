// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of a batch, read one after the other into one buffer. A line may
// be at most maxLineBytes long: a longer one is read to its end and dropped,
// so that a batch never holds more than that of one line.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string_view>
#include <vector>

namespace harzel::cli {

// 1 MiB: far above any case, which takes a few hundred bytes.
inline constexpr std::size_t maxLineBytes = std::size_t{1} << 20;

inline constexpr std::string_view lineTooLong = "The line is longer than 1 MiB (1048576 bytes)";

enum class LineRead { line, tooLong, end };

class BatchInput {
public:
    explicit BatchInput(std::istream& in);

    // Reads the next line, without its line end. After tooLong the input
    // stands at the start of the line after the long one.
    LineRead next();

    // The line that next() read last.
    std::string_view line() const { return {buffer_.data(), length_}; }

private:
    std::istream& in_;
    std::vector<char> buffer_; // the line and the NUL that getline writes after it
    std::size_t length_ = 0;
};

} // namespace harzel::cli
