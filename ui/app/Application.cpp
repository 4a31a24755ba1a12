// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The smallest text a user reads without effort on a screen.
constexpr qreal smallestPointSize = 9;

// Qt's own dialogs (files, printing, the buttons of message boxes) speak
// Turkish, as the program does, from Qt's translations.
void loadQtTranslations() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(QLocale::Turkish, QLocale::Turkey), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

} // namespace

void setUpApplication() {
    // The application's title, which every message box bears. It is set as the
    // name, not the display name, which X11 would append to every window's
    // caption.
    QApplication::setApplicationName(QStringLiteral("Harzel Hesâbı"));
    // One style on every desktop, so that the windows look as they were laid out.
    QApplication::setStyle(QStringLiteral("Fusion"));
    // The desktop's own font, never smaller than can be read: the windows lay
    // out their controls to fit whatever text it gives.
    QFont font = QApplication::font();
    if (font.pointSizeF() < smallestPointSize) {
        font.setPointSizeF(smallestPointSize);
    }
    QApplication::setFont(font);
    loadQtTranslations();
    QIcon icon;
    icon.addFile(QStringLiteral(":/harzel/harzel-64.png"));
    icon.addFile(QStringLiteral(":/harzel/harzel-256.png"));
    QApplication::setWindowIcon(icon);
}
