// The command line of harzel: --help, --version and --screenshots FOLDER.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

struct ProgramOptions {
    std::optional<QString> screenshotsFolder;
};

// Reads the arguments (the program's name first) into options. Returns
// nothing to go on, or the exit code to end with at once: 0 after printing
// the help or the version, 64 after printing the one line that says what is
// not understood. Before Qt has taken its own options (-platform, -style,
// ...), an option that is not ours may be one of them and is let pass.
std::optional<int> readProgramOptions(const QStringList& arguments, bool qtOptionsTaken,
                                      ProgramOptions& options);

// The program's arguments as Qt would list them.
QStringList argumentList(int argc, const char* const* argv);
