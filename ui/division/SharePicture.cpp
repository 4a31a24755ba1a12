// SPDX-License-Identifier: GPL-3.0-or-later
#include "SharePicture.h"

#include "DivisionPage.h"

#include <QPainter>
#include <array>

namespace {

// The heading over those who take nothing, on the page and in the window.
const QString excludedHeading = QStringLiteral("Pay almayanlar");

// Colours a reader tells apart, also when printed.
constexpr std::array<QRgb, 10> lineColours = {0x1f77b4, 0xff7f0e, 0x2ca02c, 0xd62728, 0x9467bd,
                                              0x8c564b, 0xe377c2, 0x7f7f7f, 0xbcbd22, 0x17becf};

} // namespace

QColor shareColour(std::size_t line) {
    return QColor(lineColours[line % lineColours.size()]);
}

std::int64_t sharedParts(const TaksimRow& row, std::int64_t room) {
    constexpr std::int64_t largestRoom = 1 << 30;
    if (row.denominator <= 0 || row.share <= 0 || row.persons <= 0 || room <= 0 ||
        room > largestRoom) {
        return 0;
    }
    // A share below 2^63, persons below 2^31 and a room below 2^30: the
    // product stays below 2^124, and the parts are exact before they are cut.
    __extension__ using Wide = __int128;
    const Wide parts = Wide{row.share} * Wide{row.persons} * Wide{room} / Wide{row.denominator};
    return parts > room ? room : static_cast<std::int64_t>(parts);
}

QStringList excludedRows(const TaksimPage& page) {
    QStringList rows;
    if (!page.excluded.isEmpty()) {
        rows << excludedHeading + QLatin1Char(':');
        for (const QString& excluded : page.excluded) {
            rows << QStringLiteral("0  ") + excluded;
        }
    }
    return rows;
}

QString sharePictureHtml(const TaksimPage& page) {
    QString html;
    if (!page.rows.empty()) {
        html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr>");
        for (std::size_t i = 0; i < page.rows.size(); ++i) {
            const std::int64_t percent = sharedParts(page.rows[i], 100);
            if (percent > 0) {
                html += QStringLiteral("<td width=\"%1%\" bgcolor=\"%2\">&nbsp;</td>")
                            .arg(percent)
                            .arg(shareColour(i).name());
            }
        }
        // The table below names each colour.
        html += QStringLiteral("</tr></table>\n");
    }
    if (!page.excluded.isEmpty()) {
        html += QStringLiteral("<p><b>%1</b></p>\n<table cellspacing=\"0\" cellpadding=\"2\">")
                    .arg(excludedHeading);
        for (const QString& excluded : page.excluded) {
            html += QStringLiteral("<tr><td align=\"right\">0</td><td>%1</td></tr>\n")
                        .arg(excluded.toHtmlEscaped());
        }
        html += QStringLiteral("</table>\n");
    }
    return html;
}

ShareBar::ShareBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("shareBar"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ShareBar::setRows(std::vector<TaksimRow> rows) {
    rows_ = std::move(rows);
    update();
}

QSize ShareBar::sizeHint() const {
    return {200, fontMetrics().height()};
}

QSize ShareBar::minimumSizeHint() const {
    return sizeHint();
}

void ShareBar::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QRect bar = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(bar, palette().color(QPalette::Base));
    int left = bar.left();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const auto width = static_cast<int>(sharedParts(rows_[i], bar.width()));
        painter.fillRect(QRect(left, bar.top(), width, bar.height()), shareColour(i));
        left += width;
    }
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(bar);
}
