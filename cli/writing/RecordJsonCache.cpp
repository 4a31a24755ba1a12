// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordJsonCache.h"

#include <bit>
#include <limits>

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

void RecordJsonCache::makeSlots() {
    slots_.resize(slotCount);
    texts_.reserve(mostRecords * 256); // a record takes a few hundred bytes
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
