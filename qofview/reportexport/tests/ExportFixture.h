// Tests of `qof export`: a scratch folder with a registry of its own, report files written by
// the report-file writer, and an export run on them. With the recording server registered the
// log shows every call the export objects and the spreadsheet host receive; without it the
// registry is empty and the servers come from the folder the test names.
#pragma once

#include "engine/reportwriter/ReportFileWriter.h"
#include "platform/automation/Activation.h"
#include "platform/printing/EmptyPrinterList.h"
#include "testsupport/ScratchDir.h"
#include "qofview/reportexport/ReportExport.h"
#include "qofview/reportfile/qvxFile.h"

#include <cstdlib>
#include <dlfcn.h>
#include <sstream>
#include <string>
#include <vector>

namespace qof::reportexport {

// A text record of the default size at (left, top), twips inside the margins.
inline engine::TextRecordSpec text(std::u16string content, std::int32_t left = 0,
                                   std::int32_t top = 0) {
    engine::TextRecordSpec record;
    record.text = std::move(content);
    record.left = left;
    record.top = top;
    return record;
}

class ExportTest : public testsupport::ScratchDirTest {
protected:
    void SetUp() override {
        ScratchDirTest::SetUp();
        setenv("QOF_AUTOMATION_REGISTRY", (m_dir / "registry.json").c_str(), 1);
    }
    void TearDown() override {
        if (m_recorder != nullptr) {
            function<automation::HRESULT()>("DllUnregisterServer")();
            dlclose(m_recorder);
        }
        unsetenv("QOF_AUTOMATION_REGISTRY");
        ScratchDirTest::TearDown();
    }

    // Registers the recording objects under the export objects' and the host's identifiers.
    void registerRecorder() {
        // The same file the registry names: the runtime's dlopen gets this very copy.
        m_recorder = dlopen(RECORDING_EXPORT_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(m_recorder, nullptr) << dlerror();
        ASSERT_EQ(function<automation::HRESULT()>("DllRegisterServer")(), automation::S_OK);
        function<void()>("RecordingExportReset")();
    }

    template <typename Signature> Signature* function(const char* name) {
        return reinterpret_cast<Signature*>(dlsym(m_recorder, name));
    }

    std::vector<std::string> log() {
        std::vector<std::string> lines;
        std::istringstream in(function<const char*()>("RecordingExportLog")());
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    // The calls from the first AddBox up to the call that writes the page, exclusive.
    std::vector<std::string> boxCalls() {
        std::vector<std::string> calls;
        bool started = false;
        for (const std::string& line : log()) {
            if (line.find(" call InsertLayer(") != std::string::npos ||
                line.find(" call InsertTable(") != std::string::npos ||
                line.find(" call InsertSheet(") != std::string::npos) {
                break;
            }
            started = started || line.find(" call AddBox(") != std::string::npos;
            if (started) {
                calls.push_back(line);
            }
        }
        return calls;
    }

    // A report of one page holding `items`, with 720-twip margins (48 pixels) and the fonts
    // "Arial" and "Times New Roman".
    static engine::ReportFileWriter onePage(std::vector<engine::PageItem> items) {
        engine::ReportFileWriter report;
        report.setFonts({"Arial", "Times New Roman"});
        report.addPage().items = std::move(items);
        return report;
    }

    std::filesystem::path save(const engine::ReportFileWriter& report,
                               const std::string& name = "report.qof") {
        const std::filesystem::path path = m_dir / name;
        report.save(path.string());
        return path;
    }

    // Exports every page of `report` (or the range given) to `output` in the scratch folder.
    ExportCounts exportTo(const std::filesystem::path& report, const std::string& output,
                          HtmlLayout layout = HtmlLayout::Layer, std::int32_t first = 0,
                          std::int32_t last = 0) {
        printing::EmptyPrinterList noPrinters;
        reportfile::qvxFile file(noPrinters);
        file.OpenFile(report.string());
        ExportRequest request = m_request;
        request.reportFile = report;
        request.output = m_dir / output;
        request.layout = layout;
        request.firstPage = first != 0 ? first : file.StartPage();
        request.lastPage = last != 0 ? last : file.EndPage();
        return exportReport(file, request);
    }

    // Settings for exportTo beyond the pages, layout and files (servers, progress, cancel).
    ExportRequest m_request;
    void* m_recorder = nullptr;
};

} // namespace qof::reportexport
