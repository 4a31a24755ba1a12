// SPDX-License-Identifier: GPL-3.0-or-later
// A list that keeps its first N elements in itself and moves to the heap only
// past them: a division of the 22 classes never takes memory from the heap,
// while one of the distant kindred may list as many relatives as were entered.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace harzel {

template <typename T, std::size_t N> class InlineVector {
public:
    std::span<const T> view() const {
        return spilled_.empty() ? std::span<const T>(inline_.data(), size_)
                                : std::span<const T>(spilled_);
    }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // Empty again, keeping the room taken, so that a vector refilled case
    // after case takes no memory.
    void clear() {
        spilled_.clear();
        size_ = 0;
    }

    void push_back(const T& value) {
        if (spilled_.empty()) {
            if (size_ < N) {
                inline_[size_++] = value;
                return;
            }
            spilled_.reserve(2 * N);
            spilled_.assign(inline_.begin(), inline_.end());
        }
        spilled_.push_back(value);
        ++size_;
    }

private:
    std::array<T, N> inline_{};
    std::vector<T> spilled_; // every element, once there are more than N
    std::size_t size_ = 0;
};

} // namespace harzel
