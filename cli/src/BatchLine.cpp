#include "BatchLine.h"

#include "InputError.h"
#include "harzel/EchoedValue.h"

#include <array>
#include <charconv>
#include <optional>
#include <simdjson.h>
#include <string>

namespace harzel::cli {

namespace ondemand = simdjson::ondemand;

namespace {

// A byte order mark that an editor may put before the first line.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

constexpr std::string_view mustBeObject = "The line must be one JSON object";
constexpr std::string_view heirCountShape = "An heir count must be a string or a number";
constexpr std::string_view heirsShape = "\"heirs\" must be an object of heir counts";
constexpr std::string_view asabeShape = "\"asabe\" must be a whole number from 1 to 20, or null";
constexpr std::string_view asabeCountShape = "\"asabeCount\" must be a string or a number";
constexpr std::string_view estateShape = "\"estate\" must be a string or a number";
constexpr std::string_view consentShape = "\"heirsConsent\" must be true or false";
constexpr std::string_view deductionsAlone =
    "\"funeral\", \"debts\", \"bequest\" and \"heirsConsent\" need an \"estate\"";

// The keys of the amounts taken out of the estate, with the message for a
// value that is not an amount.
struct DeductionKey {
    std::string_view key;
    std::optional<std::string> EstateDeductions::*amount;
    std::string_view shapeMessage;
};

constexpr std::array<DeductionKey, 3> deductionKeys = {{
    {"funeral", &EstateDeductions::funeral, "\"funeral\" must be a string or a number"},
    {"debts", &EstateDeductions::debts, "\"debts\" must be a string or a number"},
    {"bequest", &EstateDeductions::bequest, "\"bequest\" must be a string or a number"},
}};

[[noreturn]] void refuse(std::string_view message) {
    throw InputError(std::string(message));
}

// The name between quotes, with the text before and after it.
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

// A number as written, once it is known to be a JSON number that a double
// can hold (a number too large for one is not taken).
template <typename Json> std::string_view numberText(Json& value) {
    const std::string_view text = tokenText(value);
    double ignored = 0;
    if (value.get_double().get(ignored) != simdjson::SUCCESS) {
        refuseNotJson(simdjson::NUMBER_ERROR); // even a lone minus sign
    }
    // Minus zero is the whole number zero, written as such.
    return text == "-0" ? std::string_view("0") : text;
}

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
    const char* const raw = field.key().raw(); // just after the opening quote
    for (const char* at = raw;; ++at) {
        const auto c = static_cast<unsigned char>(*at);
        if (c == '"') {
            return {raw, static_cast<std::size_t>(at - raw)};
        }
        if (c == '\\' || c < 0x20) {
            break;
        }
    }
    std::string_view key;
    check(field.unescaped_key().get(key));
    return key;
}

// The engine's count names in a small hash table: a batch looks several of
// them up on every line, and a walk through all 22 names cost as much as
// reading the rest of the line.
class HeirNames {
public:
    HeirNames() {
        for (std::size_t i = 0; i < heirClasses.size(); ++i) {
            std::size_t slot = hash(heirClasses[i].countName);
            while (slots_[slot].index >= 0) {
                slot = (slot + 1) % slotCount;
            }
            slots_[slot] = {heirClasses[i].countName, static_cast<int>(i)};
        }
    }

    // The index in heirClasses of the class with this name, or -1.
    int find(std::string_view name) const {
        for (std::size_t slot = hash(name);; slot = (slot + 1) % slotCount) {
            const Slot& candidate = slots_[slot];
            if (candidate.index < 0 || candidate.name == name) {
                return candidate.index;
            }
        }
    }

private:
    static constexpr std::size_t slotCount = 64; // well above 22: probes stay short

    static std::size_t hash(std::string_view name) {
        if (name.empty()) {
            return 0;
        }
        const auto at = [&](std::size_t i) { return static_cast<unsigned char>(name[i]); };
        return (name.size() * 7 + at(0) * 3 + at(name.size() / 2) + at(name.size() - 1) * 5) %
               slotCount;
    }

    struct Slot {
        std::string_view name;
        int index = -1;
    };
    std::array<Slot, slotCount> slots_{};
};

// Whether the object that opens the line is closed before the line ends, so
// that something follows it: the parser, which checks that the line ends with
// the object's brace before reading it, would call that an object ended early.
bool closedBeforeEnd(std::string_view line) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : line) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (--depth == 0) {
                return c == '}';
            }
        }
    }
    return false;
}

void readHeirs(ondemand::value& value, CaseInput& input) {
    static const HeirNames heirNames;
    const ondemand::json_type type = typeOf(value);
    if (type != ondemand::json_type::object) {
        refuseShape(value, type, heirsShape);
    }
    ondemand::object heirs;
    check(value.get_object().get(heirs));
    for (auto heir : heirs) {
        ondemand::field field;
        check(std::move(heir).get(field));
        const std::string_view name = keyOf(field);
        const int index = heirNames.find(name);
        if (index < 0) {
            refuseName("Unknown heir ", name, " in \"heirs\"");
        }
        input.entries[static_cast<std::size_t>(index)].assign(
            entryText(field.value(), heirCountShape));
    }
}

// Reads the member if it is one of the deductions; returns whether it was.
bool readDeduction(std::string_view key, ondemand::value& value, EstateDeductions& deductions) {
    if (key == "heirsConsent") {
        const ondemand::json_type type = typeOf(value);
        bool consent = false;
        if (type != ondemand::json_type::boolean || value.get_bool().get(consent)) {
            refuseShape(value, type, consentShape);
        }
        deductions.heirsConsent = consent;
        return true;
    }
    for (const DeductionKey& deduction : deductionKeys) {
        if (key == deduction.key) {
            deductions.*deduction.amount = entryText(value, deduction.shapeMessage);
            return true;
        }
    }
    return false;
}

void readCase(ondemand::object& line, CaseInput& input) {
    for (auto member : line) {
        ondemand::field field;
        check(std::move(member).get(field));
        const std::string_view key = keyOf(field);
        ondemand::value& value = field.value();
        if (key == "heirs") {
            readHeirs(value, input);
        } else if (key == "asabe") {
            input.asabe = asabeClass(value);
        } else if (key == "asabeCount") {
            input.asabeCount.assign(entryText(value, asabeCountShape));
        } else if (key == "estate") {
            const std::string_view text = entryText(value, estateShape);
            if (input.estate) {
                input.estate->assign(text);
            } else {
                input.estate.emplace(text);
            }
        } else if (!readDeduction(key, value, input.deductions)) {
            refuseName("Unknown key ", key,
                       "; a case has \"heirs\", \"asabe\", \"asabeCount\", \"estate\", "
                       "\"funeral\", \"debts\", \"bequest\" and \"heirsConsent\"");
        }
    }
    if (input.deductions.given() && !input.estate) {
        refuse(deductionsAlone);
    }
}

} // namespace

struct BatchLineReader::Parser {
    ondemand::parser parser;
    // The line with the zone after it that the parser may read past its end.
    std::string padded;
};

BatchLineReader::BatchLineReader() : parser_(std::make_unique<Parser>()) {}

BatchLineReader::~BatchLineReader() = default;

void BatchLineReader::read(std::string_view line, CaseInput& input) {
    input.clear();
    if (line.starts_with(byteOrderMark)) {
        line.remove_prefix(byteOrderMark.size());
    }
    std::string& padded = parser_->padded;
    padded.assign(line);
    padded.append(simdjson::SIMDJSON_PADDING, ' ');

    ondemand::document document;
    check(parser_->parser.iterate(padded.data(), line.size(), padded.size()).get(document));
    const ondemand::json_type type = typeOf(document);
    if (type != ondemand::json_type::object) {
        refuseShape(document, type, mustBeObject);
    }
    ondemand::object object;
    const simdjson::error_code error = document.get_object().get(object);
    if (error == simdjson::INCOMPLETE_ARRAY_OR_OBJECT && closedBeforeEnd(line)) {
        refuseNotJson(simdjson::TRAILING_CONTENT);
    }
    check(error);
    readCase(object, input);
    // Nothing but spaces may follow the object.
    if (document.current_location().error() != simdjson::OUT_OF_BOUNDS) {
        refuseNotJson(simdjson::TRAILING_CONTENT);
    }
}

} // namespace harzel::cli
