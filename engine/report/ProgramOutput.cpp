// The programs' output: the viewer and `qof print` as child processes. Printing goes through
// `qof print` rather than a printing layer of the engine's own: the viewer's print run is the
// one implementation that turns a report file into printed pages (and it lives above the engine
// in the layer order).
#include "engine/report/ChildProcess.h"
#include "engine/report/ReportErrors.h"
#include "engine/report/ReportOutput.h"
#include "engine/report/ToolLocator.h"
#include "platform/printing/CupsDestination.h"

#include <algorithm>
#include <string>

namespace qof::report {
namespace {

class ProgramOutput : public ReportOutput {
public:
    std::string currentPrinter() override {
        const std::string name = printing::CupsDestination::defaultName();
        if (!name.empty()) {
            return name;
        }
        const auto entries = printing::CupsDestination::entries();
        return entries.empty() ? std::string() : entries.front().deviceName;
    }

    std::int32_t preview(const std::string& path) override {
        const auto viewer = findTool(Tool::Viewer);
        if (!viewer) {
            return errors::FileNotFound;
        }
        return runChild(*viewer, {path}).started ? 0 : errors::FileNotFound;
    }

    std::int32_t print(const std::string& path, const std::string& printer,
                       std::int32_t copies) override {
        const auto cli = findTool(Tool::Cli);
        if (!cli) {
            return errors::FileNotFound;
        }
        const ChildResult result = runChild(*cli, {"print", path, "--printer", printer, "--copies",
                                                   std::to_string(std::clamp(copies, 1, 32767))});
        if (!result.started) {
            return errors::FileNotFound;
        }
        return !result.crashed && result.exitCode == 0 ? 0 : errors::PrinterFailure;
    }
};

} // namespace

std::unique_ptr<ReportOutput> makeProgramOutput() {
    return std::make_unique<ProgramOutput>();
}

} // namespace qof::report
