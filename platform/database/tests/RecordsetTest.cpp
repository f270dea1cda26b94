#include "platform/database/Recordset.h"

#include "platform/database/Connection.h"
#include "platform/database/DatabaseError.h"
#include "testsupport/ScratchDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <vector>

namespace qof::database {
namespace {

// Expects `call` to throw a DatabaseError with `number` whose text contains `named`.
template <typename Call>
void expectError(Call call, std::int32_t number, const std::string& named = "") {
    try {
        call();
        ADD_FAILURE() << "no error, expected " << number;
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.number(), number) << error.description();
        EXPECT_NE(error.description().find(named), std::string::npos) << error.description();
    }
}

class RecordsetTest : public testsupport::ScratchDirTest {
protected:
    void SetUp() override {
        ScratchDirTest::SetUp();
        m_path = (m_dir / "t.db").string();
        Connection create;
        create.Open("Data Source=" + m_path + ";Mode=Create");
        create.Execute(R"(
            CREATE TABLE Pessoas ("Index" INTEGER, Nome TEXT COLLATE NOCASE, Peso REAL, Nota TEXT);
            INSERT INTO Pessoas VALUES (2, 'Bruna', 61.5, NULL), (1, 'Ágata', 55, 'x'),
                                       (3, 'Caio', NULL, '');
            CREATE TABLE Vazia (a INTEGER);)");
    }

    std::string connectionString() const {
        return "Provider=Microsoft.Jet.OLEDB.4.0;Persist Security Info=False;Data Source=" + m_path;
    }

    std::vector<std::string> names(Recordset& rows) {
        std::vector<std::string> out;
        for (; !rows.isEOF(); rows.MoveNext()) {
            out.push_back(rows.Fields("Nome").value.toString());
        }
        return out;
    }

    std::string m_path;
};

TEST_F(RecordsetTest, StaticCursorMovesBothWaysAndCounts) {
    Recordset rows;
    rows.Open("SELECT * FROM Pessoas ORDER BY Index", connectionString(), CursorType::Static);
    EXPECT_EQ(rows.cursorType(), CursorType::Static);
    EXPECT_EQ(rows.lockType(), LockType::ReadOnly);
    EXPECT_EQ(rows.RecordCount(), 3);
    EXPECT_FALSE(rows.isBOF());
    EXPECT_EQ(rows.Fields("nome").value, Value("Ágata"));

    rows.MoveLast();
    EXPECT_EQ(rows.Fields("Index").value, Value(3));
    rows.MoveNext();
    EXPECT_TRUE(rows.isEOF());
    expectError([&] { rows.MoveNext(); }, errors::NoCurrentRecord);
    expectError([&] { rows.Fields("Nome"); }, errors::NoCurrentRecord);

    rows.MovePrevious();
    rows.MovePrevious();
    EXPECT_EQ(rows.Fields("Nome").value, Value("Bruna"));
    rows.MoveFirst();
    rows.MovePrevious();
    EXPECT_TRUE(rows.isBOF());
    EXPECT_FALSE(rows.isEOF());
    expectError([&] { rows.MovePrevious(); }, errors::NoCurrentRecord);
    rows.MoveNext();
    EXPECT_EQ(names(rows), (std::vector<std::string>{"Ágata", "Bruna", "Caio"}));
    EXPECT_EQ(rows.RecordCount(), 3);
}

// A column is found by its name blind to case (accents included), the first of several with one
// name winning, on every kind of cursor; the field keeps the column's own spelling.
TEST_F(RecordsetTest, NamedColumnsAreFoundBlindToCaseFirstOneFirst) {
    for (const CursorType type : {CursorType::Static, CursorType::ForwardOnly}) {
        SCOPED_TRACE(static_cast<int>(type));
        Recordset rows;
        rows.Open("SELECT Nome, Peso AS nome, Nota AS Ação FROM Pessoas WHERE Nome = 'Ágata'",
                  connectionString(), type);
        for (const char* name : {"NOME", "nome", "Nome"}) {
            const Field field = rows.Fields(name);
            EXPECT_EQ(field.name, "Nome");
            EXPECT_EQ(field.value, Value("Ágata"));
        }
        EXPECT_EQ(rows.Fields(1).name, "nome");
        EXPECT_EQ(rows.Fields(1).value, Value(55.0));
        EXPECT_EQ(rows.Fields("AÇÃO").name, "Ação");
        EXPECT_EQ(rows.Fields("ação").value, Value("x"));
        expectError([&] { rows.Fields("Acao"); }, errors::ItemNotFound, "'Acao'");
        rows.MoveFirst();
        EXPECT_EQ(rows.Fields("nOmE").value, Value("Ágata"));
    }
}

TEST_F(RecordsetTest, ValuesKeepTheirTypes) {
    Recordset rows;
    rows.Open("SELECT * FROM Pessoas ORDER BY Index", connectionString(), CursorType::Static);
    ASSERT_EQ(rows.fieldCount(), 4);
    EXPECT_EQ(rows.fieldName(2), "Peso");
    EXPECT_EQ(rows.Fields(2).value.type(), Value::Type::Double); // 55 in a REAL column
    EXPECT_EQ(rows.Fields(2).value.toDouble(), 55.0);
    EXPECT_EQ(rows.Fields(0).value.type(), Value::Type::Integer);
    rows.MoveNext();
    EXPECT_TRUE(rows.Fields("Nota").value.isNull());
    EXPECT_EQ(rows.Fields("Peso").value.toString(), "61.5");
    rows.MoveNext();
    EXPECT_TRUE(rows.Fields("Peso").value.isNull());
    EXPECT_EQ(rows.Fields("Nota").value.type(), Value::Type::Text);
    expectError([&] { rows.Fields("Altura"); }, errors::ItemNotFound,
                "O recordset não tem o campo 'Altura'");
    expectError([&] { rows.Fields(4); }, errors::ItemNotFound);
}

TEST_F(RecordsetTest, ForwardOnlyReadsOnceAndRefusesMovingBack) {
    Connection connection;
    connection.Open(connectionString());
    Recordset rows;
    rows.Open("SELECT * FROM Pessoas ORDER BY Nome", connection);
    EXPECT_EQ(rows.cursorType(), CursorType::ForwardOnly);
    EXPECT_EQ(rows.RecordCount(), -1);
    EXPECT_FALSE(rows.isBOF());
    rows.MoveNext();
    expectError([&] { rows.MovePrevious(); }, errors::CannotFetchBackwards);
    expectError([&] { rows.MoveLast(); }, errors::CannotFetchBackwards);
    EXPECT_EQ(rows.Fields("Nome").value, Value("Bruna")); // a refused move does not move
    EXPECT_EQ(names(rows), (std::vector<std::string>{"Bruna", "Caio"}));
    expectError([&] { rows.MoveNext(); }, errors::NoCurrentRecord);
    rows.MoveFirst(); // runs the query again
    EXPECT_EQ(names(rows), (std::vector<std::string>{"Ágata", "Bruna", "Caio"}));
}

TEST_F(RecordsetTest, CursorTypesAsTheJetProviderGivesThem) {
    struct Case {
        CursorLocation location;
        CursorType asked;
        CursorType given;
        std::int64_t count;
    };
    const Case cases[] = {
        {CursorLocation::Server, CursorType::Unspecified, CursorType::ForwardOnly, -1},
        {CursorLocation::Server, CursorType::Keyset, CursorType::Keyset, 3},
        {CursorLocation::Server, CursorType::Dynamic, CursorType::Keyset, 3},
        {CursorLocation::Client, CursorType::ForwardOnly, CursorType::Static, 3},
        {CursorLocation::Client, CursorType::Dynamic, CursorType::Static, 3},
    };
    for (const auto& c : cases) {
        Recordset rows;
        rows.setCursorLocation(c.location);
        rows.Open("Pessoas", connectionString(), c.asked, LockType::Optimistic,
                  CommandOptions::Table);
        EXPECT_EQ(rows.cursorType(), c.given) << static_cast<int>(c.asked);
        EXPECT_EQ(rows.RecordCount(), c.count);
        EXPECT_EQ(rows.lockType(), LockType::Optimistic);
    }
}

TEST_F(RecordsetTest, NoRowsIsEofAndBof) {
    for (const CursorType type : {CursorType::Static, CursorType::ForwardOnly}) {
        Recordset rows;
        rows.Open("SELECT * FROM Vazia", connectionString(), type);
        EXPECT_TRUE(rows.isEOF());
        EXPECT_TRUE(rows.isBOF());
        EXPECT_EQ(rows.fieldName(0), "a");
        expectError([&] { rows.MoveFirst(); }, errors::NoCurrentRecord);
        expectError([&] { rows.MoveNext(); }, errors::NoCurrentRecord);
        expectError([&] { rows.Fields("a"); }, errors::NoCurrentRecord);
    }
}

TEST_F(RecordsetTest, OpenAndCloseStates) {
    Recordset rows;
    expectError([&] { rows.isEOF(); }, errors::ObjectClosed);
    expectError([&] { rows.Close(); }, errors::ObjectClosed);
    Connection connection;
    expectError([&] { rows.Open("SELECT 1", connection); }, errors::ObjectClosed);
    connection.Open(connectionString());
    rows.Open("SELECT * FROM Pessoas", connection, CursorType::Static);
    expectError([&] { rows.Open("SELECT 1", connection); }, errors::ObjectOpen);
    expectError([&] { rows.setCursorLocation(CursorLocation::Client); }, errors::ObjectOpen);
    expectError([&] { connection.Open(connectionString()); }, errors::ObjectOpen);

    // The recordset keeps the database after its connection closes.
    Recordset forward;
    forward.Open("SELECT Nome FROM Pessoas ORDER BY Nome", connection);
    connection.Close();
    forward.MoveNext();
    EXPECT_EQ(forward.Fields("Nome").value, Value("Bruna"));
    rows.Close();
    EXPECT_FALSE(rows.isOpen());
    expectError([&] { rows.RecordCount(); }, errors::ObjectClosed);
}

TEST_F(RecordsetTest, JetTextFunctions) {
    struct Case {
        const char* expression;
        Value expected;
    };
    const Case cases[] = {
        {"Left('Água Doce', 4)", Value("Água")},
        {"Left('abc', 0)", Value("")},
        {"Left('abc', 10)", Value("abc")},
        {"Left(4205407, 2)", Value("42")},
        {"Right('Içara', 4)", Value("çara")},
        {"Right('abc', 9)", Value("abc")},
        {"Mid('São José', 5)", Value("José")},
        {"Mid('São José', 2, 2)", Value("ão")},
        {"Mid('abc', 9)", Value("")},
        {"UCase('joaçaba')", Value("JOAÇABA")},
        {"LCase('ITAJAÍ')", Value("itajaí")},
        {"Trim('  a b  ')", Value("a b")},
        {"Trim('   ')", Value("")},
        {"Len('Içara')", Value(5)},
        {"Left(NULL, 2)", Value()},
        {"Len(NULL)", Value()},
        {"Mid('abc', NULL)", Value()},
    };
    for (const auto& c : cases) {
        Recordset rows;
        rows.Open(std::string("SELECT ") + c.expression + " AS v", connectionString(),
                  CursorType::Static);
        EXPECT_EQ(rows.Fields("v").value, c.expected) << c.expression;
    }
    for (const char* bad :
         {"Left('abc', -1)", "Right('abc', -2)", "Mid('abc', 0)", "Mid('abc', 1, -1)"}) {
        Recordset rows;
        expectError(
            [&] {
                rows.Open(std::string("SELECT ") + bad, connectionString(), CursorType::Static);
            },
            errors::InvalidArgument, "Chamada de procedimento ou argumento inválido");
    }
}

TEST_F(RecordsetTest, TextComparesBlindToCaseAndAccents) {
    Recordset rows;
    rows.Open("SELECT Nome FROM Pessoas WHERE Nome = 'AGATA' OR Nome > 'bz' ORDER BY Nome DESC",
              connectionString(), CursorType::Static);
    EXPECT_EQ(names(rows), (std::vector<std::string>{"Caio", "Ágata"}));
}

TEST_F(RecordsetTest, ClearErrorsNameTheFileTableOrColumn) {
    Recordset rows;
    const std::string missing = (m_dir / "nada.db").string();
    expectError([&] { rows.Open("SELECT 1", "Data Source=" + missing); }, errors::FileNotFound,
                "Não foi possível encontrar o arquivo '" + missing + "'");
    {
        std::ofstream notDatabase(m_dir / "texto.db");
        notDatabase << "this is no database, only some text to fill the header page";
    }
    const std::string text = (m_dir / "texto.db").string();
    expectError([&] { rows.Open("SELECT 1", "Data Source=" + text); }, errors::FileNotFound,
                "Não foi possível abrir o banco de dados '" + text + "'");
    expectError([&] { rows.Open("SELECT * FROM Etiquetas", connectionString()); },
                errors::TableNotFound,
                "Não foi possível encontrar a tabela ou consulta 'Etiquetas' em '" + m_path + "'");
    expectError([&] { rows.Open("SELECT Altura FROM Pessoas", connectionString()); },
                errors::ColumnNotFound, "Não há a coluna 'Altura' em '" + m_path + "'");
    expectError([&] { rows.Open("SELEC * FROM Pessoas", connectionString()); }, errors::BadSql,
                "Erro na consulta \"SELEC * FROM Pessoas\" em '" + m_path + "'");
    expectError([&] { rows.Open("SELECT 1; SELECT 2", connectionString()); }, errors::BadSql,
                "Caracteres encontrados após o fim da consulta");
    expectError([&] { rows.Open("  ", connectionString()); }, errors::BadSql, "está vazia");
    EXPECT_FALSE(rows.isOpen());

    Connection readOnly;
    readOnly.Open(connectionString());
    expectError([&] { readOnly.Execute("DELETE FROM Pessoas"); }, errors::ReadOnly,
                "Não é possível alterar '" + m_path + "': foi aberto somente para leitura");
    Recordset count;
    count.Open("SELECT count(*) AS n FROM Pessoas", readOnly, CursorType::Static);
    EXPECT_EQ(count.Fields("n").value, Value(3));
}

// What SQLite says of a file it cannot use, in the words of the Portuguese boxes; a FIFO or a
// device in the database's place is refused before SQLite opens it (a FIFO would wait for a
// writer forever).
TEST_F(RecordsetTest, FilesThatCannotBeUsedAreExplainedInPortuguese) {
    Recordset rows;
    const std::string fifo = (m_dir / "fila.db").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    expectError([&] { rows.Open("SELECT 1", "Data Source=" + fifo); }, errors::FileNotFound,
                "Não foi possível abrir o banco de dados '" + fifo + "': não é um arquivo comum.");
    expectError([&] { rows.Open("SELECT 1", "Data Source=/dev/null"); }, errors::FileNotFound,
                "não é um arquivo comum");
    expectError([&] { rows.Open("SELECT 1", "Data Source=" + m_dir.string()); },
                errors::FileNotFound, "não é um arquivo comum");

    const std::string text = (m_dir / "texto.db").string();
    std::ofstream(text) << std::string(4096, 'x');
    expectError([&] { rows.Open("SELECT 1", "Data Source=" + text); }, errors::FileNotFound,
                "': o arquivo não é um banco de dados.");

    Connection holder;
    holder.Open("Data Source=" + m_path + ";Mode=ReadWrite");
    holder.Execute("BEGIN EXCLUSIVE; DELETE FROM Pessoas;");
    expectError([&] { rows.Open("SELECT * FROM Pessoas", connectionString()); },
                errors::FileNotFound, ": o banco de dados está bloqueado por outro programa.");
    holder.Execute("ROLLBACK");
    holder.Close();

    // A table whose pages are overwritten: the schema still reads, the rows do not.
    {
        Connection big;
        big.Open("Data Source=" + m_path + ";Mode=ReadWrite");
        big.Execute("CREATE TABLE Muitas (t TEXT); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                    "SELECT i + 1 FROM n WHERE i < 2000) INSERT INTO Muitas SELECT "
                    "printf('%0100d', i) FROM n;");
    }
    {
        std::fstream file(m_path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(4096 * 3);
        file << std::string(4096 * 4, '\xA5');
    }
    expectError([&] { rows.Open("SELECT count(t) FROM Muitas", connectionString()); },
                errors::BadSql, ": o arquivo do banco de dados está danificado.");
    EXPECT_FALSE(rows.isOpen());
}

} // namespace
} // namespace qof::database
