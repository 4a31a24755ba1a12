// SPDX-License-Identifier: GPL-3.0-or-later
// A family tree drawn as boxes and lines, one drawing for the family window
// and for the printed page: the deceased framed, those who take nothing of
// their own (dead before him, or excluded) greyed, † before the dead.
#pragma once

#include "FamilyTreeLayout.h"

#include <QImage>
#include <QWidget>

class QPainter;

// Paints the layout in its own units, from the painter's origin.
void paintFamilyTree(QPainter& painter, const FamilyTreeLayout& layout);

// The drawing as an image scale times the layout's size, on white.
QImage familyTreeImage(const FamilyTreeLayout& layout, qreal scale);

// The drawing in a window, made smaller to fit the room it is given but
// never larger than its own size.
class FamilyTreePicture final : public QWidget {
    Q_OBJECT

public:
    explicit FamilyTreePicture(QWidget* parent = nullptr);

    void setTree(const harzel::statute::FamilyTree& tree, const QString& deceasedName = {});
    const FamilyTreeLayout& layout() const { return layout_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FamilyTreeLayout layout_;
};
