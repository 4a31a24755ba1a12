#include "DisplayCheck.h"

#include "harzel/EchoedValue.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QStringList>
#include <cstdlib>
#include <string_view>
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

bool xDisplayAnswers() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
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
        if (name == "xcb" && !xDisplayAnswers()) {
            return silentDisplay("DISPLAY");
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
