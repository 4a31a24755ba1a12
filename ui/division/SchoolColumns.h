// SPDX-License-Identifier: GPL-3.0-or-later
// The four schools side by side as a table: a row per heir, a column per
// school, a last column marking the rows where the schools part, and each
// share that differs from the Hanafi one in bold. The result window shows it
// in a table widget; the page prints the same cells as HTML.
#pragma once

#include "harzel/SchoolReport.h"

#include <QString>
#include <QStringList>
#include <vector>

class QTableWidget;

// The cells as both show them: the heir ("Oğlu (1)"), the four shares, "*"
// where the schools part; a bold share is one that differs from the Hanafi.
struct SchoolColumnsRow {
    QString heir;
    QStringList shares; // in the order of allSchools
    std::vector<bool> bold;
    bool differs = false;
};

struct SchoolColumns {
    QStringList headers; // "Vâris", the four schools, "Fark"
    std::vector<SchoolColumnsRow> rows;
    QString legend;
};

SchoolColumns schoolColumns(const harzel::SchoolTable& table);

// Fills the widget with the table's cells, read-only, the columns sized to
// their contents.
void fillSchoolTable(QTableWidget& widget, const SchoolColumns& columns);

// The same as an HTML table with the legend below it.
QString schoolColumnsHtml(const SchoolColumns& columns);
