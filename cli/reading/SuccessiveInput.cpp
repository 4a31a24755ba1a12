// SPDX-License-Identifier: GPL-3.0-or-later
#include "SuccessiveInput.h"

#include "BatchDeductions.h"
#include "BatchValues.h"
#include "QuotedKeySearch.h"
#include "harzel/Conversion.h"
#include "harzel/FamilyText.h"
#include "harzel/Unit3.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <simdjson.h>
#include <vector>

namespace harzel::cli {
namespace {

namespace ondemand = simdjson::ondemand;

// Each step returns false (or nothing) when the text is not JSON at all:
// then nothing of it is read.
bool ok(simdjson::error_code error) {
    return error == simdjson::SUCCESS;
}

constexpr std::string_view unknownKey = "bilinmeyen anahtar";
constexpr std::string_view givenTwice = "iki kez verilmiş";

std::optional<ondemand::json_type> typeOf(ondemand::value& value) {
    ondemand::json_type type{};
    if (!ok(value.type().get(type))) {
        return std::nullopt;
    }
    return type;
}

std::optional<std::string_view> keyOf(ondemand::field& field) {
    std::string_view key;
    if (!ok(field.unescaped_key().get(key))) {
        return std::nullopt;
    }
    return key;
}

// A value as written, for a reference that is not a string.
std::string rawText(ondemand::value& value) {
    std::string_view text = value.raw_json_token();
    while (!text.empty() && (text.back() == ' ' || text.back() == '\n' || text.back() == '\r' ||
                             text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

std::optional<std::string> referenceText(ondemand::value& value) {
    const std::optional<ondemand::json_type> type = typeOf(value);
    if (!type) {
        return std::nullopt;
    }
    if (*type == ondemand::json_type::string) {
        std::string_view text;
        if (!ok(value.get_string().get(text))) {
            return std::nullopt;
        }
        return std::string(text);
    }
    return rawText(value);
}

// A whole number written as one, or a string read as the entry window reads
// a count (as a batch case line's counts are); anything else is not whole.
std::optional<SuccessionCount> countOf(ondemand::value& value) {
    const std::optional<ondemand::json_type> type = typeOf(value);
    if (!type) {
        return std::nullopt;
    }
    if (*type == ondemand::json_type::string) {
        std::string_view text;
        if (!ok(value.get_string().get(text))) {
            return std::nullopt;
        }
        const std::optional<std::int32_t> count = entryValue(text);
        return count ? SuccessionCount{*count, true} : SuccessionCount{0, false};
    }
    if (*type != ondemand::json_type::number) {
        return SuccessionCount{0, false};
    }
    const std::string text = rawText(value);
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return SuccessionCount{0, false};
    }
    return SuccessionCount{number, true};
}

class ProblemReader {
public:
    explicit ProblemReader(SuccessionProblemInput& problem) : problem_(problem) {}

    bool read(ondemand::value& value) {
        const std::optional<ondemand::json_type> type = typeOf(value);
        if (!type) {
            return false;
        }
        if (*type != ondemand::json_type::object) {
            fault("", "mesele bir JSON nesnesi olmalı");
            return true;
        }
        ondemand::object object;
        if (!ok(value.get_object().get(object))) {
            return false;
        }
        std::vector<std::string> seen;
        for (auto member : object) {
            ondemand::field field;
            if (!ok(std::move(member).get(field))) {
                return false;
            }
            const std::optional<std::string_view> keyText = keyOf(field);
            if (!keyText) {
                return false;
            }
            const std::string key(*keyText);
            ondemand::value& part = field.value();
            if (std::find(seen.begin(), seen.end(), key) != seen.end()) {
                fault(key, givenTwice);
            }
            seen.push_back(key);
            if (!readMember(key, part)) {
                return false;
            }
        }
        return true;
    }

private:
    bool readMember(std::string_view key, ondemand::value& part) {
        if (key == "heirs") {
            return readHeirs(part);
        }
        if (key == "asabe") {
            return readAsabe(part);
        }
        if (key == "asabeCount") {
            const std::optional<SuccessionCount> count = countOf(part);
            problem_.counts[asabeLine] = count.value_or(SuccessionCount{});
            return count.has_value();
        }
        if (key == "deceased") {
            std::optional<std::string> deceased = referenceText(part);
            if (!deceased) {
                return false;
            }
            problem_.deceased = std::move(*deceased);
            return true;
        }
        if (key == "same") {
            return readLinks(part);
        }
        fault(std::string(key), unknownKey);
        return true;
    }

    // Only the first fault of a problem is kept.
    void fault(std::string entry, std::string_view reason) {
        if (!problem_.shapeFault) {
            problem_.shapeFault = ShapeFault{std::move(entry), std::string(reason)};
        }
    }

    bool readHeirs(ondemand::value& value) {
        const std::optional<ondemand::json_type> type = typeOf(value);
        if (!type) {
            return false;
        }
        if (*type != ondemand::json_type::object) {
            fault("heirs", "\"heirs\" bir nesne olmalı");
            return true;
        }
        ondemand::object heirs;
        if (!ok(value.get_object().get(heirs))) {
            return false;
        }
        std::array<bool, successionLineCount> given{};
        for (auto member : heirs) {
            ondemand::field field;
            if (!ok(std::move(member).get(field))) {
                return false;
            }
            const std::optional<std::string_view> key = keyOf(field);
            if (!key) {
                return false;
            }
            std::string entry("heirs.");
            entry += *key;
            const int line = successionLineIndex(*key);
            if (line < 0 || line == asabeLine) {
                fault(entry, "bilinmeyen sınıf");
                continue;
            }
            if (given[static_cast<std::size_t>(line)]) {
                fault(entry, givenTwice);
            }
            given[static_cast<std::size_t>(line)] = true;
            const std::optional<SuccessionCount> count = countOf(field.value());
            if (!count) {
                return false;
            }
            problem_.counts[static_cast<std::size_t>(line)] = *count;
        }
        return true;
    }

    bool readAsabe(ondemand::value& value) {
        const std::optional<ondemand::json_type> type = typeOf(value);
        if (!type) {
            return false;
        }
        if (*type == ondemand::json_type::null) {
            problem_.asabeClass = 0;
            return true;
        }
        const std::optional<SuccessionCount> chosen = countOf(value);
        if (!chosen) {
            return false;
        }
        if (!chosen->whole || chosen->value < 1 || chosen->value > asabeClasses) {
            fault("asabe", "asabe sınıfı 1 ile 20 arasında bir tam sayı olmalı");
            return true;
        }
        problem_.asabeClass = static_cast<int>(chosen->value);
        return true;
    }

    bool readLinks(ondemand::value& value) {
        const std::optional<ondemand::json_type> type = typeOf(value);
        if (!type) {
            return false;
        }
        if (*type != ondemand::json_type::object) {
            fault("same", "\"same\" bir nesne olmalı");
            return true;
        }
        ondemand::object links;
        if (!ok(value.get_object().get(links))) {
            return false;
        }
        problem_.same.emplace();
        for (auto member : links) {
            ondemand::field field;
            if (!ok(std::move(member).get(field))) {
                return false;
            }
            const std::optional<std::string_view> key = keyOf(field);
            if (!key) {
                return false;
            }
            std::string entry(*key);
            for (const SuccessionLink& earlier : *problem_.same) {
                if (earlier.entry == entry) {
                    std::string name("same.");
                    name += entry;
                    fault(std::move(name), givenTwice);
                }
            }
            std::optional<std::string> reference = referenceText(field.value());
            if (!reference) {
                return false;
            }
            problem_.same->push_back({std::move(entry), std::move(*reference)});
        }
        return true;
    }

    SuccessionProblemInput& problem_;
};

bool readProblems(ondemand::value& value, SuccessionInput& input) {
    const std::optional<ondemand::json_type> type = typeOf(value);
    if (!type) {
        return false;
    }
    if (*type != ondemand::json_type::array) {
        input.documentFault = ShapeFault{"problems", "\"problems\" bir dizi olmalı"};
        return true;
    }
    ondemand::array problems;
    if (!ok(value.get_array().get(problems))) {
        return false;
    }
    for (auto element : problems) {
        ondemand::value problem;
        if (!ok(std::move(element).get(problem)) ||
            !ProblemReader(input.problems.emplace_back()).read(problem)) {
            return false;
        }
    }
    return true;
}

// Stops the reading with the refusal of an amount.
bool refuse(SuccessiveCase& read, const batch::LineRefusal& refusal) {
    read.refusal.assign(refusal.message());
    return true;
}

// The members of the document's object into `read`; false when the text
// turns out not to be JSON.
bool readMembers(ondemand::object& object, bool estateKeys, SuccessiveCase& read,
                 bool& problemsGiven, batch::LineRefusal& refusal) {
    SuccessionInput& input = read.succession;
    std::vector<std::string> amountKeys; // each amount once, as a plain or a family line has it
    for (auto member : object) {
        ondemand::field field;
        if (!ok(std::move(member).get(field))) {
            return false;
        }
        const std::optional<std::string_view> keyText = keyOf(field);
        if (!keyText) {
            return false;
        }
        const std::string_view key = *keyText;
        ondemand::value& value = field.value();
        if (estateKeys && key != "problems") {
            if (std::find(amountKeys.begin(), amountKeys.end(), key) != amountKeys.end()) {
                input.documentFault = ShapeFault{std::string(key), '"' + std::string(key) + "\" " +
                                                                       std::string(givenTwice)};
                return true;
            }
            amountKeys.emplace_back(key);
        }
        if (key == "problems" && !problemsGiven) {
            problemsGiven = true;
            if (!readProblems(value, input)) {
                return false;
            }
        } else if (key == "problems") {
            input.documentFault = ShapeFault{"problems", std::string(givenTwice)};
        } else if (estateKeys && key == "explain") {
            bool explain = false;
            if (!ok(value.get_bool().get(explain))) {
                input.documentFault = ShapeFault{"explain", "\"explain\" true ya da false olmalı"};
                return true;
            }
            read.explain = explain;
        } else if (estateKeys && key == "estate") {
            const std::optional<std::string_view> estate =
                batch::entryText(value, "\"estate\" metin ya da sayı olmalı", refusal);
            if (!estate) {
                return refuse(read, refusal);
            }
            read.estate.emplace(*estate);
        } else if (!estateKeys) {
            input.documentFault = ShapeFault{std::string(key), std::string(unknownKey)};
        } else {
            switch (batch::readDeduction(key, value, read.deductions, refusal)) {
            case batch::DeductionRead::read:
                break;
            case batch::DeductionRead::refused:
                return refuse(read, refusal);
            case batch::DeductionRead::other:
                input.documentFault = ShapeFault{std::string(key), std::string(unknownKey)};
                break;
            }
        }
        if (input.documentFault) {
            return true;
        }
    }
    return true;
}

bool readDocument(std::string_view text, bool estateKeys, SuccessiveCase& read) {
    std::string padded(text);
    padded.append(simdjson::SIMDJSON_PADDING, ' ');
    ondemand::parser parser;
    ondemand::document document;
    ondemand::json_type type{};
    if (!ok(parser.iterate(padded.data(), text.size(), padded.size()).get(document)) ||
        !ok(document.type().get(type))) {
        return false;
    }
    SuccessionInput& input = read.succession;
    if (type != ondemand::json_type::object) {
        input.documentFault = ShapeFault{"", "girdi bir JSON nesnesi olmalı"};
        return true;
    }
    ondemand::object object;
    if (!ok(document.get_object().get(object))) {
        return false;
    }
    bool problemsGiven = false;
    // The refusals of the amounts, which the batch's case reader words.
    batch::LineRefusal refusal;
    if (!readMembers(object, estateKeys, read, problemsGiven, refusal)) {
        return false;
    }
    if (input.documentFault || !read.refusal.empty()) {
        return true;
    }
    if (document.current_location().error() != simdjson::OUT_OF_BOUNDS) {
        return false;
    }
    if (!problemsGiven) {
        input.documentFault = ShapeFault{"problems", "\"problems\" verilmedi"};
    }
    if (estateKeys &&
        !batch::estateBesideDeductions(read.estate.has_value(), read.deductions, refusal)) {
        refuse(read, refusal);
    }
    return true;
}

} // namespace

bool isSuccessiveLine(std::string_view line) {
    // A key, not a word inside a text: a single case has no such key, so a
    // line of one that holds it is refused either way.
    constexpr QuotedKeySearch key("\"problems\"");
    for (auto at = key.find(line); at != std::string_view::npos; at = key.find(line, at + 1)) {
        const auto next = line.find_first_not_of(" \t\r", at + key.size());
        if (next != std::string_view::npos && line[next] == ':') {
            return true;
        }
    }
    return false;
}

SuccessiveCase readSuccessive(std::string_view text, bool estateKeys) {
    SuccessiveCase read;
    if (!readDocument(text, estateKeys, read)) {
        read = SuccessiveCase{};
        // Where and why, in the words of the family's reader.
        read.succession.documentFault =
            ShapeFault{"", jsonTextFault(text).value_or("JSON okunamadı")};
    }
    return read;
}

} // namespace harzel::cli
