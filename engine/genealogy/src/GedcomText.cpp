// SPDX-License-Identifier: GPL-3.0-or-later
#include "GedcomText.h"

namespace harzel::genealogy {

// Changes short texts byte by byte, without regard to locale: upper and filled return new strings,
// while trimmed returns a view.
std::string upper(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return result;
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    // The view points into the caller's text, which must outlive it.
    return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

std::string filled(std::string_view text, std::string_view with, std::string_view mark) {
    std::string result(text);
    // A text without the mark comes back unchanged.
    if (const std::size_t at = result.find(mark); at != std::string::npos) {
        result.replace(at, mark.size(), with);
    }
    return result;
}

} // namespace harzel::genealogy
