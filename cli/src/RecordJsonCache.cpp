// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordJsonCache.h"

#include <bit>
#include <limits>
#include <stdexcept>

namespace harzel::cli {

static_assert(std::has_single_bit(RecordJsonCache::mostRecords));

RecordJsonCache::RecordJsonCache() = default;

namespace {

// What a note's key has for a class name: no record's, which are the
// engine's count names.
constexpr char noteMark = 'n';

} // namespace

RecordJsonCache::Key RecordJsonCache::keyOf(const CaseNote& note) {
    return {&noteMark,
            note.caption.data(),
            static_cast<std::uint32_t>(note.kind),
            static_cast<std::uint32_t>(note.caption.size()),
            note.count,
            note.heirs,
            Reason::none,
            static_cast<std::uint64_t>(static_cast<std::uint32_t>(note.denominatorBefore)) << 32 |
                static_cast<std::uint32_t>(note.denominatorAfter)};
}

RecordJsonCache::Slot& RecordJsonCache::slotOf(const Key& key) {
    if (slots_.empty()) {
        // Made at the first record, so that a batch that explains nothing
        // takes none of this memory.
        slots_.resize(slotCount);
        texts_.reserve(mostRecords * 256); // a record takes a few hundred bytes
    }
    // The keys differ mostly in the count, the reason, the class and the
    // classes named: each is mixed in by a multiply, and the high bits taken.
    const std::uint64_t fields =
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.count)) << 32 | key.by) ^
        static_cast<std::uint64_t>(key.reason) << 56 ^ key.note;
    const std::uint64_t hash =
        (reinterpret_cast<std::uintptr_t>(key.heirName) * 0x9E3779B97F4A7C15) ^
        (reinterpret_cast<std::uintptr_t>(key.caption) * 0xC2B2AE3D27D4EB4F) ^
        (fields * 0x165667B19E3779F9);
    constexpr int slotBits = std::countr_zero(slotCount);
    std::size_t at = static_cast<std::size_t>(hash >> (64 - slotBits));
    // Never full: at most half the slots are taken, so an empty one ends
    // every search.
    while (slots_[at].key.heirName != nullptr && !(slots_[at].key == key)) {
        at = (at + 1) & (slotCount - 1);
    }
    return slots_[at];
}

void RecordJsonCache::keep(Slot& slot, const Key& key, std::string_view text) {
    if (key.heirName == nullptr ||
        texts_.size() + text.size() > std::numeric_limits<std::uint32_t>::max()) {
        return; // a record without a class name is not kept: its slot would read as empty
    }
    slot = {key, static_cast<std::uint32_t>(texts_.size()),
            static_cast<std::uint32_t>(text.size())};
    texts_.append(text);
    ++kept_;
}

} // namespace harzel::cli
