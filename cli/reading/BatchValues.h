// SPDX-License-Identifier: GPL-3.0-or-later
// The values inside a batch line as a case needs them: the text of an entry
// or of the estate, the distant residuary class and a key; and how a line
// that is not JSON, or a value of the wrong shape, is refused. A batch may
// refuse many lines, so a refusal is a value (LineRefusal), not an exception:
// each step that can refuse returns false, or an empty optional, with the
// message in the refusal.
#pragma once

#include <optional>
#include <simdjson.h>
#include <string>
#include <string_view>

namespace harzel::cli::batch {

namespace ondemand = simdjson::ondemand;

// Why a line is refused: the message without its closing period. It is kept
// from line to line, so that refusing a line needs no heap once it has grown.
class LineRefusal {
public:
    // Each sets the message and returns false, so that a step can end with
    // `return refusal.say(...)`.
    bool say(std::string_view message);
    // The name between quotes, with the text before and after it.
    bool sayName(std::string_view before, std::string_view name, std::string_view after);
    bool sayNotJson(simdjson::error_code error);

    // Whether error is SUCCESS; otherwise the line is refused as not JSON.
    bool check(simdjson::error_code error) {
        return error == simdjson::SUCCESS || sayNotJson(error);
    }

    std::string_view message() const { return message_; }

private:
    std::string message_;
};

// Json is a value inside the line or the line's document itself; nothing
// when the line is refused as not JSON.
template <typename Json>
std::optional<ondemand::json_type> typeOf(Json& value, LineRefusal& refusal);

// Reading a value of the wrong shape still reads it: text that is not JSON
// at all is reported as such, whatever it stands for; otherwise message.
// Returns false, as every refusal does.
template <typename Json>
bool refuseShape(Json& value, ondemand::json_type type, std::string_view message,
                 LineRefusal& refusal);

// A string or a number where the case expects the text of an entry or of the
// estate, refused with shapeMessage otherwise. The text lives in the parser
// until the next line.
std::optional<std::string_view> entryText(ondemand::value& value, std::string_view shapeMessage,
                                          LineRefusal& refusal);

// The distant residuary class into `asabe`: a whole number 1..20, or null
// for none.
bool readAsabeClass(ondemand::value& value, std::optional<int>& asabe, LineRefusal& refusal);

// A key as its unescaped text.
std::optional<std::string_view> keyOf(ondemand::field& field, LineRefusal& refusal);

} // namespace harzel::cli::batch
