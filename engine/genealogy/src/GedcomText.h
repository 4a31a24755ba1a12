// SPDX-License-Identifier: GPL-3.0-or-later
// Small text helpers of the genealogy room: GEDCOM's ASCII keywords compared
// without case, values without the spaces around them, messages filled in.
#pragma once

#include <string>
#include <string_view>

namespace harzel::genealogy {

// ASCII letters upper-cased, every other byte (UTF-8 included) kept.
std::string upper(std::string_view text);

// Without the spaces and tabs at either end.
std::string_view trimmed(std::string_view text);

// The text with its first `mark` replaced by `with`.
std::string filled(std::string_view text, std::string_view with, std::string_view mark = "%s");

} // namespace harzel::genealogy
