#include "export/cli/WorkbookExport.h"

#include "export/cli/AutomationSheetExport.h"
#include "export/cli/PageDescription.h"
#include "platform/automation/ServerLookup.h"
#include "platform/files/HtmlFileName.h"
#include "platform/files/TemporaryBeside.h"
#include "platform/text/Windows1252.h"

#include <stdexcept>

namespace qof::exportcli {

namespace fs = std::filesystem;
using automation::AutomationError;

namespace {

// The class SheetHost.so serves "Excel.Application" under.
constexpr automation::GUID CLSID_SheetHostApplication{
    0x7E3C1B00, 0x4B2D, 0x4F61, {0x9A, 0x1E, 0x3C, 0x55, 0x8D, 0x20, 0x61, 0xB7}};

// A fresh name beside `output` ending in its extension, for the host to save to. The host saves
// a name without extension as .xlsx: the temporary name says so, since its random part would
// read as an extension.
fs::path temporaryBeside(const fs::path& output) {
    try {
        return files::temporaryNameBeside(
            output.has_extension() ? output : fs::path(output.string() + ".xlsx"));
    } catch (const fs::filesystem_error& e) {
        throw OutputFileError("cannot create a temporary file beside " + output.string() + ": " +
                              e.code().message());
    }
}

// The application of SheetHost.so when the registry names no "Excel.Application"; else empty,
// and the object starts the registered one itself.
automation::Variant hostBeside(const fs::path& programDir) {
    if (automation::isRegistered(u"Excel.Application")) {
        return {};
    }
    const std::string library = (programDir / "SheetHost.so").string();
    try {
        const automation::LateBound app =
            automation::LateBound::createFromLibrary(library, CLSID_SheetHostApplication);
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

void exportWorkbook(const nlohmann::json& description, const fs::path& output,
                    const fs::path& programDir) {
    if (fs::is_directory(output)) {
        throw OutputFileError("cannot replace " + output.string() + ": it is a folder");
    }
    AutomationSheetExport calls((programDir / "QorvHTM.so").string());
    if (const automation::Variant app = hostBeside(programDir); app.vt != automation::VT_EMPTY) {
        calls.PutApp(app);
    }
    const fs::path temporary = temporaryBeside(output);
    try {
        runWorkbookDescription(description, calls, text::utf8ToUtf16(temporary.string()));
        std::error_code error;
        fs::rename(temporary, output, error);
        if (error) {
            throw OutputFileError("cannot replace " + output.string() + ": " + error.message());
        }
    } catch (...) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
}

} // namespace qof::exportcli
