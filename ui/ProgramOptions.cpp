// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramOptions.h"

#include "harzel/EchoedValue.h"

#include <QCommandLineParser>
#include <cstdio>

namespace {

constexpr int usageExitCode = 64;

void printLine(std::FILE* stream, const QString& line) {
    std::fputs(line.toUtf8().constData(), stream);
    std::fputc('\n', stream);
}

QString inQuotes(const QString& value) {
    return QLatin1Char('\'') + QString::fromStdString(harzel::echoedValue(value.toStdString())) +
           QLatin1Char('\'');
}

int refuse(const QString& what) {
    printLine(stderr, QStringLiteral("harzel: ") + what + QStringLiteral("; see harzel --help"));
    return usageExitCode;
}

} // namespace

std::optional<int> readProgramOptions(const QStringList& arguments, bool qtOptionsTaken,
                                      ProgramOptions& options) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Harzel Hesâbı"));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption screenshots(
        QStringLiteral("screenshots"),
        QStringLiteral("Save every window and every page as PNG, and the division's page as "
                       "PDF, in <folder>, then exit."),
        QStringLiteral("folder"));
    parser.addOption(screenshots);

    if (!parser.parse(arguments)) {
        if (!qtOptionsTaken) {
            return std::nullopt;
        }
        const QStringList unknown = parser.unknownOptionNames();
        return refuse(unknown.isEmpty() ? parser.errorText()
                                        : QStringLiteral("unknown option ") + inQuotes(unknown[0]));
    }
    if (parser.isSet(help)) {
        // Without an application object the parser cannot know the name.
        QString text = parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), arguments.value(0));
        std::fputs(text.toUtf8().constData(), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        printLine(stdout, QStringLiteral("harzel " HARZEL_VERSION));
        return 0;
    }
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty()) {
        return refuse(QStringLiteral("unexpected argument ") + inQuotes(extra[0]) +
                      QStringLiteral(", harzel opens no files"));
    }
    if (parser.isSet(screenshots)) {
        options.screenshotsFolder = parser.value(screenshots);
    }
    return std::nullopt;
}

QStringList argumentList(int argc, const char* const* argv) {
    QStringList list;
    for (int i = 0; i < argc; ++i) {
        list << QString::fromLocal8Bit(argv[i]);
    }
    return list;
}
