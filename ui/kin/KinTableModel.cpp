// SPDX-License-Identifier: GPL-3.0-or-later
#include "KinTableModel.h"

#include <array>

int KinTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int KinTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columnCount_;
}

QVariant KinTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    if (role == Qt::TextAlignmentRole && index.column() == countColumn) {
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    switch (index.column()) {
    case relationColumn:
        return QString::fromStdString(harzel::kinPhrase(row.path));
    case classColumn: {
        const auto kinClass = harzel::kinClassOf(row.path);
        return kinClass ? QString::fromStdString(harzel::kinClassText(*kinClass)) : QString();
    }
    case countColumn:
        return QString::fromStdString(row.count);
    default:
        return {};
    }
}

QVariant KinTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    static const std::array<QString, columnCount_> titles = {
        QStringLiteral("Yakınlık"), QStringLiteral("Sınıf"), QStringLiteral("Kişi")};
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        return section + 1;
    }
    return section >= 0 && section < columnCount_ ? titles[static_cast<std::size_t>(section)]
                                                  : QVariant();
}

std::vector<harzel::KinEntry> KinTableModel::entries() const {
    std::vector<harzel::KinEntry> entries;
    entries.reserve(rows_.size());
    for (const Row& row : rows_) {
        entries.push_back({harzel::kinPathKey(row.path), row.count});
    }
    return entries;
}

void KinTableModel::append(Row row) {
    const int at = rowCount();
    beginInsertRows({}, at, at);
    rows_.push_back(std::move(row));
    endInsertRows();
}

void KinTableModel::remove(int row) {
    if (row < 0 || row >= rowCount()) {
        return;
    }
    beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
}
