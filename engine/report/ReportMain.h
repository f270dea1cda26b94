// The main control of a report: its settings, its data and its run. One run (Executar) lays
// the details out as labels on pages, writes them to a report file and previews or prints it.
//
// Units: margins in millimetres; the detail section's size in millimetres; fields in twips
// inside the section; columnGap in twips. The page is the paper `pagina` names (9 = A4),
// portrait, with no right margin.
//
// Layout: detail k (from 0) of a run goes on sheet k div n, n = Colunas × rows, where rows is
// how many label heights fit between the top and the bottom margin. In label mode it takes
// column j mod Colunas and row j div Colunas of its sheet, j = k mod n (row by row, left to
// right); otherwise (the default) column j div rows and row j mod rows (down, then across).
// A column starts at MargemEsquerda + column × (label width + columnGap), a row at
// MargemSuperior + row × (label height + rowGap); rows = how many fit between the margins.
// The report file carries the paper's code and size, so the spooler prints on that paper.
#pragma once

#include "engine/report/ReportErrors.h"
#include "engine/report/ReportEvents.h"
#include "engine/report/ReportOutput.h"
#include "engine/report/ReportSection.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qof::database {
class Recordset;
} // namespace qof::database

namespace qof::report {

class LabelLayout;
class LabelSheets;

class ReportMain {
public:
    ReportMain();
    ~ReportMain();
    ReportMain(const ReportMain&) = delete;
    ReportMain& operator=(const ReportMain&) = delete;

    // The data of the run, not owned; it must stay open until Executar returns. The engine
    // moves it to its first row when a run starts and reads the current row's columns; the
    // handlers move it on (ImprimiuRegistro). Null: no recordset.
    void setRecordset(database::Recordset* recordset) { m_recordset = recordset; }
    database::Recordset* Recordset() const { return m_recordset; }

    // The detail section (one label), not owned. Null: none (Executar raises NoDetailSection).
    void setDetailSection(ReportSection* section) { m_section = section; }

    // The receiver of the events, not owned; null raises none.
    void setEvents(ReportEvents* events) { m_events = events; }
    // Where the report goes, not owned; null (the default) is makeProgramOutput().
    void setOutput(ReportOutput* output) { m_output = output; }

    // Sheet margins, millimetres.
    double MargemSuperior() const { return m_margemSuperior; }
    void setMargemSuperior(double mm) { m_margemSuperior = mm; }
    double MargemInferior() const { return m_margemInferior; }
    void setMargemInferior(double mm) { m_margemInferior = mm; }
    double MargemEsquerda() const { return m_margemEsquerda; }
    void setMargemEsquerda(double mm) { m_margemEsquerda = mm; }

    // Labels per row (0 counts as 1). Setting it also sets columnGap to 0.
    std::uint8_t Colunas() const { return m_colunas; }
    void setColunas(std::uint8_t colunas) {
        m_colunas = colunas;
        m_columnGap = 0;
    }

    // Number of details of a run; 0 or below (the default): one detail per row of the
    // recordset, until its end.
    std::int32_t TotalRegistros() const { return m_totalRegistros; }
    void setTotalRegistros(std::int32_t total) { m_totalRegistros = total; }

    // Visualizar: the run is previewed in the viewer (IniciarRelatorio gets Impressora false).
    // Otherwise it goes to the current printer; ImprimirSemVisualizar says so explicitly.
    bool Visualizar() const { return m_visualizar; }
    void setVisualizar(bool on) { m_visualizar = on; }
    bool ImprimirSemVisualizar() const { return m_imprimirSemVisualizar; }
    void setImprimirSemVisualizar(bool on) { m_imprimirSemVisualizar = on; }

    // Design-time settings. pagina: paper code of the page (9 A4, 1 Letter, 5 Legal, 11 A5, ...).
    // titulo: names the run (the report file shown in the viewer and the print job).
    // paginareal: lay out on the real paper, margins measured from its edges whatever the
    // printer cannot reach (the file's full-paper flag). regua, htmlunico: kept, change nothing.
    std::int32_t pagina() const { return m_pagina; }
    void setPagina(std::int32_t code) { m_pagina = code; }
    bool regua() const { return m_regua; }
    void setRegua(bool on) { m_regua = on; }
    const std::string& titulo() const { return m_titulo; }
    void setTitulo(std::string titulo) { m_titulo = std::move(titulo); }
    bool paginareal() const { return m_paginareal; }
    void setPaginareal(bool on) { m_paginareal = on; }
    bool htmlunico() const { return m_htmlunico; }
    void setHtmlunico(bool on) { m_htmlunico = on; }

    // Further settings. copies: copies of a printer run (below 1 counts as 1). labelMode: see
    // the layout above. columnGap, rowGap: twips between two label columns, two label rows.
    std::int32_t copies() const { return m_copies; }
    void setCopies(std::int32_t copies) { m_copies = copies; }
    bool isLabelMode() const { return m_labelMode; }
    void setLabelMode(bool on) { m_labelMode = on; }
    std::int32_t columnGap() const { return m_columnGap; }
    void setColumnGap(std::int32_t twips) { m_columnGap = twips; }
    std::int32_t rowGap() const { return m_rowGap; }
    void setRowGap(std::int32_t twips) { m_rowGap = twips; }

    // Runs the report: raises IniciarRelatorio, then for each detail FormulaCampo for every
    // field and ImprimiuRegistro, writes the report file, and previews it (returning when the
    // viewer closes) or prints it (returning when the job is submitted). A failure raises Erro
    // and ends the run without output; a second call while a run is in progress raises
    // ReportRunning and leaves the running one alone.
    void Executar();
    // An alignment sheet: one run of a single sheet with the outline of every label of the
    // layout, numbered in the order the labels are filled, and no data (no recordset is read
    // and no events but Erro are raised). Previewed or printed as Visualizar says, with the
    // errors of Executar (NoRecords aside).
    void runOutlineSheet();
    bool isRunning() const { return m_running; }

    // What the last run sent to a printer: the printer's name and the pages of one copy (one
    // page a sheet). The printer is named from the moment the job is handed to it, so that an
    // Erro handler of a failed job can name it (pages 0 then); all empty after a preview, a
    // cancelled run or a failure before the job.
    struct SentJob {
        std::string printer;
        std::int32_t pages = 0;
        std::int32_t copies = 0;
    };
    const SentJob& lastJob() const { return m_lastJob; }

private:
    enum class RunKind { Labels, Outlines };
    // Executar and runOutlineSheet: the running flag, the run, then Erro.
    void start(RunKind kind);
    // The run itself: 0, or the error number that ended it.
    std::int32_t run(RunKind kind);
    // The details of a label run on `sheets`, with their events; false when a handler cancelled
    // the run.
    bool layLabels(const LabelLayout& layout, LabelSheets& sheets, database::Recordset* recordset,
                   bool printerRun);

    database::Recordset* m_recordset = nullptr;
    ReportSection* m_section = nullptr;
    ReportEvents* m_events = nullptr;
    ReportOutput* m_output = nullptr;
    std::unique_ptr<ReportOutput> m_programOutput;

    double m_margemSuperior = 0;
    double m_margemInferior = 0;
    double m_margemEsquerda = 0;
    std::uint8_t m_colunas = 1;
    std::int32_t m_totalRegistros = 0;
    bool m_visualizar = false;
    bool m_imprimirSemVisualizar = false;

    std::int32_t m_pagina = 9;
    bool m_regua = false;
    std::string m_titulo;
    bool m_paginareal = false;
    bool m_htmlunico = false;

    std::int32_t m_copies = 1;
    bool m_labelMode = false;
    std::int32_t m_columnGap = 0;
    std::int32_t m_rowGap = 0;

    bool m_running = false;
    SentJob m_lastJob;
};

} // namespace qof::report
