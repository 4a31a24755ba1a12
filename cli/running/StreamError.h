// SPDX-License-Identifier: GPL-3.0-or-later
// Standard input or output that fails: the run stops at once and says why,
// for a result that was never written is no result.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace harzel::cli {

class StreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws a StreamError saying what could not be done (e.g. "sonuçlar
// yazılamadı") and why, in Turkish: `error` is errno as the failed call left
// it.
[[noreturn]] void failStream(std::string_view what, int error);

} // namespace harzel::cli
