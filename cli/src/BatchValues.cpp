// SPDX-License-Identifier: GPL-3.0-or-later
#include "BatchValues.h"

#include "InputError.h"
#include "JsonText.h"
#include "harzel/EchoedValue.h"
#include "harzel/Unit3.h"

#include <charconv>
#include <string>

namespace harzel::cli::batch {
namespace {

constexpr std::string_view asabeShape = "\"asabe\" must be a whole number from 1 to 20, or null";

} // namespace

[[noreturn]] void refuse(std::string_view message) {
    throw InputError(std::string(message));
}

[[noreturn]] void refuseName(std::string_view before, std::string_view name,
                             std::string_view after) {
    std::string text(before);
    text += '"';
    text += echoedValue(name);
    text += '"';
    text += after;
    throw InputError(text);
}

[[noreturn]] void refuseNotJson(simdjson::error_code error) {
    // The parser's sentences end with a period; the message gets its own
    // where it is shown.
    std::string_view text = simdjson::error_message(error);
    while (!text.empty() && (text.back() == '.' || text.back() == ' ')) {
        text.remove_suffix(1);
    }
    throw InputError("The line is not valid JSON: " + std::string(text));
}

void check(simdjson::error_code error) {
    if (error != simdjson::SUCCESS) {
        refuseNotJson(error);
    }
}

namespace {

bool isJsonSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view rawToken(ondemand::value& value) {
    return value.raw_json_token();
}

std::string_view rawToken(ondemand::document& document) {
    std::string_view text;
    check(document.raw_json_token().get(text));
    return text;
}

// The text of a scalar as it stands in the line. The parser's token runs up
// to the next comma, brace or bracket, so the spaces before that are cut.
// Json is a value inside the line or the line's document itself.
template <typename Json> std::string_view tokenText(Json& value) {
    std::string_view text = rawToken(value);
    while (!text.empty() && isJsonSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether text is a number as JSON writes one: a minus sign or none, a whole
// part without leading zeros, then a fraction and an exponent or neither.
bool isJsonNumber(std::string_view text) {
    std::size_t at = 0;
    const auto digits = [&] {
        const std::size_t from = at;
        while (at < text.size() && isDigit(text[at])) {
            ++at;
        }
        return at - from;
    };
    if (at < text.size() && text[at] == '-') {
        ++at;
    }
    const std::size_t wholeStart = at;
    const std::size_t whole = digits();
    if (whole == 0 || (whole > 1 && text[wholeStart] == '0')) {
        return false;
    }
    if (at < text.size() && text[at] == '.') {
        ++at;
        if (digits() == 0) {
            return false;
        }
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            ++at;
        }
        if (digits() == 0) {
            return false;
        }
    }
    return at == text.size();
}

// A number as written, once it is known to be a JSON number. One too large
// for a double (1e309, four hundred digits) is JSON all the same: its field
// refuses it as it refuses any text too large for it.
template <typename Json> std::string_view numberText(Json& value) {
    const std::string_view text = tokenText(value);
    double ignored = 0;
    if (value.get_double().get(ignored) != simdjson::SUCCESS && !isJsonNumber(text)) {
        refuseNotJson(simdjson::NUMBER_ERROR); // even a lone minus sign
    }
    // As written: minus zero is read by its field as typed into the window,
    // so an estate of -0 is refused as negative, as on the command line.
    return text;
}

} // namespace

// Reading a value of the wrong shape still reads it: text that is not JSON
// at all is reported as such, whatever it stands for.
template <typename Json>
[[noreturn]] void refuseShape(Json& value, ondemand::json_type type, std::string_view message) {
    switch (type) {
    case ondemand::json_type::string: {
        std::string_view ignored;
        check(value.get_string().get(ignored));
        break;
    }
    case ondemand::json_type::number:
        numberText(value);
        break;
    case ondemand::json_type::boolean:
    case ondemand::json_type::null: {
        const std::string_view text = tokenText(value);
        if (text != "true" && text != "false" && text != "null") {
            check(text[0] == 't'   ? simdjson::T_ATOM_ERROR
                  : text[0] == 'f' ? simdjson::F_ATOM_ERROR
                                   : simdjson::N_ATOM_ERROR);
        }
        break;
    }
    case ondemand::json_type::object:
    case ondemand::json_type::array:
        break; // refused before anything inside is read
    }
    refuse(message);
}

template <typename Json> ondemand::json_type typeOf(Json& value) {
    ondemand::json_type type{};
    check(value.type().get(type));
    return type;
}

// A string or a number where the case expects the text of an entry or of the
// estate. The text lives in the parser until the next line.
std::string_view entryText(ondemand::value& value, std::string_view shapeMessage) {
    const ondemand::json_type type = typeOf(value);
    if (type == ondemand::json_type::string) {
        std::string_view text;
        check(value.get_string().get(text));
        return text;
    }
    if (type == ondemand::json_type::number) {
        return numberText(value);
    }
    refuseShape(value, type, shapeMessage);
}

// The distant residuary class: a whole number 1..20, or null for none.
std::optional<int> asabeClass(ondemand::value& value) {
    const ondemand::json_type type = typeOf(value);
    bool isNull = false;
    if (type == ondemand::json_type::null && value.is_null().get(isNull) == simdjson::SUCCESS &&
        isNull) {
        return std::nullopt;
    }
    if (type == ondemand::json_type::number) {
        const std::string_view text = numberText(value);
        // Only whole numbers written without a point or an exponent.
        int number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error == std::errc{} && end == text.data() + text.size() && number >= 1 &&
            number <= asabeClasses) {
            return number;
        }
    }
    refuseShape(value, type, asabeShape);
}

// A key as its unescaped text. Most keys are written without escapes: those
// are taken where they stand in the line, the others are unescaped.
std::string_view keyOf(ondemand::field& field) {
    // The key as it stands in the line, up to its closing quote, unless an
    // escape comes first. The line is padded, and the quote is there.
    const char* const raw = field.key().raw(); // just after the opening quote
    const std::size_t length = plainBefore(raw);
    if (raw[length] == '"') {
        return {raw, length};
    }
    std::string_view key;
    check(field.unescaped_key().get(key));
    return key;
}

template void refuseShape(ondemand::value&, ondemand::json_type, std::string_view);
template void refuseShape(ondemand::document&, ondemand::json_type, std::string_view);
template ondemand::json_type typeOf(ondemand::value&);
template ondemand::json_type typeOf(ondemand::document&);

} // namespace harzel::cli::batch
