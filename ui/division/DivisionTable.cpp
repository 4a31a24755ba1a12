// SPDX-License-Identifier: GPL-3.0-or-later
#include "DivisionTable.h"

#include "SharePicture.h"

#include <QFont>
#include <array>

namespace {

using Cell = QString TaksimRow::*;

struct TableColumn {
    const char* header;
    Cell cell;
    bool number; // right-aligned, so that the digits stand under each other
};

const std::array<TableColumn, TaksimTableModel::columns> tableColumns = {{
    {"Vâris", &TaksimRow::caption, false},
    {"Kişi", &TaksimRow::count, true},
    {"Kişi başına hisse", &TaksimRow::fraction, true},
    {"Yüzde", &TaksimRow::percent, true},
    {"Kişi başına miktar", &TaksimRow::perPerson, true},
    {"Sınıfın toplamı", &TaksimRow::lineTotal, true},
}};

QString header(int column) {
    return QString::fromUtf8(tableColumns[static_cast<std::size_t>(column)].header);
}

} // namespace

void TaksimTableModel::setRows(std::vector<TaksimRow> rows, TaksimRow total) {
    beginResetModel();
    rows_ = std::move(rows);
    total_ = std::move(total);
    endResetModel();
}

const TaksimRow& TaksimTableModel::rowAt(int row) const {
    return isTotalRow(row) ? total_ : rows_.at(static_cast<std::size_t>(row));
}

int TaksimTableModel::rowCount(const QModelIndex& parent) const {
    // The total row stands below the lines; without lines there is no total.
    return parent.isValid() || rows_.empty() ? 0 : static_cast<int>(rows_.size()) + 1;
}

int TaksimTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns;
}

QVariant TaksimTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const TableColumn& column = tableColumns[static_cast<std::size_t>(index.column())];
    switch (role) {
    case Qt::DisplayRole:
        return rowAt(index.row()).*column.cell;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignVCenter |
                                   (column.number ? Qt::AlignRight : Qt::AlignLeft));
    case Qt::DecorationRole:
        // The line's colour in the picture of the division.
        if (index.column() == 0 && !isTotalRow(index.row())) {
            return shareColour(static_cast<std::size_t>(index.row()));
        }
        return {};
    case Qt::FontRole:
        if (isTotalRow(index.row())) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    default:
        return {};
    }
}

QVariant TaksimTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columns) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return header(section);
}

QString TaksimTableModel::tabSeparatedText() const {
    QStringList lines;
    QStringList cells;
    for (int column = 0; column < columns; ++column) {
        cells << header(column);
    }
    lines << cells.join(QLatin1Char('\t'));
    for (int row = 0; row < rowCount(); ++row) {
        cells.clear();
        for (const TableColumn& column : tableColumns) {
            cells << rowAt(row).*column.cell;
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString TaksimTableModel::htmlTable(bool colourSquares) const {
    QString html = QStringLiteral(
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" style=\"border-collapse: "
        "collapse\">\n<thead><tr>");
    for (int column = 0; column < columns; ++column) {
        html += QStringLiteral("<th>") + header(column).toHtmlEscaped() + QStringLiteral("</th>");
    }
    // A header row repeats at the top of every page the table runs onto.
    html += QStringLiteral("</tr></thead>\n");
    for (int row = 0; row < rowCount(); ++row) {
        const bool total = isTotalRow(row);
        html += QStringLiteral("<tr>");
        for (const TableColumn& column : tableColumns) {
            html += column.number ? QStringLiteral("<td align=\"right\">") : QStringLiteral("<td>");
            if (colourSquares && !total && column.cell == &TaksimRow::caption) {
                html += QStringLiteral("<span style=\"color:%1\">&#9632;</span>&nbsp;")
                            .arg(shareColour(static_cast<std::size_t>(row)).name());
            }
            const QString text = (rowAt(row).*column.cell).toHtmlEscaped();
            html += total ? QStringLiteral("<b>") + text + QStringLiteral("</b>") : text;
            html += QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}
