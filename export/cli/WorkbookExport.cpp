#include "export/cli/WorkbookExport.h"

#include "export/cli/AutomationSheetExport.h"
#include "export/cli/PageDescription.h"
#include "platform/automation/ServerLookup.h"
#include "platform/automation/WellKnownClasses.h"
#include "platform/files/HtmlFileName.h"
#include "platform/files/OutputFile.h"
#include "platform/files/StopSignals.h"
#include "platform/files/WorkFolder.h"
#include "platform/text/Windows1252.h"

#include <stdexcept>

namespace qof::exportcli {

namespace fs = std::filesystem;
using automation::AutomationError;

namespace {

// A private folder for the host to save into, beside OUT (or in the temporary folder when OUT is
// a device or FIFO, which is written into).
files::WorkFolder workFolderFor(const fs::path& output) {
    try {
        return files::WorkFolder::forOutput(output);
    } catch (const fs::filesystem_error& e) {
        throw OutputFileError("cannot create a temporary folder beside " + output.string() + ": " +
                              e.code().message());
    }
}

// OUT as the host will get it: file names cross to the writer in Windows-1252.
void checkOutput(const fs::path& output) {
    if (fs::is_directory(output)) {
        throw OutputFileError("cannot replace " + output.string() + ": it is a folder");
    }
    if (!text::fitsWindows1252(text::utf8ToUtf16(output.string()))) {
        throw OutputFileError("cannot write " + output.string() +
                              ": a workbook name can only hold characters of Windows-1252");
    }
}

// The application of the SheetHost.so installed beside the program, for when the registry names
// no "Excel.Application". A registered one is left to the writer, which starts it by its
// programmatic identifier and sets it up itself.
automation::Variant applicationBeside(const fs::path& programDir) {
    const std::string library = (programDir / "SheetHost.so").string();
    try {
        const automation::LateBound app = automation::LateBound::createFromLibrary(
            library, automation::CLSID_SheetHostApplication);
        return automation::Variant(app.object());
    } catch (const AutomationError& e) {
        throw std::runtime_error("cannot create Excel.Application from " + library + ": " +
                                 e.what());
    }
}

} // namespace

bool isHtmlOutput(const fs::path& output) {
    return files::isHtmlFileName(output);
}

bool exportWorkbook(const PageDocument& description, const fs::path& output,
                    const fs::path& programDir) {
    const bool registered = automation::isRegistered(u"Excel.Application");
    checkOutput(output);
    AutomationSheetExport calls((programDir / "QorvHTM.so").string());
    if (!registered) {
        calls.PutApp(applicationBeside(programDir));
    }
    const files::WorkFolder folder = workFolderFor(output);
    // The host saves a name without extension as .xlsx: the saved file's name says so.
    const fs::path saved =
        folder.fileLike(output.has_extension() ? output : fs::path(output.string() + ".xlsx"));
    runWorkbookDescription(description, calls, text::utf8ToUtf16(saved.string()));
    // A stop signal that came while the host saved leaves OUT as it was.
    if (files::StopSignals::received() != 0) {
        return false;
    }
    std::string error;
    if (!files::moveOutput(saved.string(), output.string(), &error)) {
        throw OutputFileError(error);
    }
    return true;
}

} // namespace qof::exportcli
