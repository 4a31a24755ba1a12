// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the command line, the display, the application with its title,
// the four windows, and the main window shown until the user closes it.
#include "Application.h"
#include "DisplayCheck.h"
#include "ProgramOptions.h"
#include "Screenshots.h"
#include "StartupFamily.h"
#include "Windows.h"
#include "harzel/Unit3.h"

#include <QApplication>
#include <cstdio>
#include <optional>
#include <utility>

namespace {

constexpr int noDisplayExitCode = 2;

} // namespace

int main(int argc, char* argv[]) {
    // The help, the version and a mistaken command line need no display.
    ProgramOptions options;
    if (const auto exitCode = readProgramOptions(argumentList(argc, argv), options)) {
        return *exitCode;
    }
    if (const auto problem = prepareDisplay(argc, argv)) {
        std::fputs((*problem + "\n").c_str(), stderr);
        return noDisplayExitCode;
    }
    std::optional<DisplayStartGuard> guard(std::in_place);
    QApplication app(argc, argv);
    setUpApplication();

    harzel::CalculationState state;
    Windows windows(state);
    if (options.screenshotsFolder) {
        guard.reset();
        return saveScreenshots(windows, *options.screenshotsFolder);
    }
    windows.Form1.show(); // the first native window: a platform without a screen fails here
    guard.reset();
    if (options.familyFile) {
        openFamilyAtStart(windows, *options.familyFile);
    }
    return QApplication::exec();
}
