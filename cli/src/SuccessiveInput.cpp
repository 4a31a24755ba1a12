// SPDX-License-Identifier: GPL-3.0-or-later
#include "SuccessiveInput.h"

#include "BatchDeductions.h"
#include "BatchValues.h"
#include "QuotedKeySearch.h"
#include "harzel/Unit3.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <simdjson.h>
#include <vector>

namespace harzel::cli {
namespace {

namespace ondemand = simdjson::ondemand;

// The text is not JSON at all: nothing of it is read.
struct NotJson {};

void ok(simdjson::error_code error) {
    if (error != simdjson::SUCCESS) {
        throw NotJson{};
    }
}

constexpr std::string_view unknownKey = "bilinmeyen anahtar";
constexpr std::string_view givenTwice = "iki kez verilmiş";

ondemand::json_type typeOf(ondemand::value& value) {
    ondemand::json_type type{};
    ok(value.type().get(type));
    return type;
}

std::string_view keyOf(ondemand::field& field) {
    std::string_view key;
    ok(field.unescaped_key().get(key));
    return key;
}

// A value as written, for a reference that is not a string.
std::string rawText(ondemand::value& value) {
    std::string_view text = value.raw_json_token();
    // The raw token runs on to the start of the next one: for the 12 in {"a": 12 } it holds the
    // digits and the blank after them. Left on, that blank would make countOf take the number for
    // not whole.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\n' || text.back() == '\r' ||
                             text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

std::string referenceText(ondemand::value& value) {
    if (typeOf(value) == ondemand::json_type::string) {
        std::string_view text;
        ok(value.get_string().get(text));
        return std::string(text);
    }
    return rawText(value);
}

// A whole number written as one; anything else is not whole.
SuccessionCount countOf(ondemand::value& value) {
    if (typeOf(value) != ondemand::json_type::number) {
        return {0, false};
    }
    const std::string text = rawText(value);
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return {0, false};
    }
    return {number, true};
}

class ProblemReader {
public:
    explicit ProblemReader(SuccessionProblemInput& problem) : problem_(problem) {}

    void read(ondemand::value& value) {
        if (typeOf(value) != ondemand::json_type::object) {
            fault("", "mesele bir JSON nesnesi olmalı");
            return;
        }
        ondemand::object object;
        ok(value.get_object().get(object));
        std::vector<std::string> seen;
        for (auto member : object) {
            ondemand::field field;
            ok(std::move(member).get(field));
            const std::string key(keyOf(field));
            ondemand::value& part = field.value();
            if (std::find(seen.begin(), seen.end(), key) != seen.end()) {
                fault(key, givenTwice);
            }
            seen.push_back(key);
            if (key == "heirs") {
                readHeirs(part);
            } else if (key == "asabe") {
                readAsabe(part);
            } else if (key == "asabeCount") {
                problem_.counts[asabeLine] = countOf(part);
            } else if (key == "deceased") {
                problem_.deceased = referenceText(part);
            } else if (key == "same") {
                readLinks(part);
            } else {
                fault(key, unknownKey);
            }
        }
    }

private:
    // Only the first fault of a problem is kept.
    void fault(std::string entry, std::string_view reason) {
        if (!problem_.shapeFault) {
            problem_.shapeFault = ShapeFault{std::move(entry), std::string(reason)};
        }
    }

    void readHeirs(ondemand::value& value) {
        if (typeOf(value) != ondemand::json_type::object) {
            fault("heirs", "\"heirs\" bir nesne olmalı");
            return;
        }
        ondemand::object heirs;
        ok(value.get_object().get(heirs));
        std::array<bool, successionLineCount> given{};
        for (auto member : heirs) {
            ondemand::field field;
            ok(std::move(member).get(field));
            const std::string_view key = keyOf(field);
            std::string entry("heirs.");
            entry += key;
            const int line = successionLineIndex(key);
            if (line < 0 || line == asabeLine) {
                fault(entry, "bilinmeyen sınıf");
                continue;
            }
            if (given[static_cast<std::size_t>(line)]) {
                fault(entry, givenTwice);
            }
            given[static_cast<std::size_t>(line)] = true;
            problem_.counts[static_cast<std::size_t>(line)] = countOf(field.value());
        }
    }

    void readAsabe(ondemand::value& value) {
        const ondemand::json_type type = typeOf(value);
        if (type == ondemand::json_type::null) {
            problem_.asabeClass = 0;
            return;
        }
        const SuccessionCount chosen = countOf(value);
        if (!chosen.whole || chosen.value < 1 || chosen.value > asabeClasses) {
            fault("asabe", "asabe sınıfı 1 ile 20 arasında bir tam sayı olmalı");
            return;
        }
        problem_.asabeClass = static_cast<int>(chosen.value);
    }

    void readLinks(ondemand::value& value) {
        if (typeOf(value) != ondemand::json_type::object) {
            fault("same", "\"same\" bir nesne olmalı");
            return;
        }
        ondemand::object links;
        ok(value.get_object().get(links));
        problem_.same.emplace();
        for (auto member : links) {
            ondemand::field field;
            ok(std::move(member).get(field));
            std::string entry(keyOf(field));
            for (const SuccessionLink& earlier : *problem_.same) {
                if (earlier.entry == entry) {
                    std::string name("same.");
                    name += entry;
                    fault(std::move(name), givenTwice);
                }
            }
            problem_.same->push_back({std::move(entry), referenceText(field.value())});
        }
    }

    SuccessionProblemInput& problem_;
};

void readProblems(ondemand::value& value, SuccessionInput& input) {
    if (typeOf(value) != ondemand::json_type::array) {
        input.documentFault = ShapeFault{"problems", "\"problems\" bir dizi olmalı"};
        return;
    }
    ondemand::array problems;
    ok(value.get_array().get(problems));
    for (auto element : problems) {
        ondemand::value problem;
        ok(std::move(element).get(problem));
        ProblemReader(input.problems.emplace_back()).read(problem);
    }
}

// Stops the reading with the refusal of an amount.
void refuse(SuccessiveCase& read, const batch::LineRefusal& refusal) {
    read.refusal.assign(refusal.message());
}

void readDocument(std::string_view text, bool estateKeys, SuccessiveCase& read) {
    std::string padded(text);
    padded.append(simdjson::SIMDJSON_PADDING, ' ');
    ondemand::parser parser;
    ondemand::document document;
    ok(parser.iterate(padded.data(), text.size(), padded.size()).get(document));
    ondemand::json_type type{};
    ok(document.type().get(type));
    SuccessionInput& input = read.succession;
    if (type != ondemand::json_type::object) {
        input.documentFault = ShapeFault{"", "girdi bir JSON nesnesi olmalı"};
        return;
    }
    ondemand::object object;
    ok(document.get_object().get(object));
    bool problemsGiven = false;
    // The refusals of the amounts, which the batch's case reader words.
    batch::LineRefusal refusal;
    for (auto member : object) {
        ondemand::field field;
        ok(std::move(member).get(field));
        const std::string_view key = keyOf(field);
        ondemand::value& value = field.value();
        if (key == "problems" && !problemsGiven) {
            problemsGiven = true;
            readProblems(value, input);
        } else if (key == "problems") {
            input.documentFault = ShapeFault{"problems", std::string(givenTwice)};
        } else if (estateKeys && key == "estate") {
            const std::optional<std::string_view> estate =
                batch::entryText(value, "\"estate\" must be a string or a number", refusal);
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
            return;
        }
    }
    if (document.current_location().error() != simdjson::OUT_OF_BOUNDS) {
        throw NotJson{};
    }
    if (!problemsGiven) {
        input.documentFault = ShapeFault{"problems", "\"problems\" verilmedi"};
    }
    if (estateKeys &&
        !batch::estateBesideDeductions(read.estate.has_value(), read.deductions, refusal)) {
        refuse(read, refusal);
    }
}

} // namespace

bool isSuccessiveLine(std::string_view line) {
    // A key, not a word inside a text: a single case has no such key, so a
    // line of one that holds it is refused either way.
    constexpr QuotedKeySearch key("\"problems\"");
    // In {"problems" : []} the key is found at 1 and ends before 11; the first character from
    // there that is no blank is the colon at 12, so the line is successive. In {"a":"problems"} a
    // brace follows instead, and the search goes on one place further.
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
    try {
        readDocument(text, estateKeys, read);
    } catch (const NotJson&) {
        read = SuccessiveCase{};
        read.succession.documentFault = ShapeFault{"", "JSON okunamadı"};
    }
    return read;
}

} // namespace harzel::cli
