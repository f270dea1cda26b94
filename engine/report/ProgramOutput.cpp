// The programs' output: the viewer and `qof print` as child processes. Printing goes through
// `qof print` rather than a printing layer of the engine's own: the viewer's print run is the
// one implementation that turns a report file into printed pages (and it lives above the engine
// in the layer order).
#include "engine/report/ChildProcess.h"
#include "engine/report/ReportErrors.h"
#include "engine/report/ReportOutput.h"
#include "engine/report/ToolLocator.h"
#include "platform/printing/CupsDestination.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <algorithm>
#include <functional>
#include <string>

namespace qof::report {
namespace {

std::optional<std::string> defaultOrFirstPrinter() {
    const std::optional<std::string> name = printing::CupsDestination::defaultName();
    if (!name || !name->empty()) {
        return name;
    }
    const auto entries = printing::CupsDestination::entries();
    if (!entries) {
        return std::nullopt;
    }
    return entries->empty() ? std::string() : entries->front().deviceName;
}

// Runs `work` on another thread and returns when it has ended; the calling thread's event loop
// runs meanwhile when an application object exists (without one the call simply waits).
void whileEventsRun(const std::function<void()>& work) {
    std::unique_ptr<QThread> thread(QThread::create(work));
    if (QCoreApplication::instance() != nullptr) {
        QEventLoop loop;
        QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
        thread->start();
        loop.exec();
    } else {
        thread->start();
    }
    thread->wait(); // also when the application quit the loop early
}

class ProgramOutput : public ReportOutput {
public:
    // Asked on a thread of its own while the caller's event loop runs: the print service may
    // take its whole time limit to say nothing, and the window stays responsive meanwhile.
    std::optional<std::string> currentPrinter() override {
        std::optional<std::string> printer;
        whileEventsRun([&printer] { printer = defaultOrFirstPrinter(); });
        return printer;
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
