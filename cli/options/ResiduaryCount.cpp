// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResiduaryCount.h"

#include "harzel/Conversion.h"

namespace harzel::cli {

bool countsPersons(std::string_view asabeCount) {
    const std::optional<std::int32_t> count = entryValue(asabeCount);
    return count && *count >= 1;
}

} // namespace harzel::cli
