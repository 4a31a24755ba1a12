// SPDX-License-Identifier: GPL-3.0-or-later
#include "StreamError.h"

#include "harzel/InputFile.h"

namespace harzel::cli {

void failStream(std::string_view what, int error) {
    std::string message(what);
    if (error != 0) {
        message += ": ";
        message += systemErrorText(error);
    }
    throw StreamError(message);
}

} // namespace harzel::cli
