// SPDX-License-Identifier: GPL-3.0-or-later
#include "BatchLine.h"

#include "BatchDeductions.h"
#include "BatchValues.h"
#include "ResiduaryCount.h"
#include "harzel/HeirClasses.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>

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
constexpr std::string_view kinShape =
    "\"kin\" must be an array of objects with \"path\" and \"count\"";
constexpr std::string_view kinPathShape = "A relative's \"path\" must be a string";
constexpr std::string_view kinCountShape = "A relative's \"count\" must be a string or a number";
constexpr std::string_view methodShape = "\"method\" must be \"muhammad\" or \"abuYusuf\"";
constexpr std::string_view explainShape = "\"explain\" must be true or false";

// Whether the object that opens the line is closed before the line ends, so
// that something follows it: the parser, which checks that the line ends with
// the object's brace before reading it, would call that an object ended early.
bool closedBeforeEnd(std::string_view line) {
    // Braces and brackets share one depth. In {"heirs":{}} x it goes 1, 2, 1, 0, and the brace
    // that brings it to 0 gives true. Nothing here tests that more text follows: readParsed asks
    // only after the parser has called the object incomplete.
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : line) {
        // Brackets within a string do not count, and a quote after a backslash does not end the
        // string: without this, {"a":"}"  would seem closed at the brace inside the text.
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
    // The depth never came back to 0, so the object really is incomplete and the parser's own
    // error stands.
    return false;
}

void readHeirs(ondemand::value& value, CaseInput& input) {
    const ondemand::json_type type = typeOf(value);
    if (type != ondemand::json_type::object) {
        refuseShape(value, type, heirsShape);
    }
    ondemand::object heirs;
    check(value.get_object().get(heirs));
    std::uint32_t named = 0; // bit i: heirClasses[i] has been read
    for (auto heir : heirs) {
        ondemand::field field;
        check(std::move(heir).get(field));
        const std::string_view name = keyOf(field);
        const int index = heirClassIndex(name);
        if (index < 0) {
            refuseName("Unknown heir ", name, " in \"heirs\"");
        }
        // A second count would overwrite the first unseen: neither is taken.
        const std::uint32_t bit = std::uint32_t{1} << index;
        if ((named & bit) != 0) {
            refuseName("Heir ", name, " is given twice in \"heirs\"");
        }
        named |= bit;
        input.entries[static_cast<std::size_t>(index)].assign(
            entryText(field.value(), heirCountShape));
    }
}

// One relative: {"path": "daughter.son", "count": 1}; a count left out is 1.
KinEntry kinEntryOf(ondemand::value& value) {
    const ondemand::json_type type = typeOf(value);
    if (type != ondemand::json_type::object) {
        refuseShape(value, type, kinShape);
    }
    ondemand::object object;
    check(value.get_object().get(object));
    KinEntry entry;
    bool pathGiven = false;
    bool countGiven = false;
    for (auto member : object) {
        ondemand::field field;
        check(std::move(member).get(field));
        const std::string_view key = keyOf(field);
        ondemand::value& part = field.value();
        // A second value would overwrite the first unseen: neither is taken.
        bool& given = key == "path" ? pathGiven : countGiven;
        if ((key == "path" || key == "count") && std::exchange(given, true)) {
            refuseName("Key ", key, " is given twice in a relative");
        }
        if (key == "path") {
            const ondemand::json_type partType = typeOf(part);
            if (partType != ondemand::json_type::string) {
                refuseShape(part, partType, kinPathShape);
            }
            std::string_view text;
            check(part.get_string().get(text));
            entry.path.assign(text);
        } else if (key == "count") {
            entry.count.assign(entryText(part, kinCountShape));
        } else {
            refuseName("Unknown key ", key,
                       " in a relative; a relative has \"path\" and \"count\"");
        }
    }
    return entry;
}

void readKin(ondemand::value& value, KinInput& kin) {
    const ondemand::json_type type = typeOf(value);
    if (type != ondemand::json_type::array) {
        refuseShape(value, type, kinShape);
    }
    ondemand::array relatives;
    check(value.get_array().get(relatives));
    kin.entries.clear();
    for (auto element : relatives) {
        ondemand::value relative;
        check(std::move(element).get(relative));
        kin.entries.push_back(kinEntryOf(relative));
    }
}

KinMethod kinMethodOf(ondemand::value& value) {
    const ondemand::json_type type = typeOf(value);
    if (type == ondemand::json_type::string) {
        std::string_view text;
        check(value.get_string().get(text));
        for (const KinMethod method : {KinMethod::muhammad, KinMethod::abuYusuf}) {
            if (text == kinMethodKey(method)) {
                return method;
            }
        }
    }
    refuseShape(value, type, methodShape);
}
// "explain": true asks for this line's explanation.
bool explainAsked(ondemand::value& value) {
    const ondemand::json_type type = typeOf(value);
    bool asked = false;
    if (type != ondemand::json_type::boolean || value.get_bool().get(asked)) {
        refuseShape(value, type, explainShape);
    }
    return asked;
}

// The keys of a case, in the order of the message that lists them, then
// "explain", which asks for more output rather than describing the case.
constexpr std::array<std::string_view, 11> caseKeys = {
    "heirs",   "asabe",        "asabeCount", "estate", "funeral", "debts",
    "bequest", "heirsConsent", "kin",        "method", "explain"};

void readCase(ondemand::object& line, CaseInput& input) {
    std::array<bool, caseKeys.size()> given{};
    for (auto member : line) {
        ondemand::field field;
        check(std::move(member).get(field));
        const std::string_view key = keyOf(field);
        ondemand::value& value = field.value();
        const auto known = std::find(caseKeys.begin(), caseKeys.end(), key);
        if (known != caseKeys.end()) {
            bool& seen = given[static_cast<std::size_t>(known - caseKeys.begin())];
            if (seen) {
                refuseName("Key ", key, " is given twice");
            }
            seen = true;
        }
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
        } else if (key == "kin") {
            readKin(value, input.kin);
        } else if (key == "method") {
            input.kin.method = kinMethodOf(value);
        } else if (key == "explain") {
            input.explain = explainAsked(value);
        } else if (!batch::readDeduction(key, value, input.deductions)) {
            refuseName(
                "Unknown key ", key,
                "; a case has \"heirs\", \"asabe\", \"asabeCount\", \"estate\", "
                "\"funeral\", \"debts\", \"bequest\", \"heirsConsent\", \"kin\" and \"method\"");
        }
    }
    constexpr std::size_t asabeCountKey = 2;
    static_assert(caseKeys[asabeCountKey] == "asabeCount");
    if (given[asabeCountKey] && !input.asabe && countsPersons(input.asabeCount)) {
        batch::refuse("\"asabeCount\" needs \"asabe\", the distant class of those persons");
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

// Defined here because unique_ptr can delete a Parser only where the type is complete.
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
