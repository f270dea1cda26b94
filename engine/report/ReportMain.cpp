#include "engine/report/ReportMain.h"

#include "engine/report/LabelLayout.h"
#include "engine/report/LabelSheets.h"
#include "engine/report/RunFolder.h"
#include "engine/report/ValueFormat.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/Recordset.h"

#include <algorithm>
#include <optional>

namespace qof::report {
namespace {

// Clears the running flag however the run ends.
class RunningFlag {
public:
    explicit RunningFlag(bool& flag) : m_flag(flag) { m_flag = true; }
    ~RunningFlag() { m_flag = false; }
    RunningFlag(const RunningFlag&) = delete;
    RunningFlag& operator=(const RunningFlag&) = delete;

private:
    bool& m_flag;
};

bool hasRows(database::Recordset* recordset) {
    return recordset != nullptr && recordset->isOpen() &&
           !(recordset->isBOF() && recordset->isEOF());
}

// The column `name` of the current row; Null at EOF or BOF and for a column the rows lack.
database::Value currentValue(database::Recordset* recordset, const std::string& name) {
    if (recordset == nullptr || !recordset->isOpen() || recordset->isEOF() || recordset->isBOF()) {
        return {};
    }
    try {
        return recordset->Fields(name).value;
    } catch (const database::DatabaseError&) {
        return {};
    }
}

} // namespace

ReportMain::ReportMain() = default;
ReportMain::~ReportMain() = default;

void ReportMain::Executar() {
    start(RunKind::Labels);
}

void ReportMain::runOutlineSheet() {
    start(RunKind::Outlines);
}

void ReportMain::start(RunKind kind) {
    if (m_running) {
        if (m_events != nullptr) {
            m_events->Erro(errors::ReportRunning);
        }
        return;
    }
    m_lastJob = {};
    std::int32_t error = 0;
    {
        RunningFlag running(m_running);
        error = run(kind);
    }
    // Raised once the run has ended, so that a handler may start a new one.
    if (error != 0 && m_events != nullptr) {
        m_events->Erro(error);
    }
}

std::int32_t ReportMain::run(RunKind kind) {
    ReportOutput* output = m_output;
    if (output == nullptr) {
        if (!m_programOutput) {
            m_programOutput = makeProgramOutput();
        }
        output = m_programOutput.get();
    }
    const bool printerRun = !m_visualizar;
    const std::optional<std::string> currentPrinter = output->currentPrinter();
    if (printerRun && !currentPrinter) {
        return errors::PrintServiceSilent;
    }
    const std::string printer = currentPrinter.value_or(std::string());
    if (printerRun && printer.empty()) {
        return errors::NoPrinter;
    }
    if (m_section == nullptr || !(m_section->Width() > 0) || !(m_section->Height() > 0)) {
        return errors::NoDetailSection;
    }
    const bool labels = kind == RunKind::Labels;
    database::Recordset* recordset =
        labels && m_recordset != nullptr && m_recordset->isOpen() ? m_recordset : nullptr;
    if (recordset != nullptr && recordset->cursorType() == database::CursorType::ForwardOnly) {
        return errors::ForwardOnlyCursor;
    }
    if (labels && m_totalRegistros <= 0 && !hasRows(recordset)) {
        return errors::NoRecords;
    }
    const std::optional<PaperSize> paper = paperForCode(m_pagina);
    if (!paper) {
        return errors::PageTooSmall;
    }
    LabelLayout::Settings settings;
    settings.paper = *paper;
    settings.marginLeft = m_margemEsquerda * kTwipsPerMm;
    settings.marginTop = m_margemSuperior * kTwipsPerMm;
    settings.marginBottom = m_margemInferior * kTwipsPerMm;
    settings.labelWidth = m_section->Width() * kTwipsPerMm;
    settings.labelHeight = m_section->Height() * kTwipsPerMm;
    settings.columnGap = m_columnGap;
    settings.rowGap = m_rowGap;
    settings.columns = m_colunas;
    settings.labelMode = m_labelMode;
    const LabelLayout layout(settings);
    if (!layout.fits()) {
        return errors::PageTooSmall;
    }

    LabelSheets sheets(settings, m_pagina, m_paginareal);
    sheets.setDeviceName(printer);
    if (labels) {
        for (const ReportField& field : m_section->fields()) {
            sheets.fontIndex(field.font().name);
        }
        if (!layLabels(layout, sheets, recordset, printerRun)) {
            return 0; // cancelled: nothing is shown or printed
        }
    } else {
        const int perSheet = layout.rows() * layout.columns();
        for (int k = 0; k < perSheet; ++k) {
            sheets.addOutline(layout.place(k), k + 1);
        }
    }

    const RunFolder folder;
    if (folder.path().empty()) {
        return errors::FileAccess;
    }
    const std::string path = (folder.path() / RunFolder::reportFileName(m_titulo)).string();
    if (!sheets.save(path)) {
        return errors::FileAccess;
    }
    if (!printerRun) {
        return output->preview(path);
    }
    m_lastJob.printer = printer;
    const std::int32_t error = output->print(path, printer, m_copies);
    if (error == 0) {
        m_lastJob.pages = sheets.sheetCount();
        m_lastJob.copies = std::max(1, m_copies);
    }
    return error;
}

bool ReportMain::layLabels(const LabelLayout& layout, LabelSheets& sheets,
                           database::Recordset* recordset, bool printerRun) {
    // Every run starts on the first row; a preview's handler may rewind it again.
    if (hasRows(recordset)) {
        recordset->MoveFirst();
    }
    std::int16_t cancel = 0;
    if (m_events != nullptr) {
        m_events->IniciarRelatorio(printerRun, cancel);
        if (cancel != 0) {
            return false;
        }
    }
    for (std::int64_t k = 0;
         m_totalRegistros > 0 ? k < m_totalRegistros : recordset != nullptr && !recordset->isEOF();
         ++k) {
        const LabelPlace at = layout.place(k);
        sheets.reachSheet(at.sheet);
        for (const ReportField& field : m_section->fields()) {
            database::Value value = currentValue(recordset, field.Campo());
            if (m_events != nullptr) {
                m_events->FormulaCampo(field.Campo(), value);
            }
            sheets.addField(at, field, formatValue(value, field.Formato()));
        }
        if (m_events != nullptr) {
            m_events->ImprimiuRegistro(cancel);
            if (cancel != 0) {
                return false;
            }
        }
    }
    return true;
}

} // namespace qof::report
