// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResiduaryCount.h"

#include "harzel/Conversion.h"
#include "harzel/Errors.h"

namespace harzel::cli {

bool countsPersons(std::string_view asabeCount) {
    try {
        return readEntry(asabeCount) >= 1;
    } catch (const ConversionError&) {
        return false;
    }
}

} // namespace harzel::cli
