#include "BatchLine.h"

#include "BatchDeductions.h"
#include "BatchValues.h"
#include "harzel/HeirClasses.h"

#include <string>

namespace harzel::cli {
namespace {

namespace ondemand = simdjson::ondemand;
using batch::asabeClass;
using batch::check;
using batch::entryText;
using batch::keyOf;
using batch::refuseName;
using batch::refuseNotJson;
using batch::refuseShape;
using batch::typeOf;

// A byte order mark that an editor may put before the first line.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

constexpr std::string_view mustBeObject = "The line must be one JSON object";
constexpr std::string_view heirCountShape = "An heir count must be a string or a number";
constexpr std::string_view heirsShape = "\"heirs\" must be an object of heir counts";
constexpr std::string_view asabeCountShape = "\"asabeCount\" must be a string or a number";
constexpr std::string_view estateShape = "\"estate\" must be a string or a number";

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
        const int index = heirClassIndex(name);
        if (index < 0) {
            refuseName("Unknown heir ", name, " in \"heirs\"");
        }
        input.entries[static_cast<std::size_t>(index)].assign(
            entryText(field.value(), heirCountShape));
    }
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
        } else if (!batch::readDeduction(key, value, input.deductions)) {
            refuseName("Unknown key ", key,
                       "; a case has \"heirs\", \"asabe\", \"asabeCount\", \"estate\", "
                       "\"funeral\", \"debts\", \"bequest\" and \"heirsConsent\"");
        }
    }
    batch::requireEstateForDeductions(input.estate.has_value(), input.deductions);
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
