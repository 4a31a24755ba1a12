// SPDX-License-Identifier: GPL-3.0-or-later
#include "SuccessiveOutput.h"

#include "EstateOutput.h"
#include "JsonText.h"
#include "ShownText.h"
#include "harzel/Division.h"
#include "harzel/Hundredths.h"
#include "harzel/SuccessionRows.h"
#include "harzel/SuccessionTexts.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace harzel::cli {
namespace {

// Characters, not bytes: the labels hold Turkish letters and the death mark.
std::size_t displayWidth(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

void padLeft(std::string& out, std::string_view text, std::size_t width) {
    out.append(width - std::min(width, displayWidth(text)), ' ');
    out += text;
}

void padRight(std::string& out, std::string_view text, std::size_t width) {
    out += text;
    out.append(width - std::min(width, displayWidth(text)), ' ');
}

std::string multiplierText(const SuccessionColumn& column) {
    return column.multiplier ? std::string("×").append(groupedNumber(*column.multiplier))
                             : std::string();
}

// The table's label of a row, with the persons of a family it stands for:
// "M1 oğlu 1/2 — Mehmet (P3)".
std::string rowLabel(std::string label, const std::vector<std::string>& personLabels,
                     int firstPerson, int persons) {
    const auto first = static_cast<std::size_t>(firstPerson);
    if (first + static_cast<std::size_t>(persons) > personLabels.size()) {
        return label;
    }
    for (std::size_t p = first; p < first + static_cast<std::size_t>(persons); ++p) {
        label += p == first ? " — " : ", ";
        appendShownText(label, personLabels[p]);
    }
    return label;
}

void appendTable(std::string& out, const SuccessionResult& result,
                 const std::vector<std::string>& personLabels) {
    const std::vector<SuccessionColumn> columns = successionColumns(result);
    const std::vector<SuccessionRow> rows = successionRows(result);
    // Each row's cells, the two heading rows first.
    std::vector<std::string> labels = {"", std::string(multiplierCaption),
                                       std::string(baseCaption)};
    std::vector<std::vector<std::string>> cells(rows.size() + 3);
    for (const SuccessionColumn& column : columns) {
        cells[0].push_back(column.caption);
        cells[1].push_back(multiplierText(column));
        cells[2].push_back(groupedNumber(column.base));
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        labels.push_back(
            rowLabel(rows[r].label, personLabels, rows[r].firstPerson, rows[r].persons));
        for (const SuccessionColumn& column : columns) {
            const auto figure = columnFigure(result, column, rows[r].firstPerson);
            cells[r + 3].push_back(figure ? groupedNumber(*figure) : std::string());
        }
    }
    std::size_t labelWidth = 0;
    for (const std::string& label : labels) {
        labelWidth = std::max(labelWidth, displayWidth(label));
    }
    std::vector<std::size_t> widths(columns.size());
    for (const auto& row : cells) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            widths[c] = std::max(widths[c], displayWidth(row[c]));
        }
    }
    for (std::size_t r = 0; r < cells.size(); ++r) {
        std::string line;
        padRight(line, labels[r], labelWidth);
        for (std::size_t c = 0; c < columns.size(); ++c) {
            line += "  ";
            padLeft(line, cells[r][c], widths[c]);
        }
        while (!line.empty() && line.back() == ' ') {
            line.pop_back();
        }
        out += line;
        out += '\n';
    }
}

void appendResultText(std::string& out, const SuccessiveResult& result) {
    const SuccessionResult& table = result.outcome.result();
    out += resultText(table);
    out += '\n';
    // One line per heir: his label, his amount and share of the reduced
    // result, and his money; each column aligned.
    std::vector<std::array<std::string, 3>> lines;
    std::array<std::size_t, 3> widths{};
    for (const int person : result.heirs) {
        const std::int64_t amount = table.reducedAmount(person);
        lines.push_back({rowLabel(personLabel(table, person), result.personLabels, person, 1),
                         groupedNumber(amount), reducedShareText(amount, table.reducedBase())});
        for (std::size_t c = 0; c < widths.size(); ++c) {
            widths[c] = std::max(widths[c], displayWidth(lines.back()[c]));
        }
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string line;
        padRight(line, lines[i][0], widths[0]);
        line += "  ";
        padLeft(line, lines[i][1], widths[1]);
        line += "  ";
        padRight(line, lines[i][2], widths[2]);
        if (result.amounts) {
            line += "  ";
            appendHundredths(line, result.amounts->lines[i].perPerson);
        }
        while (!line.empty() && line.back() == ' ') {
            line.pop_back();
        }
        out += line;
        out += '\n';
    }
    if (result.amounts) {
        out += remainderCaption;
        out += "  ";
        appendHundredths(out, result.amounts->remainder);
        out += '\n';
    }
}

void appendStepJson(std::string& out, const SuccessionResult& table, const SuccessionStep& step,
                    bool explained) {
    out += "{\"problem\":";
    appendJsonNumber(out, step.problem);
    out += ",\"deceased\":";
    appendJsonString(out, personId(table, step.deceased));
    out += ",\"portion\":";
    appendJsonNumber(out, step.portion);
    out += ",\"base\":";
    appendJsonNumber(out, step.base);
    out += ",\"gcd\":";
    appendJsonNumber(out, step.gcd);
    out += ",\"relation\":";
    appendJsonString(out, relationName(step.relation));
    out += ",\"relationCode\":";
    appendJsonString(out, relationCode(step.relation));
    out += ",\"multiplierBefore\":";
    appendJsonNumber(out, step.multiplierBefore);
    out += ",\"multiplierOwn\":";
    appendJsonNumber(out, step.multiplierOwn);
    out += ",\"combinedBase\":";
    appendJsonNumber(out, step.combinedBase);
    if (explained) {
        out += ",\"explanation\":";
        appendJsonString(out, stepSentence(table, step));
    }
    out += '}';
}

void appendPersonJson(std::string& out, const SuccessiveResult& result, std::size_t heir) {
    const SuccessionResult& table = result.outcome.result();
    const int person = result.heirs[heir];
    const SuccessionPerson& at = table.persons[static_cast<std::size_t>(person)];
    out += "{\"id\":";
    appendJsonString(out, personId(table, person));
    out += ",\"label\":";
    appendJsonString(out, personLabel(table, person));
    out += ",\"problem\":";
    appendJsonNumber(out, at.problem);
    out += ",\"line\":";
    appendJsonString(out, successionLines[static_cast<std::size_t>(at.line)].key);
    out += ",\"amount\":";
    appendJsonNumber(out, table.amount(person));
    out += ",\"reducedAmount\":";
    appendJsonNumber(out, table.reducedAmount(person));
    out += ",\"share\":";
    appendJsonString(out, reducedShareText(table.reducedAmount(person), table.reducedBase()));
    if (result.amounts) {
        out += ",\"estateAmount\":";
        appendJsonAmount(out, result.amounts->lines[heir].perPerson);
    }
    out += '}';
}

} // namespace

void appendSuccessiveText(std::string& out, const SuccessiveResult& result, bool explain) {
    const SuccessionResult& table = result.outcome.result();
    out += successionTitle;
    out += "\n\n";
    appendTable(out, table, result.personLabels);
    out += columnLegend;
    out += '\n';
    if (!table.steps.empty()) {
        out += '\n';
    }
    for (const SuccessionStep& step : table.steps) {
        out += explain ? stepSentence(table, step) : stepSummary(step);
        out += '\n';
    }
    out += '\n';
    if (result.amounts && result.deductionsGiven) {
        appendEstateText(out, *result.amounts);
    }
    appendResultText(out, result);
}

void appendSuccessiveJson(std::string& out, const SuccessiveResult& result) {
    const SuccessionResult& table = result.outcome.result();
    out += "{\"outcome\":\"successive\",\"steps\":[";
    for (std::size_t i = 0; i < table.steps.size(); ++i) {
        out += i == 0 ? "" : ",";
        appendStepJson(out, table, table.steps[i], result.explained);
    }
    out += "],\"base\":";
    appendJsonNumber(out, table.combinedBase());
    out += ",\"reducedBase\":";
    appendJsonNumber(out, table.reducedBase());
    out += ",\"result\":";
    appendJsonString(out, resultText(table));
    out += ",\"persons\":[";
    for (std::size_t i = 0; i < result.heirs.size(); ++i) {
        out += i == 0 ? "" : ",";
        appendPersonJson(out, result, i);
    }
    out += ']';
    if (result.amounts) {
        out += ",\"remainder\":";
        appendJsonAmount(out, result.amounts->remainder);
        if (result.deductionsGiven) {
            appendEstateJson(out, *result.amounts);
        }
    }
    out += '}';
}

void appendSuccessionRefusalJson(std::string& out, const SuccessionRefusal& refusal) {
    out += "{\"outcome\":\"error\",\"code\":";
    // Written as every other code of the command line is: UPPER_CASE.
    std::string code(successionCodeName(refusal.code));
    std::transform(code.begin(), code.end(), code.begin(), [](char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    appendJsonString(out, code);
    out += ",\"problem\":";
    if (refusal.problem > 0) {
        appendJsonNumber(out, refusal.problem);
    } else {
        out += "null";
    }
    // The entry and the message quote what the user wrote, which may be anything.
    out += ",\"entry\":";
    if (refusal.entry.empty()) {
        out += "null";
    } else {
        out += '"';
        appendUserText(out, refusal.entry);
        out += '"';
    }
    out += ",\"message\":\"";
    appendUserText(out, refusal.message);
    out += ".\"}";
}

} // namespace harzel::cli
