// SPDX-License-Identifier: GPL-3.0-or-later
#include "BatchValues.h"

#include "JsonText.h"
#include "harzel/EchoedValue.h"
#include "harzel/Unit3.h"

#include <charconv>
#include <string>

namespace harzel::cli::batch {
namespace {

constexpr std::string_view asabeShape =
    "\"asabe\" 1 ile 20 arasında bir tam sayı ya da null olmalı";

} // namespace

bool LineRefusal::say(std::string_view message) {
    message_.assign(message);
    return false;
}

bool LineRefusal::sayName(std::string_view before, std::string_view name, std::string_view after) {
    message_.assign(before);
    message_ += '"';
    appendEchoedValue(message_, name);
    message_ += '"';
    message_ += after;
    return false;
}

namespace {

// The parser's English sentences, in the words the program's users read.
std::string_view notJsonReason(simdjson::error_code error) {
    switch (error) {
    case simdjson::TAPE_ERROR:
        return "yapısı bozuk: bir virgül, iki nokta ya da ayraç eksik ya da fazla";
    case simdjson::DEPTH_ERROR:
        return "iç içe değerler çok derin";
    case simdjson::STRING_ERROR:
        return "bir metnin içi bozuk: geçersiz bir kaçış ya da eşi olmayan bir vekil kod";
    case simdjson::T_ATOM_ERROR:
        return "'t' ile başlayan değer true değil";
    case simdjson::F_ATOM_ERROR:
        return "'f' ile başlayan değer false değil";
    case simdjson::N_ATOM_ERROR:
        return "'n' ile başlayan değer null değil";
    case simdjson::NUMBER_ERROR:
        return "geçersiz bir sayı";
    case simdjson::UTF8_ERROR:
        return "UTF-8 olmayan bir bayt var";
    case simdjson::UNCLOSED_STRING:
        return "bir metnin tırnağı kapanmamış";
    case simdjson::UNESCAPED_CHARS:
        return "tırnak içinde kaçışsız bir denetim karakteri var";
    case simdjson::EMPTY:
        return "satır boş";
    case simdjson::TRAILING_CONTENT:
        return "JSON değerinden sonra fazladan metin var";
    case simdjson::INCOMPLETE_ARRAY_OR_OBJECT:
        return "bir dizi ya da nesne yarıda bitiyor";
    default:
        return "beklenmeyen bir karakter";
    }
}

} // namespace

bool LineRefusal::sayNotJson(simdjson::error_code error) {
    message_.assign("Satır geçerli bir JSON değil: ");
    message_ += notJsonReason(error);
    return false;
}

namespace {

bool isJsonSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::optional<std::string_view> rawToken(ondemand::value& value, LineRefusal&) {
    return value.raw_json_token();
}

std::optional<std::string_view> rawToken(ondemand::document& document, LineRefusal& refusal) {
    std::string_view text;
    if (!refusal.check(document.raw_json_token().get(text))) {
        return std::nullopt;
    }
    return text;
}

// The text of a scalar as it stands in the line. The parser's token runs up
// to the next comma, brace or bracket, so the spaces before that are cut.
// Json is a value inside the line or the line's document itself.
template <typename Json>
std::optional<std::string_view> tokenText(Json& value, LineRefusal& refusal) {
    std::optional<std::string_view> text = rawToken(value, refusal);
    while (text && !text->empty() && isJsonSpace(text->back())) {
        text->remove_suffix(1);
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
template <typename Json>
std::optional<std::string_view> numberText(Json& value, LineRefusal& refusal) {
    const std::optional<std::string_view> text = tokenText(value, refusal);
    if (!text) {
        return std::nullopt;
    }
    // A number as JSON writes one needs no reading as a double, which is the
    // parser's word only on the others.
    double ignored = 0;
    if (!isJsonNumber(*text) && value.get_double().get(ignored) != simdjson::SUCCESS) {
        refusal.sayNotJson(simdjson::NUMBER_ERROR); // even a lone minus sign
        return std::nullopt;
    }
    // As written: minus zero is read by its field as typed into the window,
    // so an estate of -0 is refused as negative, as on the command line.
    return text;
}

} // namespace

// Reading a value of the wrong shape still reads it: text that is not JSON
// at all is reported as such, whatever it stands for.
template <typename Json>
bool refuseShape(Json& value, ondemand::json_type type, std::string_view message,
                 LineRefusal& refusal) {
    switch (type) {
    case ondemand::json_type::string: {
        std::string_view ignored;
        if (!refusal.check(value.get_string().get(ignored))) {
            return false;
        }
        break;
    }
    case ondemand::json_type::number:
        if (!numberText(value, refusal)) {
            return false;
        }
        break;
    case ondemand::json_type::boolean:
    case ondemand::json_type::null: {
        const std::optional<std::string_view> text = tokenText(value, refusal);
        if (!text) {
            return false;
        }
        if (*text != "true" && *text != "false" && *text != "null") {
            return refusal.sayNotJson((*text)[0] == 't'   ? simdjson::T_ATOM_ERROR
                                      : (*text)[0] == 'f' ? simdjson::F_ATOM_ERROR
                                                          : simdjson::N_ATOM_ERROR);
        }
        break;
    }
    case ondemand::json_type::object:
    case ondemand::json_type::array:
        break; // refused before anything inside is read
    }
    return refusal.say(message);
}

template <typename Json>
std::optional<ondemand::json_type> typeOf(Json& value, LineRefusal& refusal) {
    ondemand::json_type type{};
    if (!refusal.check(value.type().get(type))) {
        return std::nullopt;
    }
    return type;
}

// A string or a number where the case expects the text of an entry or of the
// estate. The text lives in the parser until the next line.
std::optional<std::string_view> entryText(ondemand::value& value, std::string_view shapeMessage,
                                          LineRefusal& refusal) {
    const std::optional<ondemand::json_type> type = typeOf(value, refusal);
    if (!type) {
        return std::nullopt;
    }
    if (*type == ondemand::json_type::string) {
        std::string_view text;
        if (!refusal.check(value.get_string().get(text))) {
            return std::nullopt;
        }
        return text;
    }
    if (*type == ondemand::json_type::number) {
        return numberText(value, refusal);
    }
    refuseShape(value, *type, shapeMessage, refusal);
    return std::nullopt;
}

// The distant residuary class: a whole number 1..20, or null for none.
bool readAsabeClass(ondemand::value& value, std::optional<int>& asabe, LineRefusal& refusal) {
    const std::optional<ondemand::json_type> type = typeOf(value, refusal);
    if (!type) {
        return false;
    }
    bool isNull = false;
    if (*type == ondemand::json_type::null && value.is_null().get(isNull) == simdjson::SUCCESS &&
        isNull) {
        asabe.reset();
        return true;
    }
    if (*type == ondemand::json_type::number) {
        const std::optional<std::string_view> text = numberText(value, refusal);
        if (!text) {
            return false;
        }
        // Only whole numbers written without a point or an exponent.
        int number = 0;
        const char* const end = text->data() + text->size();
        const auto [stop, error] = std::from_chars(text->data(), end, number);
        if (error == std::errc{} && stop == end && number >= 1 && number <= asabeClasses) {
            asabe = number;
            return true;
        }
    }
    return refuseShape(value, *type, asabeShape, refusal);
}

// A key as its unescaped text. Most keys are written without escapes: those
// are taken where they stand in the line, the others are unescaped.
std::optional<std::string_view> keyOf(ondemand::field& field, LineRefusal& refusal) {
    // The key as it stands in the line, up to its closing quote, unless an
    // escape comes first. The line is padded, and the quote is there.
    const char* const raw = field.key().raw(); // just after the opening quote
    const std::size_t length = plainBefore(raw);
    if (raw[length] == '"') {
        return std::string_view(raw, length);
    }
    std::string_view key;
    if (!refusal.check(field.unescaped_key().get(key))) {
        return std::nullopt;
    }
    return key;
}

template bool refuseShape(ondemand::value&, ondemand::json_type, std::string_view, LineRefusal&);
template bool refuseShape(ondemand::document&, ondemand::json_type, std::string_view, LineRefusal&);
template std::optional<ondemand::json_type> typeOf(ondemand::value&, LineRefusal&);
template std::optional<ondemand::json_type> typeOf(ondemand::document&, LineRefusal&);

} // namespace harzel::cli::batch
