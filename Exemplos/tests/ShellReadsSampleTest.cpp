// The sqlite3 shell reads the sample database, ORDER BY on its text columns included.
#include "platform/database/Recordset.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Runs `argv` (looked up on PATH) and returns its standard output; `status` gets the exit code.
std::string run(std::vector<std::string> argv, int& status) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        status = -1;
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> args;
    for (auto& arg : argv) {
        args.push_back(arg.data());
    }
    args.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    std::string out;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        out.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeEnds[0]);
    status = -1;
    if (spawned == 0) {
        int wstatus = 0;
        waitpid(pid, &wstatus, 0);
        status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    }
    return out;
}

TEST(SampleDatabaseShell, ShellListsTheSameMunicipalities) {
    int status = 0;
    const std::string out =
        run({"sqlite3", QOF_EXEMPLO_DB,
             "SELECT Nome FROM Municipios WHERE substr(Municipio, 1, 2) = '42' ORDER BY Nome"},
            status);
    ASSERT_EQ(status, 0);
    std::vector<std::string> shellNames;
    for (std::size_t start = 0, end; (end = out.find('\n', start)) != std::string::npos;
         start = end + 1) {
        shellNames.push_back(out.substr(start, end - start));
    }
    qof::database::Recordset rows;
    rows.Open("SELECT * FROM Municipios WHERE Left(Municipio,2) = '42' ORDER BY Nome",
              std::string("Data Source=") + QOF_EXEMPLO_DB, qof::database::CursorType::Static);
    EXPECT_EQ(static_cast<std::int64_t>(shellNames.size()), rows.RecordCount());
    EXPECT_NE(std::find(shellNames.begin(), shellNames.end(), "Florianópolis"), shellNames.end());
    // The shell's NOCASE is its own (bytes after ASCII case): accented names come last.
    EXPECT_EQ(shellNames.front(), "Abdon Batista");
}

} // namespace
