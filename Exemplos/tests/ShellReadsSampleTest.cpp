// The sqlite3 shell reads the sample database, ORDER BY on its text columns included.
#include "platform/database/Recordset.h"
#include "testsupport/RunProgram.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(SampleDatabaseShell, ShellListsTheSameMunicipalities) {
    const auto shell = qof::testsupport::runProgram(
        {"sqlite3", QOF_EXEMPLO_DB,
         "SELECT Nome FROM Municipios WHERE substr(Municipio, 1, 2) = '42' ORDER BY Nome"});
    ASSERT_EQ(shell.status, 0) << shell.err;
    const std::string& out = shell.out;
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
