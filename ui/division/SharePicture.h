// SPDX-License-Identifier: GPL-3.0-or-later
// The division as a picture: a bar cut into each line's part of the estate,
// in the table's order and in each line's colour, for the window and the page.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <vector>

struct TaksimRow;
struct TaksimPage;

// The colour of the line at this place in the table.
QColor shareColour(std::size_t line);

// How many of `room` parts (at most 2^30) a line's share of the estate fills.
std::int64_t sharedParts(const TaksimRow& row, std::int64_t room);

// The bar and the list of those who take nothing, as HTML for the page.
QString sharePictureHtml(const TaksimPage& page);

// Those who take nothing, as the lines of the window's notes: a heading, then
// a 0 row for each with its reason; nothing when everyone takes a share.
QStringList excludedRows(const TaksimPage& page);

// The bar in the division window, under the table.
class ShareBar final : public QWidget {
    Q_OBJECT

public:
    explicit ShareBar(QWidget* parent);
    void setRows(std::vector<TaksimRow> rows);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<TaksimRow> rows_;
};
