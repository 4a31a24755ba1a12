// SPDX-License-Identifier: GPL-3.0-or-later
#include "FamilyTreePicture.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygonF>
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
constexpr QRgb laterPaper = 0xe9eefb;
constexpr QRgb quietInk = 0x9a9a9a;

// A box drawn from persons: its lines one under another, the name first.
void paintPersonBox(QPainter& painter, const FamilyTreeBox& box) {
    const QColor text(box.greyed ? greyInk : box.quiet ? quietInk : ink);
    QPen pen(text, box.deceased ? 2.0 : box.laterDeceased ? 1.6 : 1.0);
    if (box.quiet) {
        pen.setStyle(Qt::DashLine);
    }
    painter.setPen(pen);
    painter.setBrush(QColor(box.deceased        ? deceasedPaper
                            : box.laterDeceased ? laterPaper
                            : box.greyed        ? greyPaper
                                                : paper));
    painter.drawRoundedRect(box.rect, 4, 4);
    painter.setPen(text);
    const QRectF inside = box.rect.adjusted(5, 5, -5, -5);
    qreal top = inside.top();
    const auto line = [&](const QString& words, const QFont& font, qreal height) {
        painter.setFont(font);
        painter.drawText(QRectF(inside.left(), top, inside.width(), height), Qt::AlignCenter,
                         QFontMetricsF(font).elidedText(words, Qt::ElideRight, inside.width()));
        top += height;
    };
    line(box.title, boxFont(11, box.deceased || box.laterDeceased), 15);
    const QFont small = boxFont(9, false);
    if (!box.detail.isEmpty()) {
        line(box.detail, small, 13);
    }
    for (const QString& more : box.more) {
        line(more, small, 13);
    }
}

void paintBox(QPainter& painter, const FamilyTreeBox& box, bool ofPersons) {
    if (ofPersons) {
        paintPersonBox(painter, box);
        return;
    }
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
    paintFamilyTree(painter, layout, QRectF(QPointF(0, 0), layout.size));
}

void paintFamilyTree(QPainter& painter, const FamilyTreeLayout& layout, const QRectF& part) {
    // A line's or a box's bounds widened by the pen, to test against the part.
    const QRectF seen = part.adjusted(-2, -2, 2, 2);
    const auto shows = [&seen](const QRectF& bounds) {
        return seen.intersects(bounds.adjusted(-1, -1, 1, 1));
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(ink), 1.0));
    for (const QLineF& line : layout.lines) {
        if (shows(QRectF(line.p1(), line.p2()).normalized())) {
            painter.drawLine(line);
        }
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
    // A union's line a little heavier than the lines down to its children.
    painter.setPen(QPen(QColor(ink), 1.6));
    painter.setBrush(Qt::NoBrush);
    for (const FamilyTreeUnion& drawn : layout.unions) {
        if (drawn.line.size() >= 2 &&
            shows(QPolygonF(QList<QPointF>(drawn.line.begin(), drawn.line.end())).boundingRect())) {
            painter.drawPolyline(drawn.line.data(), static_cast<int>(drawn.line.size()));
        }
    }
    for (const FamilyTreeBox& box : layout.boxes) {
        if (shows(box.rect)) {
            paintBox(painter, box, layout.ofPersons);
        }
    }
    painter.restore();
}

QImage familyTreeImage(const FamilyTreeLayout& layout, qreal scale, const QRectF& part) {
    QImage image(static_cast<int>(std::ceil(part.width() * scale)),
                 static_cast<int>(std::ceil(part.height() * scale)), QImage::Format_RGB32);
    image.fill(paper);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.translate(-part.topLeft());
    paintFamilyTree(painter, layout, part);
    return image;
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

void FamilyTreePicture::setPeople(const harzel::statute::PeopleDocument& document,
                                  const harzel::family::FamilyComparison* result) {
    layout_ = layOutFamilyPeople(document, result);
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

void FamilyTreePicture::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(paper));
    if (layout_.boxes.empty()) {
        return;
    }
    // Centred when the window is wider than the drawing.
    painter.translate(std::max(0.0, (width() - layout_.size.width() * zoom_) / 2), 0);
    painter.scale(zoom_, zoom_);
    // Only what the window shows: a family of a thousand is wide.
    paintFamilyTree(painter, layout_,
                    painter.transform().inverted().mapRect(QRectF(event->rect())));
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
