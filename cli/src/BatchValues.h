// SPDX-License-Identifier: GPL-3.0-or-later
// The values inside a batch line as a case needs them: the text of an entry
// or of the estate, the distant residuary class and a key; and how a line
// that is not JSON, or a value of the wrong shape, is refused (InputError).
#pragma once

#include <optional>
#include <simdjson.h>
#include <string_view>

namespace harzel::cli::batch {

namespace ondemand = simdjson::ondemand;

[[noreturn]] void refuse(std::string_view message);

// The name between quotes, with the text before and after it.
[[noreturn]] void refuseName(std::string_view before, std::string_view name,
                             std::string_view after);

[[noreturn]] void refuseNotJson(simdjson::error_code error);

// Refuses the line as not JSON unless error is SUCCESS.
void check(simdjson::error_code error);

// Json is a value inside the line or the line's document itself.
template <typename Json> ondemand::json_type typeOf(Json& value);

// Reading a value of the wrong shape still reads it: text that is not JSON
// at all is reported as such, whatever it stands for; otherwise message.
template <typename Json>
[[noreturn]] void refuseShape(Json& value, ondemand::json_type type, std::string_view message);

// A string or a number where the case expects the text of an entry or of the
// estate, refused with shapeMessage otherwise. The text lives in the parser
// until the next line.
std::string_view entryText(ondemand::value& value, std::string_view shapeMessage);

// The distant residuary class: a whole number 1..20, or null for none.
std::optional<int> asabeClass(ondemand::value& value);

// A key as its unescaped text.
std::string_view keyOf(ondemand::field& field);

} // namespace harzel::cli::batch
