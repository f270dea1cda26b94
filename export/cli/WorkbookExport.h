// qorvexport's workbook output: the page description run on "QorvHTM.qvxXLS", the workbook
// saved by the spreadsheet host into a private folder beside OUT (as a file with OUT's
// extension, which chooses the format) and moved into place (see files::moveOutput), so that a
// failure or a stop signal leaves OUT as it was.
#pragma once

#include "export/cli/PageDocument.h"

#include <filesystem>
#include <stdexcept>

namespace qof::exportcli {

// OUT cannot be written (no temporary file beside it, not renamed into place).
class OutputFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// True for the outputs written as HTML (.html, .htm in any letter case); every other extension
// goes to the spreadsheet host.
bool isHtmlOutput(const std::filesystem::path& output);

// `programDir` holds the libraries installed beside the program: QorvHTM.so, used when the
// registry has no "QorvHTM.qvxXLS", and SheetHost.so, used when it has no "Excel.Application".
// Throws OutputFileError, or PageDescriptionError or std::runtime_error with the message to show.
// Returns true when OUT was written, false without touching it when a stop signal came before
// (files::StopSignals::received()).
bool exportWorkbook(const PageDocument& description, const std::filesystem::path& output,
                    const std::filesystem::path& programDir);

} // namespace qof::exportcli
