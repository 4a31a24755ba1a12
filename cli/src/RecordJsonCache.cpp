// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordJsonCache.h"

#include <bit>

namespace harzel::cli {

std::size_t RecordJsonCache::KeyHash::operator()(const Key& key) const {
    // Each field mixed in by a multiply and a rotation: the keys differ
    // mostly in the count, the reason and the class.
    constexpr std::uint64_t factor = 0x9E3779B97F4A7C15;
    std::uint64_t hash = 0;
    const auto mix = [&](std::uint64_t value) { hash = std::rotl((hash ^ value) * factor, 29); };
    mix(reinterpret_cast<std::uintptr_t>(key.heirName));
    mix(key.heirNameSize);
    mix(reinterpret_cast<std::uintptr_t>(key.caption));
    mix(key.captionSize);
    mix(static_cast<std::uint32_t>(key.count));
    mix(static_cast<std::uint64_t>(key.reason) << 32 | key.by);
    return static_cast<std::size_t>(hash);
}

} // namespace harzel::cli
