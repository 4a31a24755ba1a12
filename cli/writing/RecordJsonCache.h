// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON of explanation records and notes that a batch has written, kept
// by record.
// A batch meets the same class with the same count and the same reason again
// and again; its record, sentence and all, is then composed and escaped once
// and copied after that. The cache holds a bounded number of records, so a
// batch of households that never repeat composes each record as it would
// without one.
#pragma once

#include "harzel/Explanation.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace harzel::cli {

class RecordJsonCache {
public:
    RecordJsonCache();

    // Appends the JSON of `record`: the text kept for it, or what `compose`
    // appends, which is kept while there is room. The record's texts are the
    // engine's tables (the count names and the captions), which stay where
    // they are while the program runs: a record is known by where its texts
    // stand, not by reading them.
    template <typename Compose>
    void append(std::string& out, const ExplanationRecord& record, Compose&& compose) {
        appendKept(out, keyOf(record), compose);
    }

    // The same for a note of the case, known by all its fields (its caption
    // is the engine's too).
    template <typename Compose>
    void append(std::string& out, const CaseNote& note, Compose&& compose) {
        appendKept(out, keyOf(note), compose);
    }

    // The records and notes kept at most; each takes a few hundred bytes.
    static constexpr std::size_t mostRecords = 4096;

private:
    struct Key {
        const char* heirName = nullptr; // none in an empty slot
        const char* caption = nullptr;
        std::uint32_t heirNameSize = 0;
        std::uint32_t captionSize = 0;
        std::int32_t count = 0;
        HeirSet by = 0;
        Reason reason = Reason::none;
        std::uint64_t note = 0; // a note's denominators before and after 'awl
        bool operator==(const Key&) const = default;
    };

    // A kept record: its key and where its text lies in texts_.
    struct Slot {
        Key key;
        std::uint32_t from = 0;
        std::uint32_t size = 0;
    };

    template <typename Compose>
    void appendKept(std::string& out, const Key& key, Compose& compose) {
        Slot& slot = slotOf(key);
        if (slot.key.heirName != nullptr) {
            out.append(texts_.data() + slot.from, slot.size);
            return;
        }
        const std::size_t from = out.size();
        compose(out);
        if (kept_ < mostRecords) {
            keep(slot, key, std::string_view(out).substr(from));
        }
    }

    static Key keyOf(const CaseNote& note);

    static Key keyOf(const ExplanationRecord& record) {
        return {record.heirName.data(),
                record.caption.data(),
                static_cast<std::uint32_t>(record.heirName.size()),
                static_cast<std::uint32_t>(record.caption.size()),
                record.count,
                record.by,
                record.reason};
    }

    // The slot that holds the key, or the empty one where it would go.
    Slot& slotOf(const Key& key) {
        if (slots_.empty()) {
            // Made at the first record, so that a batch that explains
            // nothing takes none of this memory.
            makeSlots();
        }
        // The keys differ mostly in the count, the reason, the class and the
        // classes named: each is mixed in by a multiply, and the high bits
        // taken.
        const std::uint64_t fields =
            (static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.count)) << 32 | key.by) ^
            static_cast<std::uint64_t>(key.reason) << 56 ^ key.note;
        const std::uint64_t hash =
            (reinterpret_cast<std::uintptr_t>(key.heirName) * 0x9E3779B97F4A7C15) ^
            (reinterpret_cast<std::uintptr_t>(key.caption) * 0xC2B2AE3D27D4EB4F) ^
            (fields * 0x165667B19E3779F9);
        std::size_t at = static_cast<std::size_t>(hash >> (64 - slotBits));
        // Never full: at most half the slots are taken, so an empty one ends
        // every search.
        while (slots_[at].key.heirName != nullptr && !(slots_[at].key == key)) {
            at = (at + 1) & (slotCount - 1);
        }
        return slots_[at];
    }

    void makeSlots();

    void keep(Slot& slot, const Key& key, std::string_view text);

    // Twice the most records, so that a search passes few slots.
    static constexpr std::size_t slotCount = 2 * mostRecords;
    static constexpr int slotBits = std::countr_zero(slotCount);

    std::vector<Slot> slots_;
    std::string texts_; // the kept records' JSON, one after another
    std::size_t kept_ = 0;
};

} // namespace harzel::cli
