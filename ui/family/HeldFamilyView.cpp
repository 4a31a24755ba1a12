// SPDX-License-Identifier: GPL-3.0-or-later
#include "HeldFamilyView.h"

#include "DivisionPage.h"
#include "harzel/HeldReport.h"

#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

using harzel::family::HeldFamily;

QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString cell(const QString& content, bool right = false) {
    return (right ? QStringLiteral("<td align=\"right\">") : QStringLiteral("<td>")) +
           content.toHtmlEscaped() + QStringLiteral("</td>");
}

QString headCell(const QString& content) {
    return QStringLiteral("<th>") + content.toHtmlEscaped() + QStringLiteral("</th>");
}

const QString tableStart =
    QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n<tr>");

QString paragraph(const QString& content) {
    return QStringLiteral("<p>") + content.toHtmlEscaped() + QStringLiteral("</p>\n");
}

QString notesList(const std::vector<std::string>& notes) {
    QString html = QStringLiteral("<ul>\n");
    for (const std::string& note : notes) {
        html += QStringLiteral("<li>") + (text(note) + QLatin1Char('.')).toHtmlEscaped() +
                QStringLiteral("</li>\n");
    }
    return html + QStringLiteral("</ul>\n");
}

// Each person's share now and in each outcome, the reserve's row last; with
// an estate what is paid now in money.
QString hanafiTable(const HeldFamily& held) {
    const harzel::HeldDivision& division = held.hanafi;
    const bool kept = division.reserve > 0;
    QString html = tableStart + headCell(QStringLiteral("Vâris")) +
                   headCell(kept ? text(harzel::heldNowCaption) : QStringLiteral("Taksim"));
    if (held.amounts) {
        html += headCell(QStringLiteral("Tutar"));
    }
    for (const harzel::HeldOutcome& outcome : division.outcomes) {
        html += headCell(text(harzel::heldOutcomeHeading(division.heir.kind, outcome.kind)));
    }
    html += QStringLiteral("</tr>\n");
    for (std::size_t i = 0; i < division.shares.size(); ++i) {
        const harzel::HeldShare& share = division.shares[i];
        html += QStringLiteral("<tr>") +
                cell(QString::fromStdString(harzel::heldShareLabel(division, share))) +
                cell(shareFraction(share.now, division.denominator), true);
        if (held.amounts) {
            html += cell(liraAmount(held.amounts->lines.at(i).perPerson), true);
        }
        for (const std::int64_t byOutcome : share.byOutcome) {
            html += cell(shareFraction(byOutcome, division.denominator), true);
        }
        html += QStringLiteral("</tr>\n");
    }
    if (kept) {
        html += QStringLiteral("<tr>") + cell(text(harzel::heldReserveCaption)) +
                cell(shareFraction(division.reserve, division.denominator), true);
        if (held.amounts) {
            html += cell(liraAmount(held.amounts->lines.back().total), true);
        }
        for (std::size_t o = 0; o < division.outcomes.size(); ++o) {
            html += QStringLiteral("<td></td>");
        }
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}

// The estate as it was settled over what is paid now.
QString estateLines(const harzel::EstateSettlement& amounts, bool deductionsGiven) {
    QString html;
    if (deductionsGiven) {
        html += paragraph(text(harzel::netEstateCaption) + QStringLiteral(": ") +
                          liraAmount(amounts.net));
    }
    html += paragraph(text(harzel::dividedCaption) + QStringLiteral(": ") +
                      liraAmount(amounts.divided));
    if (amounts.note) {
        html += paragraph(text(harzel::estateNoteText(*amounts.note)) + QLatin1Char('.'));
    }
    html += paragraph(text(harzel::remainderCaption) + QStringLiteral(": ") +
                      liraAmount(amounts.remainder));
    return html;
}

// One outcome divided by both laws, a row for each person who takes under
// either.
QString outcomeTable(const harzel::family::FamilyComparison& comparison) {
    const bool money = comparison.hanafi.amounts.has_value();
    QString html =
        tableStart + headCell(QStringLiteral("Kişi")) + headCell(QStringLiteral("Hanefî")) +
        (money ? headCell(QStringLiteral("Hanefî tutar")) : QString()) +
        headCell(QStringLiteral("Medenî Kanun")) +
        (money ? headCell(QStringLiteral("MK tutar")) : QString()) + QStringLiteral("</tr>\n");
    for (const harzel::family::ComparedPerson& person : comparison.persons) {
        if (person.hanafi.isZero() && person.statutory.isZero()) {
            continue;
        }
        html += QStringLiteral("<tr>") + cell(QString::fromStdString(person.label)) +
                cell(QString::fromStdString(person.hanafi.text()), true);
        if (money) {
            html += cell(person.hanafiAmount ? liraAmount(*person.hanafiAmount) : QString(), true);
        }
        html += cell(comparison.statutoryRefusal ? QStringLiteral("—")
                                                 : QString::fromStdString(person.statutory.text()),
                     true);
        if (money) {
            html += cell(person.statutoryAmount ? liraAmount(*person.statutoryAmount) : QString(),
                         true);
        }
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}

} // namespace

QString heldFamilyHtml(const HeldFamily& held, const QString& note) {
    const harzel::HeldDivision& division = held.hanafi;
    QString html = note.isEmpty() ? QString() : paragraph(note);
    html += QStringLiteral("<h3>Hanefî hukuku</h3>\n");
    html += hanafiTable(held);
    if (held.amounts) {
        html += estateLines(*held.amounts, held.deductionsGiven);
    }
    html += notesList(harzel::heldDivisionNotes(division));
    html += QStringLiteral("<h3>Türk Medeni Kanunu</h3>\n");
    html += paragraph(text(harzel::heldStatuteLead(held)));
    for (const harzel::family::HeldFamilyOutcome& outcome : held.outcomes) {
        html += QStringLiteral("<h4>") +
                text(harzel::heldOutcomeHeading(division.heir.kind, outcome.kind)).toHtmlEscaped() +
                QStringLiteral("</h4>\n");
        if (outcome.comparison.statutoryRefusal) {
            html += paragraph(QString::fromStdString(outcome.comparison.statutoryRefusal->message) +
                              QStringLiteral(" (Medenî Kanun)."));
        }
        html += outcomeTable(outcome.comparison);
    }
    html += notesList(harzel::family::heldStatuteNotes(division.heir.kind));
    return html;
}

THeldFamilyView::THeldFamilyView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("heldFamilyView"));
    text = new QTextBrowser(this);
    text->setObjectName(QStringLiteral("heldFamilyText"));
    text->setOpenLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text);
}

void THeldFamilyView::showHeld(const HeldFamily& held, const QString& note) {
    text->setHtml(heldFamilyHtml(held, note));
}

void THeldFamilyView::clear() {
    text->clear();
}
