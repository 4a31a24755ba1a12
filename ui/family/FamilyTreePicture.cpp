// SPDX-License-Identifier: GPL-3.0-or-later
#include "FamilyTreePicture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {

// Sizes in the layout's units, so that the text grows with the drawing.
QFont boxFont(qreal pixels, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(static_cast<int>(pixels));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

constexpr QRgb ink = 0x202020;
constexpr QRgb greyInk = 0x8a8a8a;
constexpr QRgb paper = 0xffffff;
constexpr QRgb greyPaper = 0xe6e6e6;
constexpr QRgb deceasedPaper = 0xfff4d6;

void paintBox(QPainter& painter, const FamilyTreeBox& box) {
    const QColor text(box.greyed ? greyInk : ink);
    painter.setPen(QPen(text, box.deceased ? 2.0 : 1.0));
    painter.setBrush(QColor(box.deceased ? deceasedPaper : box.greyed ? greyPaper : paper));
    painter.drawRoundedRect(box.rect, 4, 4);

    const QRectF inside = box.rect.adjusted(4, 3, -4, -3);
    const qreal half = inside.height() / 2;
    const QFont title = boxFont(11, box.deceased);
    painter.setFont(title);
    const QFontMetricsF titleMetrics(title);
    const QRectF titleRect(inside.left(), inside.top(), inside.width(),
                           box.detail.isEmpty() ? inside.height() : half);
    painter.drawText(titleRect, Qt::AlignCenter,
                     titleMetrics.elidedText(box.title, Qt::ElideRight, inside.width()));
    if (!box.detail.isEmpty()) {
        const QFont detail = boxFont(9, false);
        painter.setFont(detail);
        painter.drawText(
            QRectF(inside.left(), inside.top() + half, inside.width(), half), Qt::AlignCenter,
            QFontMetricsF(detail).elidedText(box.detail, Qt::ElideRight, inside.width()));
    }
}

} // namespace

void paintFamilyTree(QPainter& painter, const FamilyTreeLayout& layout) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(ink), 1.0));
    for (const QLineF& line : layout.lines) {
        painter.drawLine(line);
    }
    // A later deceased's own heirs: a dashed frame, captioned, joined to him
    // by a dashed line, drawn under the boxes it passes.
    painter.setFont(boxFont(10, true));
    for (const FamilyTreeGroup& group : layout.groups) {
        painter.setPen(QPen(QColor(ink), 1.0, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(group.joint.data(), static_cast<int>(group.joint.size()));
        painter.drawRoundedRect(group.rect, 6, 6);
        const QRectF caption = group.rect.adjusted(6, 1, -6, 0);
        painter.drawText(QRectF(caption.left(), caption.top(), caption.width(), 14),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetricsF(painter.font())
                             .elidedText(group.caption, Qt::ElideRight, caption.width()));
    }
    for (const FamilyTreeBox& box : layout.boxes) {
        paintBox(painter, box);
    }
    painter.restore();
}

QImage familyTreeImage(const FamilyTreeLayout& layout, qreal scale) {
    QImage image(static_cast<int>(std::ceil(layout.size.width() * scale)),
                 static_cast<int>(std::ceil(layout.size.height() * scale)), QImage::Format_RGB32);
    image.fill(paper);
    QPainter painter(&image);
    painter.scale(scale, scale);
    paintFamilyTree(painter, layout);
    return image;
}

FamilyTreePicture::FamilyTreePicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("familyTreePicture"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void FamilyTreePicture::setTree(const harzel::statute::FamilyTree& tree,
                                const QString& deceasedName) {
    layout_ = layOutFamilyTree(tree, deceasedName);
    resize(sizeHint());
    updateGeometry();
    update();
}

void FamilyTreePicture::showShares(const std::map<std::string, QString>& shares) {
    for (FamilyTreeBox& box : layout_.boxes) {
        if (const auto found = shares.find(box.key); !box.key.empty() && found != shares.end()) {
            box.detail = found->second;
        }
    }
    update();
}

void FamilyTreePicture::setZoom(qreal zoom) {
    zoom_ = std::clamp(zoom, 0.2, 4.0);
    resize(sizeHint());
    updateGeometry();
    update();
}

void FamilyTreePicture::zoomIn() {
    setZoom(zoom_ * 1.25);
}

void FamilyTreePicture::zoomOut() {
    setZoom(zoom_ / 1.25);
}

void FamilyTreePicture::resetZoom() {
    setZoom(1.0);
}

QSize FamilyTreePicture::sizeHint() const {
    return (layout_.size * zoom_).toSize().expandedTo({200, 100});
}

QSize FamilyTreePicture::minimumSizeHint() const {
    return sizeHint();
}

void FamilyTreePicture::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(paper));
    if (layout_.boxes.empty()) {
        return;
    }
    // Centred when the window is wider than the drawing.
    painter.translate(std::max(0.0, (width() - layout_.size.width() * zoom_) / 2), 0);
    painter.scale(zoom_, zoom_);
    paintFamilyTree(painter, layout_);
}

void FamilyTreePicture::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        event->ignore(); // the scroll area scrolls
        return;
    }
    if (event->angleDelta().y() > 0) {
        zoomIn();
    } else if (event->angleDelta().y() < 0) {
        zoomOut();
    }
    event->accept();
}
