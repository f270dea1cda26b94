#include "hosts/spreadsheet/xlsx/SaveWorkbook.h"

#include "hosts/spreadsheet/model/SheetError.h"
#include "hosts/spreadsheet/xlsx/OfficeConverter.h"
#include "hosts/spreadsheet/xlsx/PackageWriter.h"
#include "platform/files/OutputFile.h"
#include "platform/files/StopSignals.h"

#include <algorithm>
#include <cctype>

namespace qof::sheethost {
namespace {

// The extension of the file name's last component, in lower case; empty when it has none.
std::string extensionOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || dot <= nameStart) {
        return {};
    }
    std::string extension = path.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

} // namespace

std::string saveWorkbook(const Workbook& book, const std::string& path,
                         const SaveOptions& options) {
    if (path.empty() || path.back() == '/') {
        throw SheetError("the workbook cannot be saved: \"" + path + "\" names no file");
    }
    std::string target = path;
    std::string extension = extensionOf(path);
    if (extension.empty()) {
        target += ".xlsx";
        extension = "xlsx";
    }
    const bool converted =
        extension == "ods" || extension == "xls" || extension == "csv" || extension == "pdf";
    if (extension != "xlsx" && !converted) {
        throw SheetError("the workbook cannot be saved as \"" + path + "\": the file type ." +
                         extension + " is not one of .xlsx, .ods, .xls, .csv and .pdf");
    }
    // A stop signal while saving (Ctrl-C) leaves the file as it was; the signal is passed on to
    // the program when the save ends.
    const qof::files::StopSignals stops;
    std::string bytes = buildPackage(book);
    if (converted && qof::files::StopSignals::received() == 0) {
        bytes = convertWithOffice(bytes, extension, book.activeSheetIndex() + 1,
                                  options.officeProgram, options.conversionTimeLimit);
    }
    if (qof::files::StopSignals::received() != 0) {
        throw SheetError("the workbook was not saved: the saving was interrupted");
    }
    std::string error;
    if (!qof::files::writeOutput(target, bytes, &error)) {
        throw SheetError("the workbook could not be saved: " + error);
    }
    return target;
}

} // namespace qof::sheethost
