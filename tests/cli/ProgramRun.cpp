// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramRun.h"

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves it to the program to declare this variable; it hands the child our own environment.
extern char** environ;

namespace harzel::cli::test {
namespace {

// A file in the temporary folder that is removed when the run is over. Files
// rather than pipes: the child can write any amount without waiting for us.
class TemporaryFile {
public:
    TemporaryFile() {
        path_ = (std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp")) +
                "/harzel-cli-test-XXXXXX";
        // mkstemp writes the unique name over the six X's in place, so path_ must be writable and
        // holds the real name only from here on.
        const int fd = mkstemp(path_.data());
        if (fd < 0) {
            throw std::runtime_error("cannot create a temporary file");
        }
        close(fd);
    }
    ~TemporaryFile() { std::remove(path_.c_str()); }
    // A copy would remove the same file a second time, perhaps while the other object still needs
    // it.
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::string& path() const { return path_; }

    std::string read() const {
        std::ifstream file(path_, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

private:
    std::string path_;
};

// Standard output as the plumbing asks. Returns the write end of a pipe to
// close once the child has it, or -1.
int plumbOutput(posix_spawn_file_actions_t& actions, Output output, const std::string& file) {
    switch (output) {
    case Output::collected:
        // There is no O_CREAT: the file already exists, made by its TemporaryFile.
        posix_spawn_file_actions_addopen(&actions, 1, file.c_str(), O_WRONLY | O_TRUNC, 0);
        return -1;
    case Output::fullDisk:
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
        return -1;
    case Output::closed:
        posix_spawn_file_actions_addclose(&actions, 1);
        return -1;
    case Output::brokenPipe:
    case Output::brokenPipeIgnoringSigpipe:
        break;
    }
    int ends[2];
    if (pipe(ends) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    // With the only read end closed before the child starts, its first write already fails,
    // whatever the timing.
    close(ends[0]); // nobody will ever read it
    posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
    posix_spawn_file_actions_addclose(&actions, ends[1]);
    return ends[1];
}

} // namespace

ProgramRun runCli(const std::vector<std::string>& arguments, const std::string& input,
                  const Plumbing& plumbing) {
    TemporaryFile in;
    TemporaryFile out;
    TemporaryFile err;
    std::ofstream(in.path(), std::ios::binary) << input;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string& inputPath = plumbing.inputPath.empty() ? in.path() : plumbing.inputPath;
    if (plumbing.inputClosed) {
        posix_spawn_file_actions_addclose(&actions, 0);
    } else {
        posix_spawn_file_actions_addopen(&actions, 0, inputPath.c_str(), O_RDONLY, 0);
    }
    const int pipeEnd = plumbOutput(actions, plumbing.output, out.path());
    posix_spawn_file_actions_addopen(&actions, 2, err.path().c_str(), O_WRONLY | O_TRUNC, 0);

    // A child inherits an ignored signal; every other one starts as by default.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    const bool ignoreSigpipe = plumbing.output == Output::brokenPipeIgnoringSigpipe;
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction previous = {};
    if (ignoreSigpipe) {
        posix_spawnattr_setflags(&attributes, 0);
        sigaction(SIGPIPE, &ignore, &previous);
    }

    std::string program = HARZEL_CLI_PATH;
    std::vector<char*> argv{program.data()};
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
    if (ignoreSigpipe) {
        sigaction(SIGPIPE, &previous, nullptr);
    }
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (pipeEnd >= 0) {
        close(pipeEnd);
    }
    if (spawned != 0) {
        throw std::runtime_error("cannot start " + program);
    }
    int status = 0;
    waitpid(pid, &status, 0);

    ProgramRun run;
    run.out = out.read();
    run.err = err.read();
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return run;
}

} // namespace harzel::cli::test
