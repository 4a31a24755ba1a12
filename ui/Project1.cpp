// Start-up: the command line, the display, the application with its title,
// the four windows, and the main window shown until the user closes it.
#include "Application.h"
#include "DisplayCheck.h"
#include "ProgramOptions.h"
#include "Screenshots.h"
#include "Windows.h"
#include "harzel/Unit3.h"

#include <QApplication>
#include <cstdio>

namespace {

constexpr int noDisplayExitCode = 2;

} // namespace

int main(int argc, char* argv[]) {
    // The help, the version and a mistaken command line need no display.
    ProgramOptions options;
    if (const auto exitCode = readProgramOptions(argumentList(argc, argv), false, options)) {
        return *exitCode;
    }
    if (const auto problem = prepareDisplay(argc, argv)) {
        std::fputs((*problem + "\n").c_str(), stderr);
        return noDisplayExitCode;
    }
    QApplication app(argc, argv);
    setUpApplication();
    // Qt has taken its own options; whatever is left must be ours.
    if (const auto exitCode = readProgramOptions(QApplication::arguments(), true, options)) {
        return *exitCode;
    }

    harzel::CalculationState state;
    Windows windows(state);
    if (options.screenshotsFolder) {
        return saveScreenshots(windows, *options.screenshotsFolder);
    }
    windows.Form1.show();
    return QApplication::exec();
}
