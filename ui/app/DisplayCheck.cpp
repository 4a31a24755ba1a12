// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayCheck.h"

#include "harzel/EchoedValue.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPluginLoader>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <unistd.h>
#include <vector>
#include <wayland-client.h>
#include <xcb/xcb.h>

namespace {

constexpr std::string_view noDisplayAtAll =
    "harzel: a display is needed to open the windows; without one, use harzel-cli or run "
    "xvfb-run harzel";

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

std::string inQuotes(std::string_view value) {
    std::string text(1, '\'');
    text += harzel::echoedValue(value);
    text += '\'';
    return text;
}

// Why the display that a variable names does not answer.
std::string silentDisplay(const char* variable) {
    const std::string value = environment(variable);
    return std::string(variable) + (value.empty()
                                        ? std::string(" is not set")
                                        : std::string(" ") + inQuotes(value) + " does not answer");
}

// The keys ("xcb", "wayland", "offscreen", ...) of the platform plugins that
// Qt would find, read from the plugins' metadata without loading them.
QStringList platformKeys() {
    QStringList folders;
    if (const QString own = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !own.isEmpty()) {
        folders << own;
    }
    for (const QString& path : QCoreApplication::libraryPaths()) {
        folders << path + QStringLiteral("/platforms");
    }
    QStringList keys;
    for (const QString& folder : folders) {
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
            const QJsonObject metaData = QPluginLoader(file.absoluteFilePath())
                                             .metaData()
                                             .value(QStringLiteral("MetaData"))
                                             .toObject();
            for (const QJsonValue key : metaData.value(QStringLiteral("Keys")).toArray()) {
                keys << key.toString().toLower();
            }
        }
    }
    return keys;
}

// What the library writes to the standard error while `call` runs, taken
// aside instead: the X library writes there the reason a server gives for
// refusing a connection, which belongs inside our one line.
template <typename Call> std::string standardErrorOf(Call call) {
    std::fflush(stderr);
    std::FILE* aside = std::tmpfile();
    const int saved = aside == nullptr ? -1 : ::dup(STDERR_FILENO);
    if (saved < 0 || ::dup2(::fileno(aside), STDERR_FILENO) < 0) {
        if (saved >= 0) {
            ::close(saved);
        }
        if (aside != nullptr) {
            std::fclose(aside);
        }
        call();
        return {};
    }
    call();
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    std::string text;
    std::rewind(aside);
    char buffer[512];
    for (std::size_t read = 0; (read = std::fread(buffer, 1, sizeof buffer, aside)) > 0;) {
        text.append(buffer, read);
    }
    std::fclose(aside);
    return text;
}

// Nothing when the X display answers and lets us in; otherwise why not.
std::optional<std::string> whyNoXDisplay() {
    int error = 0;
    const std::string refusal = standardErrorOf([&] {
        xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
        error = xcb_connection_has_error(connection);
        xcb_disconnect(connection);
    });
    if (error == 0) {
        return std::nullopt;
    }
    const QString reason = QString::fromStdString(refusal).simplified();
    if (reason.isEmpty()) {
        return silentDisplay("DISPLAY");
    }
    return "DISPLAY " + inQuotes(environment("DISPLAY")) +
           " refuses the connection: " + harzel::echoedValue(reason.toStdString());
}

bool waylandDisplayAnswers() {
    if (!environment("WAYLAND_SOCKET").empty()) {
        return true; // a socket handed over serves one connection: Qt's
    }
    // Without the runtime folder, which holds the named socket, the library
    // would print its own complaint.
    if (environment("XDG_RUNTIME_DIR").empty() &&
        !environment("WAYLAND_DISPLAY").starts_with('/')) {
        return false;
    }
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        return false;
    }
    wl_display_disconnect(display);
    return true;
}

class PlatformCheck {
public:
    // Nothing when the platform can start, or why not.
    std::optional<std::string> whyNot(const std::string& name) {
        if (!keys_.contains(QString::fromStdString(name).toLower())) {
            return name.starts_with("wayland")
                       ? "Qt's Wayland platform is missing (Debian package qt6-wayland)"
                       : std::string("Qt has no platform ") + inQuotes(name);
        }
        if (name == "xcb") {
            return whyNoXDisplay();
        }
        if (name.starts_with("wayland") && !waylandDisplayAnswers()) {
            return silentDisplay("WAYLAND_DISPLAY");
        }
        return std::nullopt; // no display to try beforehand (offscreen, vnc, ...)
    }

private:
    QStringList keys_ = platformKeys();
};

// The platform named on the command line, which Qt takes before
// QT_QPA_PLATFORM.
std::string platformArgument(int argc, const char* const* argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-platform" || argument == "--platform") {
            return argv[i + 1];
        }
    }
    return {};
}

std::string noDisplay(const std::vector<std::string>& reasons, std::string_view advice) {
    std::string line = "harzel: no display could be opened (";
    for (std::size_t i = 0; i < reasons.size(); ++i) {
        line += (i == 0 ? "" : "; ") + reasons[i];
    }
    return line + "); " + std::string(advice);
}

// Qt crashes on a scale factor of 0 or less, and far above 10 it takes
// gigabytes for the windows' pictures: a value outside 0.1 to 10, or no
// number at all, is refused before Qt reads it.
std::optional<std::string> refusedScaleFactor() {
    const std::string value = environment("QT_SCALE_FACTOR");
    if (value.empty()) {
        return std::nullopt;
    }
    bool isNumber = false;
    const double factor = QString::fromStdString(value).toDouble(&isNumber);
    if (isNumber && factor >= 0.1 && factor <= 10) {
        return std::nullopt;
    }
    return "harzel: QT_SCALE_FACTOR " + inQuotes(value) +
           " is refused; it must be a number from 0.1 to 10";
}

// "wayland;xcb:arguments" gives wayland and xcb.
std::vector<std::string> platformNames(const std::string& list) {
    std::vector<std::string> names;
    for (const QString& entry : QString::fromStdString(list).split(QLatin1Char(';'))) {
        names.push_back(entry.section(QLatin1Char(':'), 0, 0).trimmed().toStdString());
    }
    return names;
}

} // namespace

std::optional<std::string> prepareDisplay(int argc, const char* const* argv) {
    if (auto refused = refusedScaleFactor()) {
        return refused;
    }
    PlatformCheck check;
    std::vector<std::string> reasons;
    std::string named = platformArgument(argc, argv);
    const char* namedBy = "-platform";
    if (named.empty()) {
        named = environment("QT_QPA_PLATFORM");
        namedBy = "QT_QPA_PLATFORM";
    }
    if (!named.empty()) {
        for (const std::string& name : platformNames(named)) {
            const auto reason = check.whyNot(name);
            if (!reason) {
                return std::nullopt;
            }
            reasons.push_back(*reason);
        }
        return noDisplay(reasons, std::string("check ") + namedBy + ", or use harzel-cli");
    }

    const bool x = !environment("DISPLAY").empty();
    const bool wayland = !environment("WAYLAND_DISPLAY").empty();
    if (!x && !wayland) {
        return std::string(noDisplayAtAll);
    }
    std::vector<std::string> candidates;
    if (wayland) {
        candidates.emplace_back("wayland");
    }
    if (x) {
        // As Qt prefers: Wayland first in a Wayland session, X first otherwise.
        const bool waylandSession = environment("XDG_SESSION_TYPE") == "wayland";
        candidates.insert(waylandSession ? candidates.end() : candidates.begin(), "xcb");
    }
    QStringList answering;
    for (const std::string& name : candidates) {
        if (const auto reason = check.whyNot(name)) {
            reasons.push_back(*reason);
        } else {
            answering << QString::fromStdString(name);
        }
    }
    if (answering.isEmpty()) {
        return noDisplay(reasons, "check that the desktop session runs, or use harzel-cli or run "
                                  "xvfb-run harzel");
    }
    qputenv("QT_QPA_PLATFORM", answering.join(QLatin1Char(';')).toUtf8());
    return std::nullopt;
}

namespace {

struct WaitingMessage {
    QtMsgType type;
    QString text;
};

QtMessageHandler handlerBeforeStart = nullptr;
QList<WaitingMessage> waitingMessages;

void handleStartMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtFatalMsg) {
        waitingMessages.append({type, text});
        return;
    }
    const std::string line =
        noDisplay({"Qt: " + harzel::echoedValue(text.trimmed().toStdString())},
                  "check DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM, or use harzel-cli");
    std::fputs((line + "\n").c_str(), stderr);
    std::_Exit(2);
}

} // namespace

DisplayStartGuard::DisplayStartGuard() {
    handlerBeforeStart = qInstallMessageHandler(handleStartMessage);
}

DisplayStartGuard::~DisplayStartGuard() {
    qInstallMessageHandler(handlerBeforeStart);
    for (const WaitingMessage& message : waitingMessages) {
        qt_message_output(message.type, QMessageLogContext(), message.text);
    }
    waitingMessages.clear();
}
