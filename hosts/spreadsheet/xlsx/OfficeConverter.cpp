#include "hosts/spreadsheet/xlsx/OfficeConverter.h"

#include "hosts/spreadsheet/model/SheetError.h"
#include "platform/files/StopSignals.h"
#include "platform/files/WorkFolder.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace qof::sheethost {
namespace {

namespace fs = std::filesystem;

bool isExecutable(const std::string& path) {
    return ::access(path.c_str(), X_OK) == 0 && !fs::is_directory(path);
}

// A folder of our own under $TMPDIR for the workbook and LibreOffice's profile, removed with
// this object (and, when the process was killed, by the next conversion).
files::WorkFolder conversionFolder() {
    const char* base = std::getenv("TMPDIR");
    try {
        return files::WorkFolder(fs::path(base && *base ? base : "/tmp") / "qof-sheet");
    } catch (const fs::filesystem_error& e) {
        throw SheetError(std::string("no temporary folder could be made for the conversion: ") +
                         e.code().message());
    }
}

// file:// URL of an absolute path, with everything but unreserved characters and "/" encoded.
std::string fileUrl(const std::string& path) {
    std::string url = "file://";
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            url += c;
        } else {
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", byte);
            url += escape;
        }
    }
    return url;
}

std::string filterFor(const std::string& extension, int csvSheet) {
    if (extension == "csv") {
        // Comma, double quote, UTF-8, line 1, default cell format and language, texts quoted,
        // no special numbers, values as shown, no formulas, blanks kept, and the sheet.
        return "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,true,false,true,false,false," +
               std::to_string(csvSheet);
    }
    if (extension == "pdf") {
        return "pdf:calc_pdf_Export";
    }
    if (extension == "xls") {
        return "xls:MS Excel 97";
    }
    return extension;
}

// The environment of the conversion. A CSV file is read by other programs: its numbers are
// written as the C locale writes them ("1,234.50"), whatever the user's locale, which
// LibreOffice would follow; the other formats are shown to a person and keep it. LibreOffice's
// own temporary files go into `temporary`, which goes with the conversion even when
// LibreOffice is stopped.
std::vector<std::string> conversionEnvironment(const std::string& extension,
                                               const fs::path& temporary) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        const bool locale =
            text.starts_with("LC_") || text.starts_with("LANG=") || text.starts_with("LANGUAGE=");
        if ((extension != "csv" || !locale) && !text.starts_with("TMPDIR=")) {
            entries.emplace_back(text);
        }
    }
    entries.push_back("TMPDIR=" + temporary.string());
    if (extension == "csv") {
        entries.emplace_back("LC_ALL=C.UTF-8");
    }
    return entries;
}

// Runs argv in its own process group with standard output and error going to `log`; kills
// the whole group when it runs past the limit or a stop signal comes (the terminal's Ctrl-C
// reaches only our group). Returns the exit status, -1 on timeout, -3 on a stop signal.
int runWithLimit(const std::vector<std::string>& args, const std::vector<std::string>& environment,
                 const fs::path& log, std::chrono::seconds limit) {
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& entry : environment) {
        envp.push_back(const_cast<char*>(entry.c_str()));
    }
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);

    pid_t child = 0;
    const int spawned =
        ::posix_spawn(&child, argv[0], &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0) {
        throw SheetError("LibreOffice (" + args[0] +
                         ") could not be started: " + std::strerror(spawned));
    }
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    for (;;) {
        const pid_t done = ::waitpid(child, &status, WNOHANG);
        if (done == child) {
            break;
        }
        if (done < 0 && errno != EINTR) {
            return -2;
        }
        const bool stopped = files::StopSignals::received() != 0;
        if (stopped || std::chrono::steady_clock::now() >= deadline) {
            ::kill(-child, SIGKILL);
            while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
            return stopped ? -3 : -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Helpers LibreOffice started in the group do not outlive the conversion.
    ::kill(-child, SIGKILL);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string lastLine(const std::string& text) {
    std::size_t end = text.find_last_not_of("\r\n");
    if (end == std::string::npos) {
        return {};
    }
    const std::size_t start = text.rfind('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1,
                       end - (start == std::string::npos ? 0 : start + 1) + 1);
}

// The one file the conversion wrote into `folder` (LibreOffice names a single exported CSV
// sheet after the sheet); empty when there is none.
fs::path convertedFile(const fs::path& folder) {
    std::error_code error;
    fs::path found;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error)) {
            found = entry.path();
        }
    }
    return found;
}

} // namespace

std::string findProgram(const std::string& program) {
    if (program.find('/') != std::string::npos) {
        return isExecutable(program) ? program : std::string();
    }
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        const std::size_t colon = dirs.find(':', start);
        const std::string dir =
            dirs.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        const std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + program;
        if (isExecutable(candidate)) {
            return candidate;
        }
        if (colon == std::string::npos) {
            break;
        }
        start = colon + 1;
    }
    return {};
}

std::string convertWithOffice(const std::string& xlsx, const std::string& extension, int csvSheet,
                              const std::string& program, std::chrono::seconds timeLimit) {
    const std::string name = program.empty() ? std::string("soffice") : program;
    const std::string found = findProgram(name);
    if (found.empty()) {
        throw SheetError("the workbook cannot be saved as ." + extension +
                         ": that needs LibreOffice, and its program \"" + name +
                         "\" is not installed (saving as .xlsx needs nothing else)");
    }
    const files::StopSignals stops;
    const files::WorkFolder folder = conversionFolder();
    const fs::path input = folder.path() / "workbook.xlsx";
    const fs::path output = folder.path() / "out";
    {
        std::ofstream out(input, std::ios::binary);
        out.write(xlsx.data(), static_cast<std::streamsize>(xlsx.size()));
        if (!out.flush()) {
            throw SheetError("the workbook could not be written for conversion to ." + extension);
        }
    }
    const fs::path log = folder.path() / "log.txt";
    const fs::path temporary = folder.path() / "tmp";
    std::error_code made;
    fs::create_directory(temporary, made);
    const int status = runWithLimit(
        {found, "-env:UserInstallation=" + fileUrl((folder.path() / "profile").string()),
         "--headless", "--norestore", "--nologo", "--convert-to", filterFor(extension, csvSheet),
         "--outdir", output.string(), input.string()},
        conversionEnvironment(extension, temporary), log, timeLimit);
    if (status == -3) {
        throw SheetError("the conversion to ." + extension + " was interrupted");
    }
    if (status == -1) {
        throw SheetError("LibreOffice did not convert the workbook to ." + extension + " within " +
                         std::to_string(timeLimit.count()) + " seconds and was stopped");
    }
    const fs::path converted = convertedFile(output);
    if (status != 0 || converted.empty()) {
        const std::string detail = lastLine(readAll(log));
        throw SheetError("LibreOffice could not convert the workbook to ." + extension +
                         (detail.empty() ? std::string() : " (" + detail + ")"));
    }
    return readAll(converted);
}

} // namespace qof::sheethost
