// The sample database as the label program reads it: its connection string and its three
// queries, on the file the build made.
#include "engine/report/LabelLayout.h"
#include "platform/database/Collation.h"
#include "platform/database/Connection.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/Recordset.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

namespace qof::database {
namespace {

// As the label program writes it: its own folder (Etiquetas beside the database), "\..\" and
// the file name.
std::string programConnectionString() {
    const std::filesystem::path db(QOF_EXEMPLO_DB);
    return "Provider=Microsoft.Jet.OLEDB.4.0;Persist Security Info=False;Data Source=" +
           (db.parent_path() / "Etiquetas").string() + "\\..\\" + db.filename().string();
}

std::vector<std::string> column(Recordset& rows, const char* name) {
    std::vector<std::string> out;
    for (; !rows.isEOF(); rows.MoveNext()) {
        out.push_back(rows.Fields(name).value.toString());
    }
    return out;
}

// Every model, Letter ones too, is laid out on the A4 page (paper code 9) the label report uses.
TEST(SampleDatabase, LabelModelsInIndexOrderFitTheReportsA4Page) {
    Recordset rows;
    rows.Open("SELECT * FROM Etiquetas ORDER BY Index", programConnectionString(),
              CursorType::Static);
    ASSERT_GE(rows.RecordCount(), 6);
    std::int64_t previous = -1;
    bool a4 = false;
    bool letter = false;
    for (; !rows.isEOF(); rows.MoveNext()) {
        const std::string modelo = rows.Fields("Modelo").value.toString();
        SCOPED_TRACE(modelo);
        const std::int64_t index = rows.Fields("Index").value.toInt();
        EXPECT_GT(index, previous);
        previous = index;
        const bool isA4 = modelo.starts_with("A4");
        a4 = a4 || isA4;
        letter = letter || modelo.starts_with("Carta");
        ASSERT_TRUE(isA4 || modelo.starts_with("Carta"));
        const double altura = rows.Fields("Altura").value.toDouble();
        const double largura = rows.Fields("Largura").value.toDouble();
        const auto colunas = rows.Fields("Colunas").value.toInt();
        EXPECT_EQ(rows.Fields("Colunas").value.type(), Value::Type::Integer);
        ASSERT_GE(colunas, 1);
        EXPECT_GT(altura, 17.0); // the three fields end 16.7 mm below the label's top
        EXPECT_GT(rows.Fields("MargemSup").value.toDouble(), 0.0);
        // As the engine takes them: millimetres to twips, the label's size in single precision.
        report::LabelLayout::Settings settings;
        settings.paper = report::paperForCode(9).value();
        settings.marginLeft = rows.Fields("MargemEsq").value.toDouble() * report::kTwipsPerMm;
        settings.marginTop = rows.Fields("MargemSup").value.toDouble() * report::kTwipsPerMm;
        settings.marginBottom = rows.Fields("MargemInf").value.toDouble() * report::kTwipsPerMm;
        settings.labelWidth = double(float(largura)) * report::kTwipsPerMm;
        settings.labelHeight = double(float(altura)) * report::kTwipsPerMm;
        settings.columns = static_cast<int>(colunas);
        settings.labelMode = true;
        const report::LabelLayout layout(settings);
        EXPECT_TRUE(layout.fits());
        EXPECT_GE(layout.rows(), 1);
    }
    EXPECT_TRUE(a4);
    EXPECT_TRUE(letter);
}

TEST(SampleDatabase, FieldPlacesAreTheReportFormsInMillimetres) {
    Recordset rows;
    rows.setCursorLocation(CursorLocation::Client);
    rows.Open("SELECT * FROM CamposEtiqueta", programConnectionString(), CursorType::Static);
    ASSERT_EQ(rows.RecordCount(), 3);
    struct Place {
        const char* campo;
        int top, left, width; // twips
    };
    const Place design[] = {
        {"Municipio", 150, 180, 1080}, {"Nome", 405, 180, 3660}, {"FaixaCEP", 660, 165, 1125}};
    for (; !rows.isEOF(); rows.MoveNext()) {
        const auto index = rows.Fields("Index").value.toInt();
        ASSERT_TRUE(index >= 0 && index <= 2);
        const Place& place = design[index];
        EXPECT_EQ(rows.Fields("Campo").value.toString(), place.campo);
        const double mmPerTwip = 25.4 / 1440.0;
        EXPECT_NEAR(rows.Fields("Top").value.toDouble(), place.top * mmPerTwip, 0.01);
        EXPECT_NEAR(rows.Fields("Left").value.toDouble(), place.left * mmPerTwip, 0.01);
        EXPECT_NEAR(rows.Fields("Width").value.toDouble(), place.width * mmPerTwip, 0.01);
        EXPECT_EQ(rows.Fields("Formato").value.toString(), "");
    }
}

TEST(SampleDatabase, SantaCatarinaMunicipalitiesInPortugueseOrder) {
    Recordset rows;
    rows.Open("SELECT * FROM Municipios WHERE Left(Municipio,2) = '42' ORDER BY Nome",
              programConnectionString(), CursorType::Static);
    const std::int64_t count = rows.RecordCount();
    EXPECT_EQ(count, 295); // the rows of code 42 in Exemplo.sql
    const std::regex code("42[0-9]{5}");
    const std::regex faixa("[0-9]{5}-[0-9]{3} a [0-9]{5}-[0-9]{3}");
    std::vector<std::string> names;
    for (; !rows.isEOF(); rows.MoveNext()) {
        const std::string nome = rows.Fields("Nome").value.toString();
        EXPECT_TRUE(std::regex_match(rows.Fields("Municipio").value.toString(), code)) << nome;
        EXPECT_TRUE(std::regex_match(rows.Fields("FaixaCEP").value.toString(), faixa)) << nome;
        if (!names.empty()) {
            EXPECT_LE(comparePortuguese(names.back(), nome), 0) << names.back() << " / " << nome;
        }
        names.push_back(nome);
    }
    const auto at = [&](const std::string& name) {
        return std::find(names.begin(), names.end(), name) - names.begin();
    };
    EXPECT_LT(at("Águas Mornas"), at("Balneário Camboriú"));
    EXPECT_LT(at("Ibirama"), at("Içara"));
    EXPECT_EQ(at("Içara") + 1, at("Ilhota"));
    EXPECT_EQ(names.back(), "Zortéa");

    // Neighbouring states' rows are in the table and left out by the WHERE clause.
    Recordset all;
    all.Open("SELECT Left(Municipio,2) AS uf, count(*) AS n FROM Municipios GROUP BY 1 ORDER BY 1",
             programConnectionString(), CursorType::Static);
    EXPECT_EQ(column(all, "uf"), (std::vector<std::string>{"41", "42", "43"}));
    all.MoveFirst();
    all.MoveNext();
    EXPECT_EQ(all.Fields("n").value.toInt(), count);
}

TEST(SampleDatabase, NamesMatchBlindToCaseAndAccents) {
    Recordset rows;
    rows.Open("SELECT Municipio FROM Municipios WHERE Nome = 'FLORIANOPOLIS' OR Nome = 'icara'",
              programConnectionString(), CursorType::Static);
    EXPECT_EQ(column(rows, "Municipio"), (std::vector<std::string>{"4205407", "4207007"}));
}

TEST(SampleDatabase, OpensReadOnly) {
    Connection connection;
    connection.Open(programConnectionString());
    try {
        connection.Execute("DELETE FROM Municipios");
        ADD_FAILURE() << "the sample database was writable";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.number(), errors::ReadOnly);
    }
}

} // namespace
} // namespace qof::database
