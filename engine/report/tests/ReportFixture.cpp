#include "engine/report/tests/ReportFixture.h"

#include "platform/printing/MemoryPrinters.h"
#include "platform/text/Windows1252.h"
#include "qofview/reportfile/qvxFile.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace qof::report::testing {
namespace {

class TextCollector : public reportfile::PageRecordVisitor {
public:
    TextCollector(ReadBack& into, int page) : m_into(into), m_page(page) {}
    void textRecord(const reportfile::TextRecord& r) override {
        ReadText t;
        t.page = m_page;
        t.left = r.Left;
        t.top = r.Top;
        t.width = r.Width;
        t.height = r.Height;
        t.text = text::utf16ToUtf8(r.Text);
        t.font = r.FontIndex > 0 && static_cast<std::size_t>(r.FontIndex) <= m_into.fonts.size()
                     ? m_into.fonts[static_cast<std::size_t>(r.FontIndex) - 1]
                     : std::string("?");
        t.size = r.FontSize;
        t.bold = r.Bold;
        t.italic = r.Italic;
        t.color = r.ForeColor;
        m_into.texts.push_back(t);
    }
    void imageRecord(const reportfile::ImageRecord&) override { ADD_FAILURE() << "image"; }
    void lineRecord(const reportfile::LineRecord&) override { ADD_FAILURE() << "line"; }
    void shapeRecord(const reportfile::ShapeRecord& r) override {
        m_into.shapes.push_back({m_page, r.Left, r.Top, r.Width, r.Height, r.Shape});
    }

private:
    ReadBack& m_into;
    int m_page;
};

} // namespace

ReadBack readReport(const std::string& path) {
    printing::MemoryPrinters printers;
    printers.add("Memory");
    reportfile::qvxFile file(printers);
    file.OpenFile(path);
    ReadBack back;
    back.marginLeft = file.MarginLeft();
    back.marginTop = file.MarginTop();
    back.marginRight = file.MarginRight();
    back.marginBottom = file.MarginBottom();
    back.paperWidth = file.PaperWidth();
    back.paperHeight = file.PaperHeight();
    back.paperSize = file.PaperSize();
    back.fullPaper = file.FullPaper();
    back.deviceName = file.DeviceName();
    for (std::size_t i = 1; i < file.Names().size(); ++i) {
        back.fonts.push_back(text::utf16ToUtf8(file.Names()[i]));
    }
    back.startPage = file.StartPage();
    back.endPage = file.EndPage();
    for (int page = back.startPage; page <= back.endPage; ++page) {
        TextCollector collector(back, page);
        file.PrintPage(collector, page);
    }
    file.CloseFile();
    return back;
}

std::int32_t CapturingOutput::capture(Call call) {
    EXPECT_TRUE(std::filesystem::exists(call.path)) << call.path;
    call.report = readReport(call.path);
    calls.push_back(call);
    if (whileOpen) {
        whileOpen();
    }
    return result;
}

std::int32_t CapturingOutput::preview(const std::string& path) {
    Call call;
    call.preview = true;
    call.path = path;
    return capture(call);
}

std::int32_t CapturingOutput::print(const std::string& path, const std::string& printerName,
                                    std::int32_t copies) {
    Call call;
    call.path = path;
    call.printer = printerName;
    call.copies = copies;
    return capture(call);
}

void LabelEvents::IniciarRelatorio(bool Impressora, std::int16_t& Cancelar) {
    starts.push_back(Impressora);
    if (!Impressora && recordset != nullptr) {
        recordset->MoveFirst();
    }
    if (onStart) {
        onStart(Cancelar);
    }
}

void LabelEvents::ImprimiuRegistro(std::int16_t& Cancelar) {
    ++details;
    if (skip <= 0) {
        if (recordset != nullptr && !recordset->isEOF()) {
            recordset->MoveNext();
        }
    } else {
        --skip;
    }
    if (onDetail) {
        onDetail(Cancelar);
    }
}

void LabelEvents::FormulaCampo(const std::string& Campo, database::Value& Valor) {
    if (skip > 0) {
        Valor = database::Value();
    } else if (recordset != nullptr && !recordset->isEOF()) {
        Valor = recordset->Fields(Campo).value;
    }
    if (onFormula) {
        onFormula(Campo, Valor);
    }
}

void ReportTest::SetUp() {
    ScratchDirTest::SetUp();
    // Run folders go to the test's own folder, so that a left-over one shows.
    if (const char* tmp = std::getenv("TMPDIR")) {
        m_hadTmpdir = true;
        m_savedTmpdir = tmp;
    }
    setenv("TMPDIR", m_dir.c_str(), 1);
    const std::string path = (m_dir / "labels.db").string();
    connection.Open("Provider=SQLite;Mode=Create;Data Source=" + path);
    connection.Execute("CREATE TABLE Municipios (Municipio TEXT, Nome TEXT, FaixaCEP TEXT);");
    report.setOutput(&output);
    report.setEvents(&events);
    report.setDetailSection(&section);
    report.setRecordset(&rows);
    report.setPagina(9);
    report.setPaginareal(true);
    report.setLabelMode(true);
    events.recordset = &rows;
}

void ReportTest::TearDown() {
    if (m_hadTmpdir) {
        setenv("TMPDIR", m_savedTmpdir.c_str(), 1);
    } else {
        unsetenv("TMPDIR");
    }
    ScratchDirTest::TearDown();
}

void ReportTest::openRows(int count, database::CursorType cursor) {
    for (int i = 1; i <= count; ++i) {
        char row[160];
        std::snprintf(row, sizeof row,
                      "INSERT INTO Municipios VALUES ('42%05d', 'Cidade %02d', '88%03d-000');", i,
                      i, i);
        connection.Execute(row);
    }
    rows.Open("SELECT * FROM Municipios ORDER BY Nome", connection, cursor);
}

ReportField& ReportTest::setLabel(double widthMm, double heightMm, double left, double top) {
    section.setWidth(widthMm);
    section.setHeight(heightMm);
    ReportField& field = section.addField();
    field.setCampo("Nome");
    field.setLeft(left);
    field.setTop(top);
    field.setWidth(2000);
    field.setHeight(255);
    return field;
}

} // namespace qof::report::testing
