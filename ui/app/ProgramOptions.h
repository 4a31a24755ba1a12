// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of harzel: --help, --help-all, --version and
// --screenshots FOLDER, beside Qt's own options, and the family file
// (FILE.harzel) to open.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

struct ProgramOptions {
    std::optional<QString> screenshotsFolder;
    std::optional<QString> familyFile; // opened in the family window at the start
};

// Reads the arguments (the program's name first) into options, before any
// display is opened; Qt's own options (-platform, -style, ...) are known and
// left to Qt. Returns nothing to go on, or the exit code to end with at once:
// 0 after printing the help (--help-all: with Qt's options) or the version,
// 64 after printing the one line that says what is not understood.
std::optional<int> readProgramOptions(const QStringList& arguments, ProgramOptions& options);

// The program's arguments as Qt would list them.
QStringList argumentList(int argc, const char* const* argv);
