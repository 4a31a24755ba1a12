// SPDX-License-Identifier: GPL-3.0-or-later
#include "SchoolColumns.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <array>
#include <string>
#include <string_view>

namespace {

QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

SchoolColumnsRow columnsRow(const QString& heir,
                            const std::array<std::string, harzel::schoolCount>& shares,
                            bool differs) {
    SchoolColumnsRow row;
    row.heir = heir;
    row.differs = differs;
    for (const std::string& share : shares) {
        row.shares << QString::fromStdString(share);
        row.bold.push_back(share != shares[0]);
    }
    return row;
}

} // namespace

SchoolColumns schoolColumns(const harzel::SchoolTable& table) {
    SchoolColumns columns;
    columns.headers << QStringLiteral("Vâris");
    for (const harzel::School school : harzel::allSchools) {
        columns.headers << text(harzel::schoolCaption(school));
    }
    columns.headers << QStringLiteral("Fark");
    for (const harzel::SchoolTableRow& row : table.rows) {
        columns.rows.push_back(columnsRow(
            text(row.caption) + QStringLiteral(" (%1)").arg(row.count), row.shares, row.differs));
    }
    if (table.anyTreasury) {
        columns.rows.push_back(
            columnsRow(QStringLiteral("Beytülmâl"), table.treasury, table.treasuryDiffers));
    }
    columns.legend = QStringLiteral("Her pay bir kişinin terikeden payıdır; * mezheplerin "
                                    "ayrıldığı satır, kalın yazılan pay Hanefî'ninkinden ayrılır.");
    return columns;
}

void fillSchoolTable(QTableWidget& widget, const SchoolColumns& columns) {
    widget.clear();
    widget.setColumnCount(static_cast<int>(columns.headers.size()));
    widget.setRowCount(static_cast<int>(columns.rows.size()));
    widget.setHorizontalHeaderLabels(columns.headers);
    widget.setEditTriggers(QAbstractItemView::NoEditTriggers);
    const auto item = [](const QString& cell, Qt::Alignment alignment, bool bold) {
        auto* shown = new QTableWidgetItem(cell);
        shown->setTextAlignment(alignment | Qt::AlignVCenter);
        if (bold) {
            QFont font = shown->font();
            font.setBold(true);
            shown->setFont(font);
        }
        return shown;
    };
    for (std::size_t r = 0; r < columns.rows.size(); ++r) {
        const SchoolColumnsRow& row = columns.rows[r];
        const int at = static_cast<int>(r);
        widget.setItem(at, 0, item(row.heir, Qt::AlignLeft, false));
        for (qsizetype s = 0; s < row.shares.size(); ++s) {
            widget.setItem(
                at, static_cast<int>(s) + 1,
                item(row.shares[s], Qt::AlignRight, row.bold[static_cast<std::size_t>(s)]));
        }
        widget.setItem(
            at, static_cast<int>(row.shares.size()) + 1,
            item(row.differs ? QStringLiteral("*") : QString(), Qt::AlignHCenter, false));
    }
    widget.resizeColumnsToContents();
    widget.resizeRowsToContents();
}

QString schoolColumnsHtml(const SchoolColumns& columns) {
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n<tr>");
    for (const QString& header : columns.headers) {
        html += QStringLiteral("<th>") + header.toHtmlEscaped() + QStringLiteral("</th>");
    }
    html += QStringLiteral("</tr>\n");
    for (const SchoolColumnsRow& row : columns.rows) {
        html += QStringLiteral("<tr><td>") + row.heir.toHtmlEscaped() + QStringLiteral("</td>");
        for (qsizetype s = 0; s < row.shares.size(); ++s) {
            const QString share = row.shares[s].toHtmlEscaped();
            html += QStringLiteral("<td align=\"right\">") +
                    (row.bold[static_cast<std::size_t>(s)]
                         ? QStringLiteral("<b>") + share + QStringLiteral("</b>")
                         : share) +
                    QStringLiteral("</td>");
        }
        html += QStringLiteral("<td align=\"center\">") +
                (row.differs ? QStringLiteral("*") : QString()) + QStringLiteral("</td></tr>\n");
    }
    return html + QStringLiteral("</table>\n<p>") + columns.legend.toHtmlEscaped() +
           QStringLiteral("</p>\n");
}
