// SPDX-License-Identifier: GPL-3.0-or-later
// What a batch keeps of the texts it has written, to copy those that come
// again instead of composing them anew: the explanation's records and the
// division's lines.
#pragma once

#include "LineTextCache.h"
#include "RecordJsonCache.h"

namespace harzel::cli {

struct KeptTexts {
    RecordJsonCache records;
    LineTextCache lines;
};

} // namespace harzel::cli
