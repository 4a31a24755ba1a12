// SPDX-License-Identifier: GPL-3.0-or-later
#include "HeldPage.h"

#include "harzel/HeirClasses.h"
#include "harzel/HeldReport.h"
#include "harzel/Unit3.h"

#include <string>
#include <string_view>

namespace {

QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The group as the windows name heirs: the entry window's caption of the
// class, the distant residuary's, or the heir not yet known's own.
QString captionOf(const harzel::HeldDivision& division, const harzel::HeldShare& share) {
    if (share.uncertain) {
        switch (division.heir.kind) {
        case harzel::UncertainKind::unborn:
            return QStringLiteral("Haml (ana rahmindeki çocuk)");
        case harzel::UncertainKind::missing:
            return QStringLiteral("Mefkûd (") +
                   text(harzel::heirClasses.at(static_cast<std::size_t>(division.heir.missingClass))
                            .turkishName) +
                   QLatin1Char(')');
        case harzel::UncertainKind::hermaphrodite:
            return QStringLiteral("Hünsâ");
        }
    }
    if (share.entryClass >= 0) {
        return text(harzel::heirClasses.at(static_cast<std::size_t>(share.entryClass)).turkishName);
    }
    if (share.distantClass > 0) {
        return text(harzel::asabeCaptions.at(static_cast<std::size_t>(share.distantClass)));
    }
    return QString::fromStdString(harzel::heldShareLabel(division, share));
}

// Shown on the page and in the window: nobody who never takes anything.
bool shown(const harzel::HeldShare& share) {
    return !(share.uncertain && share.now == 0);
}

QString outcomeHeading(const harzel::HeldDivision& division, const harzel::HeldOutcome& outcome) {
    return QString::fromStdString(harzel::heldOutcomeHeading(division.heir.kind, outcome.kind));
}

} // namespace

TaksimPage heldTaksimPage(const harzel::HeldDivision& division,
                          const harzel::EstateSettlement& settlement) {
    TaksimPage page;
    setEstateFigures(page, settlement);
    const std::int64_t denominator = division.denominator;
    for (std::size_t i = 0; i < division.shares.size(); ++i) {
        const harzel::HeldShare& share = division.shares[i];
        TaksimRow row;
        row.caption = captionOf(division, share);
        row.count = QString::number(share.count);
        row.share = share.now;
        row.denominator = denominator;
        row.persons = share.count;
        row.fraction = shareFraction(share.now, denominator);
        row.percent = sharePercent(share.now, denominator);
        row.perPerson = liraAmount(settlement.lines.at(i).perPerson);
        row.lineTotal = liraAmount(settlement.lines.at(i).total);
        for (std::size_t o = 0; o < division.outcomes.size(); ++o) {
            row.explanations << outcomeHeading(division, division.outcomes[o]) +
                                    QStringLiteral(": ") +
                                    shareFraction(share.byOutcome.at(o), denominator);
        }
        page.enteredHeirs.push_back({row.caption, row.count});
        if (shown(share)) {
            page.rows.push_back(row);
        }
    }
    if (division.reserve > 0) {
        TaksimRow reserve;
        reserve.caption = text(harzel::heldReserveCaption);
        reserve.share = division.reserve;
        reserve.denominator = denominator;
        reserve.persons = 1;
        reserve.fraction = shareFraction(division.reserve, denominator);
        reserve.percent = sharePercent(division.reserve, denominator);
        reserve.lineTotal = liraAmount(settlement.lines.back().total);
        page.rows.push_back(reserve);
    }
    for (const std::string& note : harzel::heldDivisionNotes(division)) {
        page.notes << QString::fromStdString(note) + QLatin1Char('.');
    }
    // Why the reserve waits, and for what: the rules of the case.
    if (division.reserve > 0) {
        page.rows.back().explanations = page.notes;
    }
    std::string outcomes;
    harzel::appendHeldOutcomes(outcomes, division, "\n");
    page.outcomeLines = QString::fromStdString(outcomes).trimmed().split(QLatin1Char('\n'));
    page.heldOutcomes = heldOutcomesHtml(division);
    page.total.caption = QStringLiteral("Toplam");
    page.total.fraction = shareFraction(denominator, denominator);
    page.total.percent = sharePercent(denominator, denominator);
    page.total.lineTotal = liraAmount(settlement.distributed);
    page.remainder =
        text(harzel::remainderCaption) + QStringLiteral(": ") + liraAmount(settlement.remainder);
    return page;
}

QString heldOutcomesHtml(const harzel::HeldDivision& division) {
    const std::int64_t denominator = division.denominator;
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n"
                                  "<tr><th>Vâris</th><th>Sayı</th><th>") +
                   // Nothing kept back: what is paid is the division, as the
                   // report calls it.
                   (division.reserve > 0 ? text(harzel::heldNowCaption).toHtmlEscaped()
                                         : QStringLiteral("Taksim")) +
                   QStringLiteral("</th>");
    for (const harzel::HeldOutcome& outcome : division.outcomes) {
        html += QStringLiteral("<th>") + outcomeHeading(division, outcome).toHtmlEscaped() +
                QStringLiteral("</th>");
    }
    html += QStringLiteral("</tr>\n");
    const auto cell = [&](std::int64_t share) {
        return QStringLiteral("<td align=\"right\">") + shareFraction(share, denominator) +
               QStringLiteral("</td>");
    };
    for (const harzel::HeldShare& share : division.shares) {
        html += QStringLiteral("<tr><td>") + captionOf(division, share).toHtmlEscaped() +
                QStringLiteral("</td><td align=\"right\">") + QString::number(share.count) +
                QStringLiteral("</td>") + cell(share.now);
        for (const std::int64_t byOutcome : share.byOutcome) {
            html += cell(byOutcome);
        }
        html += QStringLiteral("</tr>\n");
    }
    if (division.reserve > 0) {
        html += QStringLiteral("<tr><td>") + text(harzel::heldReserveCaption).toHtmlEscaped() +
                QStringLiteral("</td><td></td>") + cell(division.reserve);
        for (std::size_t o = 0; o < division.outcomes.size(); ++o) {
            html += QStringLiteral("<td></td>");
        }
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n<p>Her pay bir kişinin terikeden payıdır; her "
                                 "ihtimal ortak paydada tam bir taksimdir.</p>\n");
}
