#include "JsonOutput.h"

#include "Decimal.h"
#include "harzel/Report.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace harzel::cli {
namespace {

bool needsEscape(char c) {
    return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
}

// Texts that the program makes itself (labels, the report): valid UTF-8 in
// which only quotes, backslashes and control characters need escaping. The
// runs between them are copied whole.
void appendString(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!needsEscape(c)) {
            continue;
        }
        out.append(text.substr(runStart, i - runStart));
        runStart = i + 1;
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += "\\u00";
            out += hex[(c >> 4) & 0xF];
            out += hex[c & 0xF];
        }
    }
    out.append(text.substr(runStart));
    out += '"';
}

void appendNumber(std::string& out, std::int64_t value) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

void appendHundredthsString(std::string& out, std::int64_t value) {
    out += '"';
    appendHundredths(out, value);
    out += '"';
}

void appendLines(std::string& out, std::span<const PersonLine> lines, std::int32_t denominator,
                 const Kurus* amounts) {
    out += '[';
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const PersonLine& line = lines[i];
        out += i == 0 ? "{\"label\":" : ",{\"label\":";
        appendString(out, line.label);
        out += ",\"count\":";
        appendNumber(out, line.count);
        out += ",\"share\":";
        appendNumber(out, line.share);
        out += ",\"percent\":";
        appendHundredthsString(out, percentHundredths(line.share, denominator));
        if (amounts != nullptr) {
            out += ",\"amount\":";
            appendHundredthsString(out, amounts[i]);
        }
        out += '}';
    }
    out += ']';
}

} // namespace

void appendJson(std::string& out, const CalculationState& state, const CaseResult& result) {
    if (result.outcome == Outcome::distantKindred) {
        out += "{\"outcome\":\"distantKindred\",\"message\":";
        appendString(out, distantKindredText);
        out += '}';
        return;
    }
    const Division& division = result.division;
    const Amounts* amounts = result.amounts ? &*result.amounts : nullptr;
    out += "{\"outcome\":\"settled\",\"denominator\":";
    appendNumber(out, division.denominator);
    out += ",\"sharers\":";
    appendLines(out, division.sharers(), division.denominator,
                amounts ? amounts->sharers.data() : nullptr);
    out += ",\"residuaries\":";
    appendLines(out, division.residuaries(), division.denominator,
                amounts ? amounts->residuaries.data() : nullptr);
    out += ",\"awl\":";
    if (division.awlApplied) {
        out += "{\"before\":";
        appendNumber(out, division.denominatorBeforeAwl);
        out += ",\"after\":";
        appendNumber(out, division.denominator);
        out += '}';
    } else {
        out += "null";
    }
    out += division.raddApplied ? ",\"radd\":true" : ",\"radd\":false";
    if (amounts) {
        out += ",\"remainder\":";
        appendHundredthsString(out, amounts->remainder);
    }
    out += ",\"report\":";
    appendString(out, reportText(state));
    out += '}';
}

void appendJsonError(std::string& out, std::string_view message) {
    // The message may quote what the user typed, which need not be valid
    // UTF-8; the library replaces what it cannot encode.
    out += "{\"outcome\":\"error\",\"message\":";
    out += nlohmann::json(std::string(message))
               .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    out += '}';
}

} // namespace harzel::cli
