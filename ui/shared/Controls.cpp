// SPDX-License-Identifier: GPL-3.0-or-later
#include "Controls.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <algorithm>

namespace {

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QLabel* makeLabel(QWidget* parent, const char* name, std::string_view text, QPoint at) {
    auto* label = new QLabel(fromUtf8(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(at);
    label->adjustSize();
    return label;
}

QLabel* makeWrappedLabel(QWidget* parent, const char* name, std::string_view text, QRect place) {
    auto* label = new QLabel(fromUtf8(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(place.x(), place.y(), place.width(),
                       std::max(place.height(), label->heightForWidth(place.width())));
    return label;
}

QLineEdit* makeEntry(QWidget* parent, const char* name, QPoint at) {
    auto* entry = new QLineEdit(QStringLiteral("0"), parent);
    entry->setObjectName(QString::fromLatin1(name));
    entry->setGeometry(at.x(), at.y(), 33, 21);
    return entry;
}

void showAsNote(QLabel& label) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::ToolTipBase));
    palette.setColor(QPalette::WindowText, Qt::blue);
    label.setPalette(palette);
    label.setAutoFillBackground(true);
}

void bringToFront(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

void showAsWarning(QLabel& label) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, QColor(0xa0, 0x10, 0x10));
    label.setPalette(palette);
}

namespace {

// A refused entry keeps its text on a pale red ground until it is mended.
const QColor refusedBase(0xff, 0xd8, 0xd8);

} // namespace

void markRefused(QLineEdit& entry, bool refused) {
    QPalette palette = entry.palette();
    palette.setColor(QPalette::Base,
                     refused ? refusedBase : QApplication::palette().color(QPalette::Base));
    entry.setPalette(palette);
}

bool isMarkedRefused(const QLineEdit& entry) {
    return entry.palette().color(QPalette::Base) == refusedBase;
}
