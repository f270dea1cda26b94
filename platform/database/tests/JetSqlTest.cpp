#include "platform/database/JetSql.h"

#include <gtest/gtest.h>

namespace qof::database {
namespace {

TEST(JetSql, QuotesIndexLeftAndRightWhereTheyAreNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"SELECT * FROM Etiquetas ORDER BY Index", "SELECT * FROM Etiquetas ORDER BY \"Index\""},
        {"SELECT * FROM Municipios WHERE Left(Municipio,2) = '42' ORDER BY Nome",
         "SELECT * FROM Municipios WHERE \"Left\"(Municipio,2) = '42' ORDER BY Nome"},
        {"SELECT * FROM CamposEtiqueta", "SELECT * FROM CamposEtiqueta"},
        {"select right (x, 1), c.left, t.index from t",
         "select \"right\" (x, 1), c.\"left\", t.\"index\" from t"},
        {"SELECT Lefty, Indexes, RightLeft FROM t", "SELECT Lefty, Indexes, RightLeft FROM t"},
        // Already quoted, literals and comments stay as written.
        {"SELECT \"Index\", [Left], `Right` FROM t", "SELECT \"Index\", [Left], `Right` FROM t"},
        {"SELECT 'Left(''Index'')' FROM t", "SELECT 'Left(''Index'')' FROM t"},
        {"SELECT a -- Index\nFROM t /* Left */", "SELECT a -- Index\nFROM t /* Left */"},
        {"SELECT \"a\"\"Index\" FROM t", "SELECT \"a\"\"Index\" FROM t"},
        // SQL keywords that happen to be these words.
        {"SELECT * FROM a LEFT JOIN b ON a.k = b.k RIGHT OUTER JOIN c ON 1",
         "SELECT * FROM a LEFT JOIN b ON a.k = b.k RIGHT OUTER JOIN c ON 1"},
        {"SELECT * FROM a left /* x */ join b", "SELECT * FROM a left /* x */ join b"},
        {"CREATE INDEX i ON t(Index); DROP INDEX i; CREATE UNIQUE INDEX j ON t(Left)",
         "CREATE INDEX i ON t(\"Index\"); DROP INDEX i; CREATE UNIQUE INDEX j ON t(\"Left\")"},
        // Parameters and numbers are not words.
        {"SELECT :Index, @Left, $Right, 1e5, x FROM t",
         "SELECT :Index, @Left, $Right, 1e5, x FROM t"},
        {"SELECT Índice, Index FROM t", "SELECT Índice, \"Index\" FROM t"},
        // Unterminated pieces are copied for SQLite to report.
        {"SELECT 'Index", "SELECT 'Index"},
        {"SELECT Index /* Left", "SELECT \"Index\" /* Left"},
        {"", ""},
    };
    for (const auto& [jet, sqlite] : cases) {
        EXPECT_EQ(quoteJetNames(jet), sqlite) << jet;
    }
}

} // namespace
} // namespace qof::database
