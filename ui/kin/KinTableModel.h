// SPDX-License-Identifier: GPL-3.0-or-later
// The distant relatives typed so far, as the table of the distant-kindred
// window shows them: the relation in Turkish, its class and how many persons.
#pragma once

#include "harzel/KinPath.h"
#include "harzel/KinRefusal.h"

#include <QAbstractTableModel>
#include <string>
#include <vector>

class KinTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { relationColumn, classColumn, countColumn, columnCount_ };

    // One relative: the path and the count's text, which the engine reads.
    struct Row {
        harzel::KinPath path;
        std::string count;
    };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The rows as the engine takes them, in the order typed, which is the
    // order of the report's lines and of the numbers its messages give.
    std::vector<harzel::KinEntry> entries() const;
    void append(Row row);
    // Does nothing for a row that does not exist.
    void remove(int row);

private:
    std::vector<Row> rows_;
};
