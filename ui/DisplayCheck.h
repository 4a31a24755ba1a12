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
