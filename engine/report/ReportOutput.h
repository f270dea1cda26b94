// Where a finished report file goes: the viewer for a preview, the spooler for a printer run.
// ReportMain calls one of preview / print per run, on its own thread, and removes the file
// afterwards. Tests give ReportMain an output of their own.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace qof::report {

class ReportOutput {
public:
    virtual ~ReportOutput() = default;

    // The current printer's name; empty when there is none, none when the print service does
    // not answer (asked for a few seconds at most).
    virtual std::optional<std::string> currentPrinter() = 0;
    // Shows the report file at `path`; returns when the viewer is closed. 0, or an error number
    // of ReportErrors.h.
    virtual std::int32_t preview(const std::string& path) = 0;
    // Prints every page of `path` on `printer`, `copies` times; returns when the job is
    // submitted. 0, or an error number.
    virtual std::int32_t print(const std::string& path, const std::string& printer,
                               std::int32_t copies) = 0;
};

// The output of the programs: `qofview FILE` for a preview, `qof print FILE --printer NAME
// --copies N` for a printer run, each a child process; the current printer is the CUPS default
// destination (else the first destination). While a child runs, the caller's Qt event loop
// keeps running when there is one.
std::unique_ptr<ReportOutput> makeProgramOutput();

} // namespace qof::report
