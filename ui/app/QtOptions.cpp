// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtOptions.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace {

struct QtOption {
    const char* name;
    const char* value; // nullptr for an option without a value
    const char* description;
};

// As QGuiApplication and QApplication read them (the qt6options(7) page).
constexpr QtOption qtOptions[] = {
    {"platform", "name[:options]", "Qt: the platform plugin (xcb, wayland, offscreen, ...)"},
    {"platformpluginpath", "path", "Qt: where the platform plugins are looked for"},
    {"platformtheme", "theme", "Qt: the platform theme"},
    {"plugin", "plugin", "Qt: an extra plugin to load"},
    {"qwindowgeometry", "geometry", "Qt: the first window's geometry"},
    {"geometry", "geometry", "Qt (X11): the first window's geometry"},
    {"qwindowicon", "icon", "Qt: the windows' icon"},
    {"icon", "icon", "Qt (X11): the windows' icon"},
    {"qwindowtitle", "title", "Qt: the first window's title"},
    {"title", "title", "Qt (X11): the first window's title"},
    {"display", "hostname:screen", "Qt (X11): the X display"},
    {"name", "name", "Qt (X11): the application's name"},
    {"session", "session", "Qt: the session to restore"},
    {"style", "style", "Qt: the widget style"},
    {"stylesheet", "file", "Qt: a style sheet"},
    {"qmljsdebugger", "port", "Qt: the QML debugger"},
    {"reverse", nullptr, "Qt: lay the windows out right to left"},
    {"widgetcount", nullptr, "Qt: count the widgets left at the end"},
    {"testability", nullptr, "Qt: load the testability plugin"},
    {"nograb", nullptr, "Qt (X11): never grab the mouse or the keyboard"},
    {"dograb", nullptr, "Qt (X11): grab the mouse and the keyboard even in a debugger"},
};

} // namespace

void addQtOptions(QCommandLineParser& parser, bool shown) {
    for (const QtOption& option : qtOptions) {
        QCommandLineOption qtOption(QString::fromLatin1(option.name),
                                    QString::fromUtf8(option.description));
        if (option.value != nullptr) {
            qtOption.setValueName(QString::fromLatin1(option.value));
        }
        if (!shown) {
            qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
        }
        parser.addOption(qtOption);
    }
}
