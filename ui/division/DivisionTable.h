// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the division window: a row per line of the division and the
// total row below them, as a model for a table view, and the same table as
// text for the clipboard and as HTML for the clipboard and the printed page.
#pragma once

#include "DivisionPage.h"

#include <QAbstractTableModel>
#include <vector>

class TaksimTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    // The columns, left to right, as their headers name them.
    static constexpr int columns = 6;

    using QAbstractTableModel::QAbstractTableModel;

    // Shows these lines and this total in place of the earlier ones.
    void setRows(std::vector<TaksimRow> rows, TaksimRow total);

    // The lines of the division, without the total row.
    const std::vector<TaksimRow>& lines() const { return rows_; }
    // The row shown at a row of the view: a line, or the total after them.
    const TaksimRow& rowAt(int row) const;
    bool isTotalRow(int row) const { return row == static_cast<int>(rows_.size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The header and every row, cells apart by tabs and rows ending with a
    // line break: a spreadsheet puts each cell in a cell of its own.
    QString tabSeparatedText() const;
    // The header and every row as an HTML table, for a word processor and the
    // printed page.
    // With colourSquares, each line's caption follows a square of its colour
    // in the picture of the division.
    QString htmlTable(bool colourSquares = false) const;

private:
    std::vector<TaksimRow> rows_;
    TaksimRow total_;
};
