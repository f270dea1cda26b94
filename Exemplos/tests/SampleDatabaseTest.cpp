// The sample database as the label program reads it: its connection string and its three
// queries, on the file the build made.
#include "engine/report/LabelLayout.h"
#include "platform/database/Collation.h"
#include "platform/database/Connection.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/Recordset.h"

#include <cmath>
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

// The published measures of the common sheets the models describe (mm; the Letter sheets in
// inches): paper, label, first label's left and top edges, pitches, columns and rows.
struct Folha {
    int papel; // 9 A4, 1 Letter
    double largura, altura, esquerda, topo, passoH, passoV;
    int colunas, linhas;
};
constexpr double in = 25.4;
const Folha kFolhas[] = {
    {9, 63.5, 38.1, 7.21, 15.15, 66.04, 38.1, 3, 7},
    {9, 99.1, 38.1, 4.65, 15.15, 101.6, 38.1, 2, 7},
    {9, 63.5, 46.6, 7.21, 8.7, 66.04, 46.6, 3, 6},
    {9, 99.1, 67.7, 4.65, 13.1, 101.6, 67.7, 2, 4},
    {9, 48.5, 25.4, 8.0, 21.5, 48.5, 25.4, 4, 10},
    {9, 45.7, 21.2, 9.7, 21.3, 48.3, 21.2, 4, 12},
    {1, 2.625 * in, 1 * in, 0.1875 * in, 0.5 * in, 2.75 * in, 1 * in, 3, 10},
    {1, 4 * in, 1 * in, 0.15625 * in, 0.5 * in, 4.1875 * in, 1 * in, 2, 10},
    {1, 4 * in, 4.0 / 3 * in, 0.15625 * in, 5.0 / 6 * in, 4.1875 * in, 4.0 / 3 * in, 2, 7},
    {1, 4 * in, 2 * in, 0.15625 * in, 0.5 * in, 4.1875 * in, 2 * in, 2, 5},
};

// Every model is the sheet of its row above, laid out on its own paper as the engine takes it:
// its rows fit between the margins, its last column ends inside the sheet by the left margin
// (the sheets are symmetric), and its name gives its size and count.
TEST(SampleDatabase, LabelModelsAreTheCommonSheetsOfTheirSizes) {
    Recordset rows;
    rows.Open("SELECT * FROM Etiquetas ORDER BY Index", programConnectionString(),
              CursorType::Static);
    ASSERT_EQ(rows.RecordCount(), static_cast<std::int64_t>(std::size(kFolhas)));
    for (const Folha& folha : kFolhas) {
        const std::string modelo = rows.Fields("Modelo").value.toString();
        SCOPED_TRACE(modelo);
        const double altura = rows.Fields("Altura").value.toDouble();
        const double largura = rows.Fields("Largura").value.toDouble();
        const double esquerda = rows.Fields("MargemEsq").value.toDouble();
        const double topo = rows.Fields("MargemSup").value.toDouble();
        const double espacoH = rows.Fields("EspacoHoriz").value.toDouble();
        const double espacoV = rows.Fields("EspacoVert").value.toDouble();
        const auto colunas = rows.Fields("Colunas").value.toInt();
        const auto papel = rows.Fields("Papel").value.toInt();
        EXPECT_EQ(rows.Fields("Colunas").value.type(), Value::Type::Integer);
        EXPECT_EQ(papel, folha.papel);
        EXPECT_TRUE(modelo.starts_with(folha.papel == 9 ? "A4 - " : "Carta - "));
        EXPECT_NEAR(largura, folha.largura, 0.001);
        EXPECT_NEAR(altura, folha.altura, 0.001);
        EXPECT_NEAR(esquerda, folha.esquerda, 0.001);
        EXPECT_NEAR(topo, folha.topo, 0.001);
        EXPECT_NEAR(largura + espacoH, folha.passoH, 0.001);
        EXPECT_NEAR(altura + espacoV, folha.passoV, 0.001);
        EXPECT_EQ(colunas, folha.colunas);
        EXPECT_GT(altura, 17.0); // the three fields end 16.7 mm below the label's top
        const std::regex nome(R"(.* - ([0-9]+),([0-9]) x ([0-9]+),([0-9]) mm - ([0-9]) colunas )"
                              R"(\(([0-9]+) por folha\))");
        std::smatch partes;
        ASSERT_TRUE(std::regex_match(modelo, partes, nome));
        EXPECT_NEAR(std::stod(partes[1].str() + "." + partes[2].str()), largura, 0.05);
        EXPECT_NEAR(std::stod(partes[3].str() + "." + partes[4].str()), altura, 0.05);
        EXPECT_EQ(std::stoi(partes[5]), colunas);
        EXPECT_EQ(std::stoi(partes[6]), folha.colunas * folha.linhas);

        // As the engine takes them: millimetres to twips, the label's size in single precision,
        // the gaps in whole twips.
        report::LabelLayout::Settings settings;
        settings.paper = report::paperForCode(static_cast<std::int32_t>(papel)).value();
        settings.marginLeft = esquerda * report::kTwipsPerMm;
        settings.marginTop = topo * report::kTwipsPerMm;
        settings.marginBottom = rows.Fields("MargemInf").value.toDouble() * report::kTwipsPerMm;
        settings.labelWidth = double(float(largura)) * report::kTwipsPerMm;
        settings.labelHeight = double(float(altura)) * report::kTwipsPerMm;
        settings.columnGap = std::round(espacoH * report::kTwipsPerMm);
        settings.rowGap = std::round(espacoV * report::kTwipsPerMm);
        settings.columns = static_cast<int>(colunas);
        settings.labelMode = true;
        const report::LabelLayout layout(settings);
        EXPECT_TRUE(layout.fits());
        EXPECT_EQ(layout.rows(), folha.linhas);
        const report::LabelPlace last = layout.place(folha.colunas * folha.linhas - 1);
        EXPECT_EQ(last.sheet, 0);
        const double direita =
            settings.paper.width - (settings.marginLeft + last.x + settings.labelWidth);
        EXPECT_NEAR(direita / report::kTwipsPerMm, esquerda, 0.05) << "right margin";
        const double baixo =
            settings.paper.height - (settings.marginTop + last.y + settings.labelHeight);
        EXPECT_NEAR(baixo / report::kTwipsPerMm, rows.Fields("MargemInf").value.toDouble(), 0.05);
        rows.MoveNext();
    }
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
