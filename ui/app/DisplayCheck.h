// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the windows can be shown, found out before the application object
// is built: Qt itself would stop the program with a plugin error.
#pragma once

#include <optional>
#include <string>

// Makes sure that Qt will open its windows on a display that answers. With a
// platform named (-platform NAME or QT_QPA_PLATFORM), checks that one of the
// names can start. Otherwise names to Qt, through QT_QPA_PLATFORM, the
// platforms whose display answers, the desktop session's own first; never an
// invisible one. Returns nothing when the windows can open, or the one line
// (without its end) that says why not and what to try.
std::optional<std::string> prepareDisplay(int argc, const char* const* argv);

// While it lives, a fatal message of Qt (a platform that passed the check but
// cannot start after all, a screen it cannot find) ends the program with one
// line and exit code 2 instead of an abort. Qt's other messages wait, and are
// passed on when it ends.
class DisplayStartGuard {
public:
    DisplayStartGuard();
    ~DisplayStartGuard();
    DisplayStartGuard(const DisplayStartGuard&) = delete;
    DisplayStartGuard& operator=(const DisplayStartGuard&) = delete;
};
