// Start-up: the application with its title, the four windows, and the main
// window shown until the user closes it.
#include "Application.h"
#include "Screenshots.h"
#include "Windows.h"
#include "harzel/Unit3.h"

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <cstdlib>

namespace {

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// Without a display Qt cannot open a window and stops with a plugin error;
// a person is better served by one line that says what to do instead.
bool displayAvailable() {
    return isSet("QT_QPA_PLATFORM") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char* argv[]) {
    if (!displayAvailable()) {
        std::fputs("harzel: a display is needed to open the windows; without one, use harzel-cli "
                   "or run xvfb-run harzel\n",
                   stderr);
        return 2;
    }
    QApplication app(argc, argv);
    setUpApplication();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Harzel Hesâbı"));
    parser.addHelpOption();
    const QCommandLineOption screenshots(
        QStringLiteral("screenshots"),
        QStringLiteral("Save every window and every page as PNG, and the division's page as "
                       "PDF, in <folder>, then exit."),
        QStringLiteral("folder"));
    parser.addOption(screenshots);
    parser.process(app);

    harzel::CalculationState state;
    Windows windows(state);
    if (parser.isSet(screenshots)) {
        return saveScreenshots(windows, parser.value(screenshots));
    }
    windows.Form1.show();
    return QApplication::exec();
}
