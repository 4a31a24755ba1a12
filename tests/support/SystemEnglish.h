// SPDX-License-Identifier: GPL-3.0-or-later
// The system's own English, which no message of the program may carry: the C
// library's text for every errno value and the words Qt puts into a file's
// error. A message that quotes one of them was not translated.
#pragma once

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace harzel::test {

inline const std::vector<std::string>& systemEnglish() {
    static const std::vector<std::string> words = [] {
        std::vector<std::string> list = {
            // Qt's own, beside the C library's it passes on.
            "Unknown error",         "not a regular file",        "No file engine available",
            "Could not open",        "Operation not permitted",   "Is a directory",
            "Read-only file system", "No space left on device",   "File too large",
            "Permission denied",     "No such file or directory", "Bad file descriptor",
            "Broken pipe",           "Input/output error"};
        for (int error = 1; error < 134; ++error) {
            const std::string text = std::strerror(error);
            if (text.rfind("Unknown error", 0) != 0) {
                list.push_back(text);
            }
        }
        return list;
    }();
    return words;
}

// The first English text of the system the message holds; empty when none.
inline std::string systemEnglishIn(std::string_view message) {
    for (const std::string& words : systemEnglish()) {
        if (message.find(words) != std::string_view::npos) {
            return words;
        }
    }
    return {};
}

} // namespace harzel::test
