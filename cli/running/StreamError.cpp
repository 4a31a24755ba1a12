// SPDX-License-Identifier: GPL-3.0-or-later
#include "StreamError.h"

#include <cstring>

namespace harzel::cli {

void failStream(std::string_view what, int error) {
    std::string message(what);
    if (error != 0) {
        message += ": ";
        message += std::strerror(error);
    }
    throw StreamError(message);
}

} // namespace harzel::cli
