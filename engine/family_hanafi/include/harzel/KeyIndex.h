// SPDX-License-Identifier: GPL-3.0-or-later
// The persons of a family by their keys, each once: an open table of views
// of strings kept elsewhere (the tree's ids and places), so that a family of
// many persons is indexed without a node allocated for each of them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace harzel {

template <typename Value> class KeyIndex {
public:
    KeyIndex() = default;
    explicit KeyIndex(std::size_t keys) { reserve(keys); }

    // Room for this many keys without growing.
    void reserve(std::size_t keys) {
        std::size_t slots = 64;
        while (slots < keys * 2) {
            slots *= 2;
        }
        if (slots > slots_.size()) {
            rehash(slots);
        }
    }

    // The key's value and whether it was added now, with `value`; the
    // reference holds until the next key is added. The key's text must
    // outlive the index.
    std::pair<Value&, bool> tryEmplace(std::string_view key, Value value = Value()) {
        if ((used_ + 1) * 2 > slots_.size()) {
            rehash(std::max<std::size_t>(64, slots_.size() * 2));
        }
        Slot& slot = slotOf(slots_, key);
        const bool added = !slot.used;
        if (added) {
            slot.used = true;
            slot.key = key;
            slot.value = std::move(value);
            ++used_;
        }
        return {slot.value, added};
    }
    Value& operator[](std::string_view key) { return tryEmplace(key).first; }

    // The key's value, or null.
    const Value* find(std::string_view key) const {
        if (slots_.empty()) {
            return nullptr;
        }
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = std::hash<std::string_view>{}(key)&mask;; at = (at + 1) & mask) {
            if (!slots_[at].used) {
                return nullptr;
            }
            if (slots_[at].key == key) {
                return &slots_[at].value;
            }
        }
    }
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    std::size_t size() const { return used_; }

private:
    struct Slot {
        std::string_view key;
        bool used = false;
        Value value{};
    };

    static Slot& slotOf(std::vector<Slot>& slots, std::string_view key) {
        const std::size_t mask = slots.size() - 1;
        std::size_t at = std::hash<std::string_view>{}(key)&mask;
        while (slots[at].used && slots[at].key != key) {
            at = (at + 1) & mask;
        }
        return slots[at];
    }
    void rehash(std::size_t size) {
        std::vector<Slot> larger(size);
        for (Slot& slot : slots_) {
            if (slot.used) {
                slotOf(larger, slot.key) = std::move(slot);
            }
        }
        slots_ = std::move(larger);
    }

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
};

} // namespace harzel
