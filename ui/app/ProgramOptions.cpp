// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramOptions.h"

#include "QtOptions.h"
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

namespace {

// The parser of harzel's options beside Qt's own, which are listed in the
// help only when asked for (--help-all).
struct Options {
    QCommandLineParser parser;
    QCommandLineOption help;
    QCommandLineOption helpAll{QStringLiteral("help-all")};
    QCommandLineOption version;
    QCommandLineOption screenshots{
        QStringLiteral("screenshots"),
        QStringLiteral("Save every window and every page as PNG, and the division's page as "
                       "PDF, in <folder>, then exit."),
        QStringLiteral("folder")};

    explicit Options(bool qtOptionsShown)
        : help(parser.addHelpOption()), version(parser.addVersionOption()) {
        parser.setApplicationDescription(QStringLiteral("Harzel Hesâbı"));
        // -platform and -style are words, as Qt reads them, not -p -l -a ...
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOption(screenshots);
        parser.addPositionalArgument(QStringLiteral("file"),
                                     QStringLiteral("A family saved as FILE.harzel, opened in "
                                                    "the family window."),
                                     QStringLiteral("[FILE.harzel]"));
        addQtOptions(parser, qtOptionsShown);
    }
};

void printHelp(const QString& programName, bool qtOptionsShown) {
    Options options(qtOptionsShown);
    // Without an application object the parser cannot know the name.
    QString text = options.parser.helpText();
    text.replace(QStringLiteral("<executable_name>"), programName);
    std::fputs(text.toUtf8().constData(), stdout);
}

} // namespace

std::optional<int> readProgramOptions(const QStringList& arguments, ProgramOptions& options) {
    Options known(false);
    QCommandLineParser& parser = known.parser;
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        return refuse(unknown.isEmpty() ? parser.errorText()
                                        : QStringLiteral("unknown option ") + inQuotes(unknown[0]));
    }
    if (parser.isSet(known.help) || parser.isSet(known.helpAll)) {
        printHelp(arguments.value(0), parser.isSet(known.helpAll));
        return 0;
    }
    if (parser.isSet(known.version)) {
        printLine(stdout, QStringLiteral("harzel " HARZEL_VERSION));
        return 0;
    }
    // One family file, known by its name: any other argument is a mistake
    // that the program would otherwise read as a family.
    const QStringList files = parser.positionalArguments();
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (!files[i].endsWith(QStringLiteral(".harzel")) || i > 0) {
            return refuse(QStringLiteral("unexpected argument ") + inQuotes(files[i]) +
                          QStringLiteral(", harzel opens one family file (.harzel)"));
        }
        options.familyFile = files[i];
    }
    if (parser.isSet(known.screenshots)) {
        const QString folder = parser.value(known.screenshots);
        // An empty name would be the current folder, whose files of the same
        // names would be overwritten unasked.
        if (folder.isEmpty()) {
            return refuse(QStringLiteral("--screenshots needs the name of a folder"));
        }
        options.screenshotsFolder = folder;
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
