// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

const QScreen* screenOf(const QWidget& window) {
    const QScreen* screen = window.screen();
    return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

// The frame around the window: the one the window manager drew, once the
// window is shown in one; else the one it is likely to draw.
QMargins frameOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    if (window.isVisible() && frame != inside) {
        return {inside.left() - frame.left(), inside.top() - frame.top(),
                frame.right() - inside.right(), frame.bottom() - inside.bottom()};
    }
    return assumedWindowFrame;
}

// The place of a length inside room: moved back by what overhangs, never
// before the room's start.
int placeIn(int at, int length, int roomStart, int roomLength) {
    return std::max(roomStart, std::min(at, roomStart + roomLength - length));
}

class PlaceWhenShown final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Shown, or grown by what it shows (a panel that opens): placed
        // again so that nothing of it hangs over the screen's edge.
        const bool grown = event->type() == QEvent::Resize;
        if (event->type() == QEvent::Show || grown) {
            if (auto* window = qobject_cast<QWidget*>(watched);
                window != nullptr && (!grown || window->isVisible())) {
                keepOnScreen(*window);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void fitToScreen(QWidget& window, QSize wanted) {
    QSize size = wanted.expandedTo(window.minimumSizeHint());
    if (const QScreen* screen = screenOf(window)) {
        const QMargins frame = frameOf(window);
        size = size.boundedTo(screen->availableGeometry().size() -
                              QSize(frame.left() + frame.right(), frame.top() + frame.bottom()));
    }
    window.resize(size);
    keepOnScreen(window);
    keepOnScreenWhenShown(window);
}

void keepOnScreen(QWidget& window) {
    const QScreen* screen = screenOf(window);
    if (screen == nullptr || !window.isWindow()) {
        return;
    }
    const QRect room = screen->availableGeometry();
    const QMargins frame = frameOf(window);
    // A window's position is its frame's top left corner.
    const QSize whole = window.size().grownBy(frame);
    const QPoint at(placeIn(window.x(), whole.width(), room.left(), room.width()),
                    placeIn(window.y(), whole.height(), room.top(), room.height()));
    if (at != window.pos()) {
        window.move(at);
    }
}

void keepOnScreenWhenShown(QWidget& window) {
    constexpr const char* kept = "harzelKeptOnScreen";
    if (!window.property(kept).toBool()) {
        window.setProperty(kept, true);
        window.installEventFilter(new PlaceWhenShown(&window));
    }
}
