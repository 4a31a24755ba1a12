// SPDX-License-Identifier: GPL-3.0-or-later
// A family tree drawn as boxes and lines, one drawing for the family window
// and for the printed page: the deceased framed, those who take nothing of
// their own (dead before him, or excluded) greyed, † before the dead. Drawn
// from persons, one who died after the deceased and before the division is
// framed in his own colour, and one heir of no estate (an in-law) in a
// dashed grey frame.
#pragma once

#include "FamilyTreeLayout.h"

#include <QImage>
#include <QWidget>

class QWheelEvent;

class QPainter;

// Paints the layout in its own units, from the painter's origin; with a
// part, only what meets it.
void paintFamilyTree(QPainter& painter, const FamilyTreeLayout& layout);
void paintFamilyTree(QPainter& painter, const FamilyTreeLayout& layout, const QRectF& part);

// The drawing as an image scale times the layout's size, on white; or of a
// part of it only (in the layout's units), for a family too large for one
// image: a page's piece.
QImage familyTreeImage(const FamilyTreeLayout& layout, qreal scale);
QImage familyTreeImage(const FamilyTreeLayout& layout, qreal scale, const QRectF& part);

// The drawing in a window at a zoom the user chooses (Ctrl++, Ctrl+-,
// Ctrl+0, the wheel with Ctrl), as large as the zoom makes it: in a scroll
// area, a large family is scrolled rather than shrunk past reading.
class FamilyTreePicture final : public QWidget {
    Q_OBJECT

public:
    explicit FamilyTreePicture(QWidget* parent = nullptr);

    void setTree(const harzel::statute::FamilyTree& tree, const QString& deceasedName = {});
    // The family drawn from its persons and unions, each person once; with a
    // result, his part of each estate and his total under each law in his box.
    void setPeople(const harzel::statute::PeopleDocument& document,
                   const harzel::family::FamilyComparison* result = nullptr);
    const FamilyTreeLayout& layout() const { return layout_; }
    // Each person's shares under both laws in his box ("H 1/8 · MK 1/4"), by
    // his key, in place of its second line; until the tree changes.
    void showShares(const std::map<std::string, QString>& shares);

    // 1 draws the layout at its own size; each step in or out is a quarter
    // more or a fifth less, from a fifth of it to four times it.
    qreal zoom() const { return zoom_; }
    void setZoom(qreal zoom);
    void zoomIn();
    void zoomOut();
    void resetZoom();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    FamilyTreeLayout layout_;
    qreal zoom_ = 1.0;
};
