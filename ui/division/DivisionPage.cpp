// SPDX-License-Identifier: GPL-3.0-or-later
#include "DivisionPage.h"

#include "harzel/Amounts.h"
#include "harzel/HeirClasses.h"
#include "harzel/HeirIdentity.h"
#include "harzel/Hundredths.h"
#include "harzel/KinDivision.h"
#include "harzel/SchoolExplanation.h"
#include "harzel/SchoolReport.h"

QString liraAmount(harzel::Kurus amount) {
    return QString::fromStdString(harzel::liraText(amount));
}

QString sharePercent(std::int64_t share, std::int64_t denominator) {
    // Turkish writes the sign before the figure: %12,50.
    return QLatin1Char('%') + QString::fromStdString(harzel::turkishHundredths(
                                  harzel::percentHundredths(share, denominator)));
}

QString shareFraction(std::int64_t share, std::int64_t denominator) {
    return QStringLiteral("%1/%2").arg(share).arg(denominator);
}

namespace {

QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString caption(harzel::AmountField field) {
    return text(harzel::amountFieldCaption(field));
}

bool takesNothing(const harzel::ExplanationRecord& record) {
    const harzel::Status status = harzel::statusOf(record.reason);
    return status == harzel::Status::excluded || status == harzel::Status::nothingLeft;
}

// The heir classes of a line as the windows name them: "Oğlunun kızı ve
// Oğlunun oğlunun kızı" where one line stands for two classes.
QString captionOf(const harzel::HeirIdentity& heirs) {
    if (!heirs.kin.empty()) {
        return QString::fromStdString(harzel::kinPhrase(heirs.kin));
    }
    if (heirs.distantClass != 0) {
        return text(harzel::asabeCaptions[static_cast<std::size_t>(heirs.distantClass)]);
    }
    QStringList names;
    for (int i = 0; i < harzel::heirClassCount; ++i) {
        if (heirs.contains(i)) {
            names << text(harzel::heirClasses[static_cast<std::size_t>(i)].turkishName);
        }
    }
    return names.join(QStringLiteral(" ve "));
}

// Whether an explanation record speaks of one of the classes of a line.
bool speaksOf(const harzel::ExplanationRecord& record, const harzel::HeirIdentity& heirs) {
    if (heirs.distantClass != 0) {
        return record.heirName == "asabe";
    }
    const int index = harzel::heirClassIndex(record.heirName);
    return index >= 0 && heirs.contains(index);
}

// Why the record's heir takes what he takes: the school's rule where it
// changes his line, the Hanafi sentence otherwise.
QString sentenceOf(const harzel::ExplanationRecord& record, const harzel::SchoolDivision* school) {
    return QString::fromStdString(school != nullptr ? harzel::schoolExplanationText(record, *school)
                                                    : harzel::explanationText(record));
}

TaksimRow row(const harzel::Division& division, const harzel::DivisionLine& line,
              const harzel::LineAmount& amount, const harzel::Explanation& explanation,
              const harzel::SchoolDivision* school) {
    TaksimRow row;
    row.caption = captionOf(line.heirs);
    if (row.caption.isEmpty()) {
        row.caption = text(line.label);
    }
    row.count = QString::number(line.count);
    row.share = line.share;
    row.denominator = division.denominator;
    row.persons = line.count;
    row.fraction = shareFraction(line.share, division.denominator);
    row.percent = sharePercent(line.share, division.denominator);
    row.perPerson = liraAmount(amount.perPerson);
    row.lineTotal = liraAmount(amount.total);
    if (division.kin) {
        row.explanations << QString::fromStdString(harzel::kinLineSentence(division, line));
        return row;
    }
    for (const harzel::ExplanationRecord& record : explanation.records()) {
        if (speaksOf(record, line.heirs)) {
            row.explanations << sentenceOf(record, school);
        }
    }
    return row;
}

// Among the distant kindred the persons entered are the division's lines
// (those who take nothing included), and the case has one note.
void explainKin(TaksimPage& page, const harzel::Division& division) {
    for (const harzel::DivisionLine& line : division.lines()) {
        page.enteredHeirs.push_back({captionOf(line.heirs), QString::number(line.count)});
        const QString sentence = QString::fromStdString(harzel::kinLineSentence(division, line));
        page.explanations << sentence;
        if (line.share == 0) {
            page.excluded << sentence;
        }
    }
    page.notes << QString::fromStdString(harzel::kinCaseNote(division));
}

// With nobody to inherit the estate goes to the treasury: a row of its own,
// the whole of what the heirs would share.
TaksimRow treasuryRow(const harzel::Division& division,
                      const harzel::EstateSettlement& settlement) {
    TaksimRow row;
    row.caption = QStringLiteral("Beytülmâl");
    row.share = division.denominator;
    row.denominator = division.denominator;
    row.persons = 1;
    row.fraction = shareFraction(division.denominator, division.denominator);
    row.percent = sharePercent(division.denominator, division.denominator);
    row.lineTotal = liraAmount(settlement.treasury);
    row.explanations << QString::fromStdString(harzel::kinCaseNote(division));
    return row;
}

// What the school leaves the treasury under its classical view: a row of its
// own beside the heirs', with its amount.
TaksimRow schoolTreasuryRow(const harzel::SchoolDivision& school,
                            const harzel::EstateSettlement& settlement) {
    const std::int64_t denominator = school.division.denominator;
    TaksimRow row;
    row.caption = QStringLiteral("Beytülmâl");
    row.share = school.treasuryShare;
    row.denominator = denominator;
    row.persons = 1;
    row.fraction = shareFraction(school.treasuryShare, denominator);
    row.percent = sharePercent(school.treasuryShare, denominator);
    row.lineTotal = liraAmount(settlement.treasury);
    row.explanations << QString::fromStdString(harzel::treasuryNoteText(school));
    return row;
}

} // namespace

void setEstateFigures(TaksimPage& page, const harzel::EstateSettlement& settlement) {
    using harzel::AmountField;
    const harzel::EstateFigures& entered = settlement.entered;
    page.entered = {
        {caption(AmountField::estate), liraAmount(entered.gross)},
        {caption(AmountField::funeral), liraAmount(entered.funeral)},
        {caption(AmountField::debts), liraAmount(entered.debts)},
        {caption(AmountField::bequest), liraAmount(entered.bequest)},
    };
    if (harzel::deductionsCutShort(settlement)) {
        page.settled.push_back(
            {text(harzel::funeralPaidCaption), liraAmount(settlement.funeralPaid)});
        page.settled.push_back({text(harzel::debtsPaidCaption), liraAmount(settlement.debtsPaid)});
    }
    page.settled.push_back({text(harzel::netEstateCaption), liraAmount(settlement.net)});
    page.settled.push_back({text(harzel::bequestPaidCaption), liraAmount(settlement.bequestPaid)});
    page.settled.push_back({text(harzel::dividedCaption), liraAmount(settlement.divided)});
    if (settlement.note) {
        page.estateNotes << text(harzel::estateNoteText(*settlement.note)) + QLatin1Char('.');
    }
}

namespace {

TaksimPage pageOf(const harzel::Division& division, const harzel::Explanation& explanation,
                  const harzel::EstateSettlement& settlement,
                  const harzel::SchoolDivision* school) {
    TaksimPage page;
    if (division.kin) {
        explainKin(page, division);
    }
    for (const harzel::ExplanationRecord& record : explanation.records()) {
        page.enteredHeirs.push_back({text(record.caption), QString::number(record.count)});
        const QString sentence = sentenceOf(record, school);
        page.explanations << sentence;
        if (takesNothing(record)) {
            page.excluded << sentence;
        }
    }
    for (const harzel::CaseNote& note : explanation.notes()) {
        page.notes << QString::fromStdString(harzel::noteText(note));
    }
    setEstateFigures(page, settlement);

    const auto lines = division.lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        page.rows.push_back(row(division, lines[i], settlement.lines.at(i), explanation, school));
    }
    if (school != nullptr && school->treasuryShare != 0) {
        page.rows.push_back(schoolTreasuryRow(*school, settlement));
    } else if (division.toTreasury()) {
        page.rows.push_back(treasuryRow(division, settlement));
    }
    page.total.caption = QStringLiteral("Toplam");
    // Every division gives out the whole estate over its denominator.
    page.total.fraction = shareFraction(division.denominator, division.denominator);
    page.total.percent = sharePercent(division.denominator, division.denominator);
    page.total.lineTotal = liraAmount(settlement.distributed + settlement.treasury);
    page.remainder =
        text(harzel::remainderCaption) + QStringLiteral(": ") + liraAmount(settlement.remainder);
    return page;
}

} // namespace

TaksimPage taksimPage(const harzel::Division& division, const harzel::Explanation& explanation,
                      const harzel::EstateSettlement& settlement) {
    return pageOf(division, explanation, settlement, nullptr);
}

TaksimPage schoolTaksimPage(const harzel::SchoolDivision& school,
                            const harzel::Explanation& explanation,
                            const harzel::EstateSettlement& settlement) {
    TaksimPage page = pageOf(school.division, explanation, settlement, &school);
    std::string heading;
    harzel::appendSchoolHeading(heading, school.choice, "");
    page.school = QString::fromStdString(heading);
    if (const std::string treasury = harzel::treasuryNoteText(school); !treasury.empty()) {
        page.notes << QString::fromStdString(treasury);
    }
    return page;
}
