// qof_makedb: a database from an SQL script, or a loud failure that names the script's line.
#include "platform/database/Recordset.h"
#include "testsupport/RunProgram.h"
#include "testsupport/ScratchDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace qof::database {
namespace {

class MakeDatabaseTest : public testsupport::ScratchDirTest {
protected:
    std::string script(const std::string& text) {
        const auto path = m_dir / "script.sql";
        std::ofstream(path) << text;
        return path.string();
    }
    std::string output() const { return (m_dir / "out.db").string(); }
};

TEST_F(MakeDatabaseTest, BuildsTheScriptAndRunsTheChecks) {
    const auto result = testsupport::runProgram(
        {QOF_MAKEDB,
         script("CREATE TABLE t (\"Index\" INTEGER, Nome TEXT COLLATE NOCASE);\n"
                "-- a comment; with a semicolon\n"
                "INSERT INTO t VALUES (2, 'Água'), (1, 'Zé');\n"),
         output(), "--check", "SELECT * FROM t ORDER BY Index"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("2 rows"), std::string::npos) << result.out;
    Recordset rows;
    rows.Open("SELECT Nome FROM t ORDER BY Nome", "Data Source=" + output(), CursorType::Static);
    EXPECT_EQ(rows.Fields("Nome").value, Value("Água"));
}

TEST_F(MakeDatabaseTest, FailsLoudlyAndLeavesNoDatabase) {
    struct Case {
        const char* script;
        const char* check;
        const char* message;
    };
    const Case cases[] = {
        {"CREATE TABLE t (a);\n\nINSERT INTO t VALUES (1)\nINSERT INTO t VALUES (2);\n", nullptr,
         "script.sql:4: near \"INSERT\": syntax error"},
        {"CREATE TABLE t (a);\nINSERT INTO u VALUES (1);\n", nullptr,
         "script.sql:2: no such table: u"},
        {"CREATE TABLE t (a);\n", "SELECT * FROM t", "gives no rows"},
        {"CREATE TABLE t (a);\n", "SELECT * FROM Etiquetas", "'Etiquetas'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        std::vector<std::string> argv = {QOF_MAKEDB, script(c.script), output()};
        if (c.check != nullptr) {
            argv.insert(argv.end(), {"--check", c.check});
        }
        const auto result = testsupport::runProgram(argv);
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_FALSE(std::filesystem::exists(output()));
    }
    EXPECT_EQ(testsupport::runProgram({QOF_MAKEDB, (m_dir / "none.sql").string(), output()}).status,
              1);
}

} // namespace
} // namespace qof::database
