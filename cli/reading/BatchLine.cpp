// SPDX-License-Identifier: GPL-3.0-or-later
#include "BatchLine.h"

#include "BatchDeductions.h"
#include "BatchFlatLine.h"
#include "BatchValues.h"
#include "CaseKeys.h"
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
using batch::caseKeys;
using batch::entryText;
using batch::keyOf;
using batch::LineRefusal;
using batch::readAsabeClass;
using batch::refuseShape;
using batch::typeOf;

// A byte order mark that an editor may put before the first line.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

constexpr std::string_view mustBeObject = "Satır tek bir JSON nesnesi olmalı";
constexpr std::string_view heirCountShape = "Bir vâris sayısı metin ya da sayı olmalı";
constexpr std::string_view heirsShape = "\"heirs\" vâris sayılarından oluşan bir nesne olmalı";
constexpr std::string_view asabeCountShape = "\"asabeCount\" metin ya da sayı olmalı";
constexpr std::string_view estateShape = "\"estate\" metin ya da sayı olmalı";
constexpr std::string_view kinShape =
    "\"kin\" \"path\" ve \"count\" içeren nesnelerden oluşan bir dizi olmalı";
constexpr std::string_view kinPathShape = "Bir yakının \"path\" değeri metin olmalı";
constexpr std::string_view kinCountShape = "Bir yakının \"count\" değeri metin ya da sayı olmalı";
constexpr std::string_view methodShape = "\"method\" \"muhammad\" ya da \"abuYusuf\" olmalı";
constexpr std::string_view explainShape = "\"explain\" true ya da false olmalı";
constexpr std::string_view schoolShape =
    "\"school\" \"hanafi\", \"shafii\", \"maliki\", \"hanbali\" ya da \"all\" olmalı";
constexpr std::string_view classicalShape = "\"classical\" true ya da false olmalı";
constexpr std::string_view unbornShape =
    "\"unborn\" true ya da bir yer olmalı: \"child\", \"sonsChild\", \"sonsSonsChild\", "
    "\"fullSibling\", \"paternalSibling\" ya da \"maternalSibling\"";
constexpr std::string_view missingShape =
    "\"missing\" \"heirs\" içindeki bir vâris sınıfının adı olmalı, örneğin \"sons\"";
constexpr std::string_view hermaphroditeShape =
    "\"hermaphrodite\" bir yer olmalı: \"child\", \"sonsChild\", \"sonsSonsChild\", "
    "\"fullSibling\", \"paternalSibling\", \"fullBrothersChild\" ya da "
    "\"paternalBrothersChild\"";
constexpr std::string_view hermaphroditeViewShape =
    "\"hermaphroditeView\" \"abuHanifa\" ya da \"companions\" olmalı";
// What follows the name of a key that a case does not have.
constexpr std::string_view unknownKeyEnd =
    "; bir satır \"heirs\", \"asabe\", \"asabeCount\", \"estate\", \"funeral\", \"debts\", "
    "\"bequest\", \"heirsConsent\", \"kin\", \"method\", \"explain\", \"school\", "
    "\"classical\", \"unborn\", \"missing\", \"hermaphrodite\" ve \"hermaphroditeView\" içerir";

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

bool readHeirs(ondemand::value& value, CaseInput& input, LineRefusal& refusal) {
    const std::optional<ondemand::json_type> type = typeOf(value, refusal);
    if (!type) {
        return false;
    }
    if (*type != ondemand::json_type::object) {
        return refuseShape(value, *type, heirsShape, refusal);
    }
    ondemand::object heirs;
    if (!refusal.check(value.get_object().get(heirs))) {
        return false;
    }
    std::uint32_t named = 0; // bit i: heirClasses[i] has been read
    for (auto heir : heirs) {
        ondemand::field field;
        if (!refusal.check(std::move(heir).get(field))) {
            return false;
        }
        const std::optional<std::string_view> name = keyOf(field, refusal);
        if (!name) {
            return false;
        }
        const int index = heirClassIndex(*name);
        if (index < 0) {
            return refusal.sayName("\"heirs\" içinde bilinmeyen vâris ", *name, "");
        }
        // A second count would overwrite the first unseen: neither is taken.
        const std::uint32_t bit = std::uint32_t{1} << index;
        if ((named & bit) != 0) {
            return refusal.sayName("\"heirs\" içinde vâris ", *name, " iki kez verilmiş");
        }
        named |= bit;
        const std::optional<std::string_view> count =
            entryText(field.value(), heirCountShape, refusal);
        if (!count) {
            return false;
        }
        input.entries[static_cast<std::size_t>(index)].assign(*count);
    }
    return true;
}

// One relative: {"path": "daughter.son", "count": 1}; a count left out is 1.
bool readKinEntry(ondemand::value& value, KinEntry& entry, LineRefusal& refusal) {
    const std::optional<ondemand::json_type> type = typeOf(value, refusal);
    if (!type) {
        return false;
    }
    if (*type != ondemand::json_type::object) {
        return refuseShape(value, *type, kinShape, refusal);
    }
    ondemand::object object;
    if (!refusal.check(value.get_object().get(object))) {
        return false;
    }
    bool pathGiven = false;
    bool countGiven = false;
    for (auto member : object) {
        ondemand::field field;
        if (!refusal.check(std::move(member).get(field))) {
            return false;
        }
        const std::optional<std::string_view> key = keyOf(field, refusal);
        if (!key) {
            return false;
        }
        ondemand::value& part = field.value();
        // A second value would overwrite the first unseen: neither is taken.
        bool& given = *key == "path" ? pathGiven : countGiven;
        if ((*key == "path" || *key == "count") && std::exchange(given, true)) {
            return refusal.sayName("Bir yakında anahtar ", *key, " iki kez verilmiş");
        }
        if (*key == "path") {
            const std::optional<ondemand::json_type> partType = typeOf(part, refusal);
            if (!partType) {
                return false;
            }
            if (*partType != ondemand::json_type::string) {
                return refuseShape(part, *partType, kinPathShape, refusal);
            }
            std::string_view text;
            if (!refusal.check(part.get_string().get(text))) {
                return false;
            }
            entry.path.assign(text);
        } else if (*key == "count") {
            const std::optional<std::string_view> count = entryText(part, kinCountShape, refusal);
            if (!count) {
                return false;
            }
            entry.count.assign(*count);
        } else {
            return refusal.sayName("Bir yakında bilinmeyen anahtar ", *key,
                                   "; bir yakın \"path\" ve \"count\" içerir");
        }
    }
    return true;
}

bool readKin(ondemand::value& value, KinInput& kin, LineRefusal& refusal) {
    const std::optional<ondemand::json_type> type = typeOf(value, refusal);
    if (!type) {
        return false;
    }
    if (*type != ondemand::json_type::array) {
        return refuseShape(value, *type, kinShape, refusal);
    }
    ondemand::array relatives;
    if (!refusal.check(value.get_array().get(relatives))) {
        return false;
    }
    kin.entries.clear();
    for (auto element : relatives) {
        ondemand::value relative;
        if (!refusal.check(std::move(element).get(relative))) {
            return false;
        }
        KinEntry entry;
        if (!readKinEntry(relative, entry, refusal)) {
            return false;
        }
        kin.entries.push_back(std::move(entry));
    }
    return true;
}

bool readKinMethod(ondemand::value& value, KinMethod& method, LineRefusal& refusal) {
    const std::optional<ondemand::json_type> type = typeOf(value, refusal);
    if (!type) {
        return false;
    }
    if (*type == ondemand::json_type::string) {
        std::string_view text;
        if (!refusal.check(value.get_string().get(text))) {
            return false;
        }
        for (const KinMethod known : {KinMethod::muhammad, KinMethod::abuYusuf}) {
            if (text == kinMethodKey(known)) {
                method = known;
                return true;
            }
        }
    }
    return refuseShape(value, *type, methodShape, refusal);
}

// A member that is true or false: "explain" (this line's explanation) or
// "classical" (the Maliki and Shafi'i classical view).
bool readBoolean(ondemand::value& value, bool& flag, std::string_view shape, LineRefusal& refusal) {
    const std::optional<ondemand::json_type> type = typeOf(value, refusal);
    if (!type) {
        return false;
    }
    if (*type != ondemand::json_type::boolean || value.get_bool().get(flag)) {
        return refuseShape(value, *type, shape, refusal);
    }
    return true;
}

// "school": the school that divides the line, or "all" for the four.
bool readSchool(ondemand::value& value, CaseInput& input, LineRefusal& refusal) {
    const std::optional<ondemand::json_type> type = typeOf(value, refusal);
    if (!type) {
        return false;
    }
    if (*type == ondemand::json_type::string) {
        std::string_view text;
        if (!refusal.check(value.get_string().get(text))) {
            return false;
        }
        const std::optional<School> school = schoolOfCode(text);
        if (school || text == "all") {
            input.school.school = school.value_or(School::hanafi);
            input.allSchools = !school;
            return true;
        }
    }
    return refuseShape(value, *type, schoolShape, refusal);
}

// The text of a string member, or nothing when the member is no string.
std::optional<std::string_view> stringOf(ondemand::value& value, ondemand::json_type type,
                                         LineRefusal& refusal) {
    std::string_view text;
    if (type != ondemand::json_type::string || !refusal.check(value.get_string().get(text))) {
        return std::nullopt;
    }
    return text;
}

// An heir not yet known, one a line: "unborn" (true, or the place of the
// child in the womb), "missing" (the class he is counted in) or
// "hermaphrodite" (his place).
bool readUncertain(std::string_view key, ondemand::value& value, CaseInput& input,
                   LineRefusal& refusal) {
    const std::optional<ondemand::json_type> type = typeOf(value, refusal);
    if (!type) {
        return false;
    }
    const bool unborn = key == "unborn";
    const bool missing = key == "missing";
    const std::string_view shape = unborn    ? unbornShape
                                   : missing ? missingShape
                                             : hermaphroditeShape;
    bool given = false;
    UncertainHeir heir;
    if (unborn && *type == ondemand::json_type::boolean) {
        if (value.get_bool().get(given)) {
            return refuseShape(value, *type, shape, refusal);
        }
        heir = {UncertainKind::unborn, UncertainPlace::child};
    } else if (const std::optional<std::string_view> text = stringOf(value, *type, refusal)) {
        if (missing) {
            const int heirClass = heirClassIndex(*text);
            given = heirClass >= 0;
            heir = {UncertainKind::missing, UncertainPlace::child, heirClass};
        } else if (const std::optional<UncertainPlace> place = uncertainPlaceOf(*text);
                   place && (unborn ? *place != UncertainPlace::fullBrothersChild &&
                                          *place != UncertainPlace::paternalBrothersChild
                                    : *place != UncertainPlace::maternalSibling)) {
            given = true;
            heir = {unborn ? UncertainKind::unborn : UncertainKind::hermaphrodite, *place};
        }
        if (!given) {
            return refuseShape(value, *type, shape, refusal);
        }
    } else {
        return refuseShape(value, *type, shape, refusal);
    }
    if (!given) {
        return true; // "unborn": false
    }
    if (input.uncertain) {
        return refusal.say(
            "\"unborn\", \"missing\" ve \"hermaphrodite\" anahtarlarından bir satırda yalnız biri "
            "verilebilir");
    }
    input.uncertain = heir; // "hermaphroditeView" is taken once the whole line is read
    return true;
}

bool readHermaphroditeView(ondemand::value& value, CaseInput& input, LineRefusal& refusal) {
    const std::optional<ondemand::json_type> type = typeOf(value, refusal);
    if (!type) {
        return false;
    }
    if (const std::optional<std::string_view> text = stringOf(value, *type, refusal)) {
        if (*text == "abuHanifa" || *text == "companions") {
            input.hermaphroditeView = *text == "companions" ? HermaphroditeView::companions
                                                            : HermaphroditeView::abuHanifa;
            return true;
        }
    }
    return refuseShape(value, *type, hermaphroditeViewShape, refusal);
}

bool readEstate(ondemand::value& value, CaseInput& input, LineRefusal& refusal) {
    const std::optional<std::string_view> text = entryText(value, estateShape, refusal);
    if (!text) {
        return false;
    }
    if (input.estate) {
        input.estate->assign(*text);
    } else {
        input.estate.emplace(*text);
    }
    return true;
}

bool readAsabeCount(ondemand::value& value, CaseInput& input, LineRefusal& refusal) {
    const std::optional<std::string_view> text = entryText(value, asabeCountShape, refusal);
    if (text) {
        input.asabeCount.assign(*text);
    }
    return text.has_value();
}

// One member of the case; false when the line is refused.
bool readMember(std::string_view key, ondemand::value& value, CaseInput& input,
                LineRefusal& refusal) {
    if (key == "heirs") {
        return readHeirs(value, input, refusal);
    }
    if (key == "asabe") {
        return readAsabeClass(value, input.asabe, refusal);
    }
    if (key == "asabeCount") {
        return readAsabeCount(value, input, refusal);
    }
    if (key == "estate") {
        return readEstate(value, input, refusal);
    }
    if (key == "kin") {
        return readKin(value, input.kin, refusal);
    }
    if (key == "method") {
        return readKinMethod(value, input.kin.method, refusal);
    }
    if (key == "explain") {
        return readBoolean(value, input.explain, explainShape, refusal);
    }
    if (key == "school") {
        return readSchool(value, input, refusal);
    }
    if (key == "unborn" || key == "missing" || key == "hermaphrodite") {
        return readUncertain(key, value, input, refusal);
    }
    if (key == "hermaphroditeView") {
        return readHermaphroditeView(value, input, refusal);
    }
    if (key == "classical") {
        return readBoolean(value, input.school.classical, classicalShape, refusal);
    }
    switch (batch::readDeduction(key, value, input.deductions, refusal)) {
    case batch::DeductionRead::read:
        return true;
    case batch::DeductionRead::refused:
        return false;
    case batch::DeductionRead::other:
        break;
    }
    return refusal.sayName("Bilinmeyen anahtar ", key, unknownKeyEnd);
}

// What is checked once the whole case is read, whichever reading read it.
bool wholeCase(bool asabeCountGiven, CaseInput& input, LineRefusal& refusal) {
    if (asabeCountGiven && !input.asabe && countsPersons(input.asabeCount)) {
        return refusal.say(
            "\"asabeCount\" için \"asabe\", o kişilerin uzak asabe sınıfı, verilmeli");
    }
    if (input.hermaphroditeView) {
        if (!input.uncertain || input.uncertain->kind != UncertainKind::hermaphrodite) {
            return refusal.say("\"hermaphroditeView\" için \"hermaphrodite\" verilmeli");
        }
        input.uncertain->view = *input.hermaphroditeView;
    }
    if (input.uncertain && (input.allSchools || input.school != SchoolChoice{})) {
        return refusal.say("Henüz bilinmeyen bir vâris yalnız Hanefî mezhebine göre taksim edilir");
    }
    return batch::estateBesideDeductions(input.estate.has_value(), input.deductions, refusal);
}

bool readCase(ondemand::object& line, CaseInput& input, LineRefusal& refusal) {
    std::array<bool, caseKeys.size()> given{};
    for (auto member : line) {
        ondemand::field field;
        if (!refusal.check(std::move(member).get(field))) {
            return false;
        }
        const std::optional<std::string_view> key = keyOf(field, refusal);
        if (!key) {
            return false;
        }
        const auto known = std::find(caseKeys.begin(), caseKeys.end(), *key);
        if (known != caseKeys.end()) {
            bool& seen = given[static_cast<std::size_t>(known - caseKeys.begin())];
            if (seen) {
                return refusal.sayName("Anahtar ", *key, " iki kez verilmiş");
            }
            seen = true;
        }
        if (!readMember(*key, field.value(), input, refusal)) {
            return false;
        }
    }
    return wholeCase(given[static_cast<std::size_t>(batch::CaseKey::asabeCount)], input, refusal);
}

} // namespace

struct BatchLineReader::Parser {
    batch::FlatLineReader flatLines; // most lines, without the parser
    ondemand::parser parser;
    // The line with the zone after it that the parser may read past its end.
    std::string padded;
    LineRefusal refusal;
};

BatchLineReader::BatchLineReader() : parser_(std::make_unique<Parser>()) {}

BatchLineReader::~BatchLineReader() = default;

std::string_view BatchLineReader::refusal() const {
    return parser_->refusal.message();
}

bool BatchLineReader::read(std::string_view line, CaseInput& input) {
    return readLine(line, input, false);
}

bool BatchLineReader::readWhereItStands(std::string_view line, CaseInput& input) {
    return readLine(line, input, true);
}

bool BatchLineReader::readLine(std::string_view line, CaseInput& input, bool whereItStands) {
    input.clear();
    if (line.starts_with(byteOrderMark)) {
        line.remove_prefix(byteOrderMark.size());
    }
    bool asabeCountGiven = false;
    onlyCaseKeys_ = parser_->flatLines.read(line, input, asabeCountGiven, whereItStands);
    if (onlyCaseKeys_) {
        return wholeCase(asabeCountGiven, input, parser_->refusal);
    }
    input.clear();
    return readParsed(line, input);
}

bool BatchLineReader::readByParser(std::string_view line, CaseInput& input) {
    onlyCaseKeys_ = false;
    input.clear();
    if (line.starts_with(byteOrderMark)) {
        line.remove_prefix(byteOrderMark.size());
    }
    return readParsed(line, input);
}

bool BatchLineReader::readParsed(std::string_view line, CaseInput& input) {
    std::string& padded = parser_->padded;
    padded.assign(line);
    padded.append(simdjson::SIMDJSON_PADDING, ' ');
    LineRefusal& refusal = parser_->refusal;

    ondemand::document document;
    if (!refusal.check(
            parser_->parser.iterate(padded.data(), line.size(), padded.size()).get(document))) {
        return false;
    }
    const std::optional<ondemand::json_type> type = typeOf(document, refusal);
    if (!type) {
        return false;
    }
    if (*type != ondemand::json_type::object) {
        return refuseShape(document, *type, mustBeObject, refusal);
    }
    ondemand::object object;
    const simdjson::error_code error = document.get_object().get(object);
    if (error == simdjson::INCOMPLETE_ARRAY_OR_OBJECT && closedBeforeEnd(line)) {
        return refusal.sayNotJson(simdjson::TRAILING_CONTENT);
    }
    if (!refusal.check(error) || !readCase(object, input, refusal)) {
        return false;
    }
    // Nothing but spaces may follow the object.
    if (document.current_location().error() != simdjson::OUT_OF_BOUNDS) {
        return refusal.sayNotJson(simdjson::TRAILING_CONTENT);
    }
    return true;
}

} // namespace harzel::cli
