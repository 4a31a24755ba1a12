// SPDX-License-Identifier: GPL-3.0-or-later
#include "FamilyComparisonModel.h"

#include "FamilyTreeLayout.h"
#include "harzel/Amounts.h"
#include "harzel/Period.h"
#include "harzel/School.h"

#include <algorithm>
#include <array>

namespace {

using harzel::family::ComparedPerson;
using harzel::family::FamilyComparison;
using harzel::statute::Fraction;

struct ColumnText {
    const char* header;
    QString FamilyComparisonRow::*cell;
    bool number; // right-aligned, so that the figures stand under each other
};

constexpr std::size_t columnTotal = 11;

const std::array<ColumnText, columnTotal> columnTexts = {{
    {"Kişi", &FamilyComparisonRow::person, false},
    {"Hanefî payı", &FamilyComparisonRow::hanafi, true},
    {"Gerekçe", &FamilyComparisonRow::reason, false},
    {"Medenî Kanun payı", &FamilyComparisonRow::statutory, true},
    {"Saklı pay", &FamilyComparisonRow::reserved, true},
    {"Dayanak (madde)", &FamilyComparisonRow::basis, false},
    {"Fark", &FamilyComparisonRow::difference, true},
    {"Hanefî tutar", &FamilyComparisonRow::hanafiAmount, true},
    {"Kanun tutarı", &FamilyComparisonRow::statutoryAmount, true},
    {"İntifa", &FamilyComparisonRow::usufruct, true},
    {"İntifa yükü", &FamilyComparisonRow::burden, true},
}};

const ColumnText& textOf(FamilyColumn column) {
    return columnTexts[static_cast<std::size_t>(column)];
}

QString fraction(const Fraction& share) {
    return QString::fromStdString(share.text());
}

QString lira(const std::optional<harzel::Kurus>& amount) {
    return amount ? QString::fromStdString(harzel::liraText(*amount)) : QString();
}

using Labels = std::map<std::string, QString>;

// The person as the heirs name him, by name and place ("Ali, oğlu"), as
// the engine words it; else his name, else where the drawing puts him.
QString personText(const ComparedPerson& person, const Labels& labels) {
    if (!person.label.empty()) {
        return QString::fromStdString(person.label);
    }
    const QString name = QString::fromStdString(person.name).trimmed();
    if (!name.isEmpty()) {
        return name;
    }
    for (const std::string& place : {person.path, person.key}) {
        if (const auto label = labels.find(place); label != labels.end()) {
            return label->second;
        }
    }
    return QString::fromStdString(person.key);
}

FamilyComparisonRow rowOf(const ComparedPerson& person, const Labels& labels) {
    return {QString::fromStdString(person.key),
            personText(person, labels),
            fraction(person.hanafi),
            QString::fromStdString(person.hanafiReason),
            fraction(person.statutory),
            fraction(person.reserved),
            QString::fromStdString(person.statutoryBasis),
            fraction(person.difference()),
            lira(person.hanafiAmount),
            lira(person.statutoryAmount),
            QStringLiteral("0"),
            QStringLiteral("0")};
}

QString utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The estate under both laws, deduction by deduction, as the window's
// summary beside the table shows it.
QString moneyTable(const FamilyComparison& comparison, const QString& school) {
    if (!comparison.hanafi.amounts) {
        return {};
    }
    const harzel::EstateSettlement& hanafi = *comparison.hanafi.amounts;
    // Where the Code divides nothing (a man's wives), its column holds a dash.
    const std::optional<harzel::statute::StatutoryAmounts>& statute = comparison.statutoryAmounts;
    const auto code = [&statute](harzel::Kurus harzel::statute::StatutoryAmounts::*field) {
        return statute ? std::optional<harzel::Kurus>((*statute).*field) : std::nullopt;
    };
    const auto given = [&statute](harzel::Kurus amount) {
        return statute ? std::optional<harzel::Kurus>(amount) : std::nullopt;
    };
    const harzel::EstateFigures& entered = hanafi.entered;
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\">"
                                  "<tr><th></th><th align=\"right\">") +
                   school.toHtmlEscaped() +
                   QStringLiteral("</th><th align=\"right\">Medenî Kanun</th></tr>");
    const auto row = [&html](const QString& caption, harzel::Kurus both,
                             const std::optional<harzel::Kurus>& statutory, bool bold = false) {
        const QString open = bold ? QStringLiteral("<b>") : QString();
        const QString close = bold ? QStringLiteral("</b>") : QString();
        html += QStringLiteral("<tr><td>") + open + caption.toHtmlEscaped() + close +
                QStringLiteral("</td><td align=\"right\">") + open + lira(both) + close +
                QStringLiteral("</td><td align=\"right\">") + open +
                (statutory ? lira(statutory) : QStringLiteral("—")) + close +
                QStringLiteral("</td></tr>");
    };
    using harzel::AmountField;
    using Amounts = harzel::statute::StatutoryAmounts;
    const harzel::Kurus afterFuneral =
        std::max<harzel::Kurus>(0, entered.gross - hanafi.funeralPaid);
    row(utf8(harzel::amountFieldCaption(AmountField::estate)), entered.gross, given(entered.gross));
    row(QStringLiteral("− ") + utf8(harzel::funeralPaidCaption), hanafi.funeralPaid,
        given(hanafi.funeralPaid));
    row(QStringLiteral("Teçhiz ve tekfinden sonra"), afterFuneral, given(afterFuneral));
    row(QStringLiteral("− ") + utf8(harzel::debtsPaidCaption), hanafi.debtsPaid,
        given(hanafi.debtsPaid));
    row(utf8(harzel::netEstateCaption), hanafi.net, code(&Amounts::net), true);
    if (entered.bequest > 0) {
        row(utf8(harzel::amountFieldCaption(AmountField::bequest)), entered.bequest,
            given(entered.bequest));
        row(QStringLiteral("− ") + utf8(harzel::bequestPaidCaption), hanafi.bequestPaid,
            code(&Amounts::bequestPaid));
        row(QStringLiteral("Vasiyetten kesilen"), entered.bequest - hanafi.bequestPaid,
            statute ? std::optional<harzel::Kurus>(entered.bequest - statute->bequestPaid)
                    : std::nullopt);
    }
    row(utf8(harzel::dividedCaption), hanafi.divided, code(&Amounts::divided), true);
    return html + QStringLiteral("</table>");
}

} // namespace

QString FamilyComparisonModel::reasonsText(int row) const {
    if (row < 0 || row >= rowCount()) {
        return {};
    }
    const FamilyComparisonRow& shown = rows_[static_cast<std::size_t>(row)];
    return school_ + QStringLiteral(": ") + shown.reason + QStringLiteral("\nMedenî Kanun: ") +
           shown.basis;
}

const QString& FamilyComparisonRow::cell(FamilyColumn column) const {
    return this->*textOf(column).cell;
}

QString familyColumnHeader(FamilyColumn column) {
    return QString::fromUtf8(textOf(column).header);
}

void FamilyComparisonModel::setComparison(const FamilyComparison& comparison,
                                          const harzel::statute::FamilyTree* tree) {
    const Labels labels = tree ? familyPersonLabels(*tree) : Labels();
    beginResetModel();
    rows_.clear();
    hasUsufruct_ = false;
    const std::string_view school = harzel::schoolCaption(comparison.hanafi.school.school);
    school_ = QString::fromUtf8(school.data(), static_cast<qsizetype>(school.size()));
    // Everyone of the family: those who take, then those who take nothing,
    // each with why under each law.
    for (const ComparedPerson& person : comparison.persons) {
        rows_.push_back(rowOf(person, labels));
        // A usufruct stands beside the ownership share, never in it.
        if (const auto* heir = harzel::statute::heirOf(comparison.statutory, person.key)) {
            rows_.back().usufruct = fraction(heir->usufruct);
            rows_.back().burden = fraction(heir->burden);
            hasUsufruct_ = hasUsufruct_ || !heir->usufruct.isZero() || !heir->burden.isZero();
        }
    }
    const std::string_view law = harzel::statute::periodShortName(comparison.statutory.period);
    lawHeader_ = harzel::statute::underTmk(comparison.statutory.period)
                     ? QString()
                     : QStringLiteral("Kanun payı: ") +
                           QString::fromUtf8(law.data(), static_cast<qsizetype>(law.size()));
    heirCount_ = rows_.size();
    for (const ComparedPerson& person : comparison.takingNothing) {
        rows_.push_back(rowOf(person, labels));
        rows_.back().takes = false;
    }
    hasAmounts_ = comparison.hanafi.amounts.has_value() || comparison.statutoryAmounts.has_value();
    statutoryRefusal_.clear();
    if (comparison.statutoryRefusal) {
        // The Code divides nothing here: its columns say so, never a figure.
        statutoryRefusal_ = QStringLiteral("Medenî Kanun: ") +
                            QString::fromStdString(comparison.statutoryRefusal->message) +
                            QLatin1Char('.');
        const QString none = QStringLiteral("—");
        for (FamilyComparisonRow& row : rows_) {
            for (QString* cell : {&row.statutory, &row.reserved, &row.basis, &row.difference,
                                  &row.statutoryAmount, &row.usufruct, &row.burden}) {
                *cell = none;
            }
        }
    }
    disposable_ = comparison.statutoryRefusal
                      ? QString()
                      : QStringLiteral("Tasarruf nisabı: ") + fraction(comparison.disposable);
    if (comparison.statutoryAmounts && !comparison.statutoryRefusal) {
        disposable_ +=
            QStringLiteral(" (") + lira(comparison.statutoryAmounts->disposable) + QLatin1Char(')');
    }
    money_ = moneyTable(comparison, school_);
    usufructNote_ = hasUsufruct_ ? utf8(harzel::statute::usufructNote) : QString();
    state_.clear();
    if (!comparison.statutory.state.isZero()) {
        state_ = QStringLiteral("Devlete kalan (TMK 501): ") + fraction(comparison.statutory.state);
        if (comparison.statutoryAmounts) {
            state_ +=
                QStringLiteral(" (") + lira(comparison.statutoryAmounts->state) + QLatin1Char(')');
        }
    }
    endResetModel();
}

void FamilyComparisonModel::clear() {
    beginResetModel();
    rows_.clear();
    hasAmounts_ = false;
    hasUsufruct_ = false;
    school_ = QStringLiteral("Hanefî");
    usufructNote_.clear();
    disposable_.clear();
    state_.clear();
    lawHeader_.clear();
    money_.clear();
    statutoryRefusal_.clear();
    endResetModel();
}

std::vector<FamilyColumn> FamilyComparisonModel::shownColumns() const {
    std::vector<FamilyColumn> columns;
    for (std::size_t i = 0; i <= static_cast<std::size_t>(FamilyColumn::statutoryAmount); ++i) {
        const auto column = static_cast<FamilyColumn>(i);
        if (!hasAmounts_ &&
            (column == FamilyColumn::hanafiAmount || column == FamilyColumn::statutoryAmount)) {
            continue;
        }
        columns.push_back(column);
        if (column == FamilyColumn::statutory && hasUsufruct_) {
            columns.push_back(FamilyColumn::usufruct);
            columns.push_back(FamilyColumn::burden);
        }
    }
    return columns;
}

int FamilyComparisonModel::columnOf(FamilyColumn column) const {
    const std::vector<FamilyColumn> columns = shownColumns();
    const auto found = std::find(columns.begin(), columns.end(), column);
    return found == columns.end() ? -1 : static_cast<int>(found - columns.begin());
}

int FamilyComparisonModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int FamilyComparisonModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shownColumns().size());
}

QVariant FamilyComparisonModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    const FamilyColumn column = shownColumns()[static_cast<std::size_t>(index.column())];
    const QString& text = rows_[static_cast<std::size_t>(index.row())].cell(column);
    switch (role) {
    case Qt::DisplayRole:
        return text;
    case Qt::ToolTipRole:
        // Why he takes it under each law, over any cell of his row.
        return reasonsText(index.row());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignVCenter |
                                   (textOf(column).number ? Qt::AlignRight : Qt::AlignLeft));
    default:
        return {};
    }
}

QVariant FamilyComparisonModel::headerData(int section, Qt::Orientation orientation,
                                           int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount()) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return columnHeader(shownColumns()[static_cast<std::size_t>(section)]);
}

QString FamilyComparisonModel::columnHeader(FamilyColumn column) const {
    if (column == FamilyColumn::statutory && !lawHeader_.isEmpty()) {
        return lawHeader_;
    }
    if (column == FamilyColumn::hanafi) {
        return school_ + QStringLiteral(" payı");
    }
    if (column == FamilyColumn::hanafiAmount) {
        return school_ + QStringLiteral(" tutar");
    }
    return familyColumnHeader(column);
}

QString FamilyComparisonModel::htmlTable(const std::vector<FamilyColumn>& columns) const {
    QString html =
        QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\" "
                       "style=\"border-collapse: collapse\">\n<thead><tr>");
    // The person's column is as wide as his longest name and place, so that
    // each stays on one line and the row reads as one line across.
    QString longest;
    for (const FamilyComparisonRow& row : rows_) {
        if (row.person.size() > longest.size()) {
            longest = row.person;
        }
    }
    const int personWidth =
        std::clamp(static_cast<int>(longest.size()) * 2, 12, 36); // in percent of the page
    for (FamilyColumn column : columns) {
        html +=
            (column == FamilyColumn::person ? QStringLiteral("<th width=\"%1%\">").arg(personWidth)
                                            : QStringLiteral("<th>")) +
            columnHeader(column).toHtmlEscaped() + QStringLiteral("</th>");
    }
    // The header row repeats at the top of every page the table runs onto.
    html += QStringLiteral("</tr></thead>\n");
    for (const FamilyComparisonRow& row : rows_) {
        html += QStringLiteral("<tr>");
        for (FamilyColumn column : columns) {
            // A person's name and place stay on one line, and so the row
            // reads as one line across.
            html += textOf(column).number            ? QStringLiteral("<td align=\"right\">")
                    : column == FamilyColumn::person ? QStringLiteral("<td nowrap>")
                                                     : QStringLiteral("<td>");
            html += row.cell(column).toHtmlEscaped() + QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}
