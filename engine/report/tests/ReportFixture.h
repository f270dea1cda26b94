// Shared pieces of the engine's tests: a small label database made in the test's folder, an
// output that reads the finished report file back with the viewer's reader, and event handlers
// that drive a run as the label program does.
#pragma once

#include "engine/report/ReportMain.h"
#include "platform/database/Connection.h"
#include "platform/database/Recordset.h"
#include "testsupport/ScratchDir.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qof::report::testing {

struct ReadText {
    int page = 0; // the report's page number, from 1
    std::int32_t left = 0, top = 0, width = 0, height = 0;
    std::string text; // UTF-8
    std::string font;
    int size = 0;
    bool bold = false, italic = false;
    std::int32_t color = 0;
};

struct ReadShape {
    int page = 0;
    std::int32_t left = 0, top = 0, width = 0, height = 0;
    int shape = 0;
};

// A report file as the viewer's reader sees it.
struct ReadBack {
    double marginLeft = 0, marginTop = 0, marginRight = 0, marginBottom = 0;
    double paperWidth = 0, paperHeight = 0;
    int paperSize = 0;
    bool fullPaper = false;
    std::string deviceName;
    std::vector<std::string> fonts; // the name table from entry 1
    int startPage = 0, endPage = 0;
    std::vector<ReadText> texts;   // in page and chain order
    std::vector<ReadShape> shapes; // likewise
};
ReadBack readReport(const std::string& path);

// Records each preview and print call, with the report file read back while it exists.
class CapturingOutput : public ReportOutput {
public:
    struct Call {
        bool preview = false;
        std::string path;
        std::string printer;
        std::int32_t copies = 0;
        ReadBack report;
    };

    std::optional<std::string> printer = "Etiquetadora"; // none: the print service is silent
    std::int32_t result = 0;
    std::function<void()> whileOpen; // runs while the "viewer" or "spooler" has the file
    std::vector<Call> calls;

    std::optional<std::string> currentPrinter() override { return printer; }
    std::int32_t preview(const std::string& path) override;
    std::int32_t print(const std::string& path, const std::string& printerName,
                       std::int32_t copies) override;

private:
    std::int32_t capture(Call call);
};

// The label program's handlers: labels still to leave blank, then one row per label.
class LabelEvents : public ReportEvents {
public:
    database::Recordset* recordset = nullptr;
    int skip = 0;
    std::vector<std::int32_t> errors;
    std::vector<bool> starts; // Impressora of each IniciarRelatorio
    int details = 0;
    std::function<void(const std::string&, database::Value&)> onFormula;
    std::function<void(std::int16_t&)> onStart;
    std::function<void(std::int16_t&)> onDetail;

    void IniciarRelatorio(bool Impressora, std::int16_t& Cancelar) override;
    void ImprimiuRegistro(std::int16_t& Cancelar) override;
    void FormulaCampo(const std::string& Campo, database::Value& Valor) override;
    void Erro(std::int32_t Numero) override { errors.push_back(Numero); }
};

// A database of municipalities (Municipio "4200001".., Nome "Cidade 01".., FaixaCEP) in the
// test's folder, and a report set up for labels of them.
class ReportTest : public testsupport::ScratchDirTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens `count` rows (0 for none) in name order.
    void openRows(int count, database::CursorType cursor = database::CursorType::Static);
    // A label of `width` × `height` mm with the field Nome at (left, top) twips.
    ReportField& setLabel(double widthMm, double heightMm, double left = 100, double top = 50);

    database::Connection connection;
    database::Recordset rows;
    ReportSection section;
    ReportMain report;
    CapturingOutput output;
    LabelEvents events;

private:
    std::string m_savedTmpdir;
    bool m_hadTmpdir = false;
};

} // namespace qof::report::testing
