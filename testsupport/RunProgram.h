// Running a program from a test with an argument vector (no shell) and reading what it wrote.
#pragma once

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace qof::testsupport {

// In a child between fork and exec: every signal back to its default action and none blocked,
// whatever the test inherited (a CI started under nohup ignores SIGHUP, a shell's background
// job SIGINT), so that the program under test meets signals as a user's would.
inline void useDefaultSignals() {
    for (int signal = 1; signal < NSIG; ++signal) {
        std::signal(signal, SIG_DFL); // fails harmlessly for SIGKILL, SIGSTOP and gaps
    }
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

struct ProgramResult {
    int status = -1; // exit status; -1 when it could not start or did not exit normally
    std::string out;
    std::string err;
};

struct ProgramOptions {
    // A file opened as the program's standard input (as a shell's `<` does); empty: none.
    std::string inputFile;
    // Written to the program's standard input through a pipe; without it the program keeps the
    // test's standard input.
    bool hasInput = false;
    std::string input;
    // The input is written again and again until the program closes its end (an endless pipe).
    bool endlessInput = false;
    // NAME=VALUE entries added to (or replacing those of) the test's environment.
    std::vector<std::string> environment;
};

// Options that send `text` to the program's standard input.
inline ProgramOptions withInput(std::string text, bool endless = false) {
    ProgramOptions options;
    options.hasInput = true;
    options.input = std::move(text);
    options.endlessInput = endless;
    return options;
}

namespace detail {

inline std::vector<std::string> mergedEnvironment(const std::vector<std::string>& extra) {
    std::vector<std::string> merged;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('=') + 1);
        bool replaced = false;
        for (const std::string& e : extra) {
            replaced = replaced || e.compare(0, name.size(), name) == 0;
        }
        if (!replaced) {
            merged.push_back(text);
        }
    }
    merged.insert(merged.end(), extra.begin(), extra.end());
    return merged;
}

} // namespace detail

// Runs argv[0] (looked up on PATH when it has no '/') with the test's environment.
inline ProgramResult runProgram(std::vector<std::string> argv, const ProgramOptions& options = {}) {
    ProgramResult result;
    int outPipe[2];
    int errPipe[2];
    int inPipe[2] = {-1, -1};
    // Close-on-exec: the child keeps only the duplicates on 0, 1 and 2, so that a daemon it
    // leaves running (a scheduler started by a script) does not hold the pipes open.
    if (pipe2(outPipe, O_CLOEXEC) != 0) {
        return result;
    }
    if (pipe2(errPipe, O_CLOEXEC) != 0) {
        close(outPipe[0]);
        close(outPipe[1]);
        return result;
    }
    if (options.hasInput && pipe2(inPipe, O_CLOEXEC) != 0) {
        for (const int fd : {outPipe[0], outPipe[1], errPipe[0], errPipe[1]}) {
            close(fd);
        }
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
    if (options.hasInput) {
        posix_spawn_file_actions_adddup2(&actions, inPipe[0], STDIN_FILENO);
    } else if (!options.inputFile.empty()) {
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, options.inputFile.c_str(),
                                         O_RDONLY, 0);
    }
    // A write to a program that closed its input fails with EPIPE here instead of killing the
    // test.
    struct sigaction ignore = {};
    struct sigaction previous = {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &previous);
    // The program starts with every signal at its default action, none blocked, as
    // useDefaultSignals leaves a forked child.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigfillset(&defaults);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    std::vector<char*> args;
    for (auto& arg : argv) {
        args.push_back(arg.data());
    }
    args.push_back(nullptr);
    std::vector<std::string> environment = detail::mergedEnvironment(options.environment);
    std::vector<char*> envp;
    for (auto& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    pid_t pid = 0;
    const int spawned =
        posix_spawnp(&pid, args[0], &actions, &attributes, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    close(outPipe[1]);
    close(errPipe[1]);
    if (options.hasInput) {
        close(inPipe[0]);
        fcntl(inPipe[1], F_SETFL, O_NONBLOCK);
        if (options.input.empty() || spawned != 0) {
            close(inPipe[1]);
            inPipe[1] = -1;
        }
    }
    // The pipes are served together, so a child filling one cannot block on it.
    pollfd fds[3] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}, {inPipe[1], POLLOUT, 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    std::size_t written = 0;
    int open = 2;
    while (open > 0) {
        if (poll(fds, 3, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            char buffer[4096];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
        if (fds[2].fd >= 0 && fds[2].revents != 0) {
            bool done = (fds[2].revents & POLLOUT) == 0; // the program closed its input
            if (!done) {
                const ssize_t n = write(fds[2].fd, options.input.data() + written,
                                        options.input.size() - written);
                if (n > 0) {
                    written += static_cast<std::size_t>(n);
                    if (written == options.input.size() && options.endlessInput) {
                        written = 0;
                    }
                }
                done =
                    (n < 0 && errno != EAGAIN && errno != EINTR) || written == options.input.size();
            }
            if (done) {
                close(fds[2].fd);
                fds[2].fd = -1;
            }
        }
    }
    for (const pollfd& fd : fds) {
        if (fd.fd >= 0) {
            close(fd.fd);
        }
    }
    sigaction(SIGPIPE, &previous, nullptr);
    if (spawned == 0) {
        int status = 0;
        if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
            result.status = WEXITSTATUS(status);
        }
    }
    return result;
}

} // namespace qof::testsupport
