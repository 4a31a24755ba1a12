// SPDX-License-Identifier: GPL-3.0-or-later
// A text the user typed (a name, an id), shown in the text output: a control
// character, an escape sequence of the terminal or a mark that turns the
// direction of the line is written as \uXXXX, as the JSON output writes it,
// so that a name can neither colour, move nor hide the lines around it;
// bytes that are not UTF-8 are shown as U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace harzel::cli {

void appendShownText(std::string& out, std::string_view text);

std::string shownText(std::string_view text);

} // namespace harzel::cli
