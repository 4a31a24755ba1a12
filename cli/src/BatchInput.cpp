#include "BatchInput.h"

#include <istream>
#include <limits>

namespace harzel::cli {

BatchInput::BatchInput(std::istream& in) : in_(in), buffer_(maxLineBytes + 1) {}

LineRead BatchInput::next() {
    const auto room = static_cast<std::streamsize>(buffer_.size());
    in_.getline(buffer_.data(), room);
    const auto taken = static_cast<std::size_t>(in_.gcount());
    if (in_.bad() || (taken == 0 && in_.eof())) {
        return LineRead::end;
    }
    if (in_.fail()) {
        // The buffer filled before the line ended: the rest of the line is
        // skipped, line end included.
        in_.clear();
        in_.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        return LineRead::tooLong;
    }
    // The line end was taken too, unless the input ended first.
    length_ = in_.eof() ? taken : taken - 1;
    return LineRead::line;
}

} // namespace harzel::cli
