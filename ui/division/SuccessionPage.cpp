// SPDX-License-Identifier: GPL-3.0-or-later
#include "SuccessionPage.h"

#include "harzel/SuccessionRows.h"
#include "harzel/SuccessionTexts.h"

#include <vector>

namespace {

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

QString escaped(const std::string& utf8) {
    return text(utf8).toHtmlEscaped();
}

QString number(std::int64_t value) {
    return text(harzel::groupedNumber(value));
}

// The rows that share the estate: living persons with a part.
std::vector<harzel::SuccessionRow> heirRows(const harzel::SuccessionResult& result) {
    std::vector<harzel::SuccessionRow> rows;
    for (const harzel::SuccessionRow& row : harzel::successionRows(result)) {
        if (result.amount(row.firstPerson) > 0) {
            rows.push_back(row);
        }
    }
    return rows;
}

// The steps in which the person received a part of a later deceased's.
QStringList rowExplanations(const harzel::SuccessionResult& result, int person) {
    QStringList sentences;
    for (const harzel::SuccessionStep& step : result.steps) {
        const harzel::SuccessionProblem& problem =
            result.problems.at(static_cast<std::size_t>(step.problem - 1));
        for (const harzel::ProblemEntry& entry : problem.entries) {
            if (entry.person == person && entry.siham > 0) {
                sentences << text(harzel::stepSentence(result, step));
            }
        }
    }
    sentences << text(harzel::resultText(result));
    return sentences;
}

QString cellHtml(const QString& shown, bool right) {
    return (right ? QStringLiteral("<td align=\"right\">") : QStringLiteral("<td>")) + shown +
           QStringLiteral("</td>");
}

// The classical table: the multipliers above the columns, the bases, a row
// per person.
QString tableHtml(const harzel::SuccessionResult& result) {
    const std::vector<harzel::SuccessionColumn> columns = harzel::successionColumns(result);
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n"
                                  "<tr><th></th>");
    for (const harzel::SuccessionColumn& column : columns) {
        html += QStringLiteral("<th>") + escaped(column.caption) + QStringLiteral("</th>");
    }
    html += QStringLiteral("</tr>\n<tr>") +
            cellHtml(escaped(std::string(harzel::multiplierCaption)), false);
    for (const harzel::SuccessionColumn& column : columns) {
        html += cellHtml(
            column.multiplier ? QStringLiteral("×") + number(*column.multiplier) : QString(), true);
    }
    html +=
        QStringLiteral("</tr>\n<tr>") + cellHtml(escaped(std::string(harzel::baseCaption)), false);
    for (const harzel::SuccessionColumn& column : columns) {
        html += cellHtml(number(column.base), true);
    }
    html += QStringLiteral("</tr>\n");
    for (const harzel::SuccessionRow& row : harzel::successionRows(result)) {
        html += QStringLiteral("<tr>") + cellHtml(escaped(row.label), false);
        for (const harzel::SuccessionColumn& column : columns) {
            const auto figure = harzel::columnFigure(result, column, row.firstPerson);
            html += cellHtml(figure ? number(*figure) : QString(), true);
        }
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table>\n<p>") + escaped(std::string(harzel::columnLegend)) +
            QStringLiteral("</p>\n<p><b>") + escaped(harzel::resultText(result)) +
            QStringLiteral("</b></p>\n");
    return html;
}

// Problem k: who died, each heir's sihām of its tashih as that problem names
// him, why a zero, and, for a later death, how it joins the table. The whole
// stands in the one cell of a table, whose row the printed pages never cut:
// problems follow one another on a page and none is split across two.
QString problemPage(const harzel::SuccessionResult& result, std::size_t k) {
    const harzel::SuccessionProblem& problem = result.problems[k];
    QString html = QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\">"
                                  "<tr><td>\n<h3>%1. mesele (tashih %2)</h3>\n")
                       .arg(k + 1)
                       .arg(number(problem.base));
    if (problem.deceased >= 0) {
        html += QStringLiteral("<p>Ölen: ") +
                escaped(harzel::personLabel(result, problem.deceased)) + QStringLiteral("</p>\n");
    }
    html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">\n");
    for (const harzel::ProblemEntry& entry : problem.entries) {
        html += QStringLiteral("<tr>") +
                cellHtml(escaped(harzel::entryLabel(result, k, entry)), false) +
                QStringLiteral("<td width=\"24\"></td>") + cellHtml(number(entry.siham), true) +
                QStringLiteral("<td width=\"12\"></td>") +
                cellHtml(escaped(harzel::zeroReason(result, k, entry)), false) +
                QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table>\n");
    if (k > 0) {
        html += QStringLiteral("<p>") + escaped(harzel::stepSentence(result, result.steps[k - 1])) +
                QStringLiteral("</p>\n");
    }
    return html + QStringLiteral("</td></tr></table>\n");
}

} // namespace

TaksimPage successionTaksimPage(const harzel::SuccessionResult& result,
                                const harzel::EstateFigures& figures) {
    const std::vector<harzel::SuccessionRow> rows = heirRows(result);
    const std::int64_t base = result.reducedBase();
    std::vector<harzel::LineShare> shares;
    for (const harzel::SuccessionRow& row : rows) {
        shares.push_back({row.persons, result.reducedAmount(row.firstPerson)});
    }
    const harzel::EstateSettlement settlement = harzel::settleEstate(figures, shares, base);
    // The estate's figures as a single death's page writes them.
    TaksimPage page = taksimPage(harzel::Division{}, harzel::Explanation{}, settlement);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const harzel::SuccessionRow& shown = rows[i];
        const std::int64_t share = result.reducedAmount(shown.firstPerson);
        TaksimRow row;
        row.caption = text(shown.label);
        row.count = QString::number(shown.persons);
        row.share = share;
        row.denominator = base;
        row.persons = shown.persons;
        row.fraction = shareFraction(share, base);
        row.percent = sharePercent(share, base);
        row.perPerson = liraAmount(settlement.lines[i].perPerson);
        row.lineTotal = liraAmount(settlement.lines[i].total);
        row.explanations = rowExplanations(result, shown.firstPerson);
        page.rows.push_back(row);
    }
    page.total.fraction = shareFraction(base, base);
    page.total.percent = sharePercent(base, base);
    page.notes << text(harzel::resultText(result));
    for (const harzel::SuccessionStep& step : result.steps) {
        page.notes << text(harzel::stepSentence(result, step));
    }
    page.successionTable = tableHtml(result);
    for (std::size_t k = 0; k < result.problems.size(); ++k) {
        page.stepPages << problemPage(result, k);
    }
    return page;
}
