#include "qofview/cli/TextCommand.h"

#include "platform/printing/EmptyPrinterList.h"
#include "platform/text/Windows1252.h"
#include "qofview/reportfile/PageText.h"
#include "qofview/reportfile/TextSearch.h"
#include "qofview/reportfile/qvxFile.h"

namespace qof::cli {
namespace {

// The text of one record on one line: each line break (CR LF, CR or LF) and tab becomes a blank.
std::string oneLine(const std::u16string& text) {
    std::string line;
    const std::string utf8 = text::utf16ToUtf8(text);
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (c == '\n' && i > 0 && utf8[i - 1] == '\r') {
            continue;
        }
        line += c == '\r' || c == '\n' || c == '\t' || c == '\f' ? ' ' : c;
    }
    return line;
}

} // namespace

int runText(const Arguments& args, std::ostream& out, std::ostream& err) {
    // Reading a report touches no real printer.
    printing::EmptyPrinterList noPrinters;
    reportfile::qvxFile file(noPrinters);
    try {
        file.OpenFile(args.file());
        const PageRange pages =
            args.pageRange("pages").value_or(PageRange{file.StartPage(), file.EndPage()});
        if (pages.first < file.StartPage() || pages.last > file.EndPage()) {
            throw reportfile::qvxError(reportfile::qvxErrorCode::PageNotFound);
        }
        for (std::int64_t page = pages.first; page <= pages.last; ++page) {
            out << reportfile::plainText(
                       reportfile::pageText(file, static_cast<std::int32_t>(page)))
                << '\f';
        }
    } catch (const reportfile::qvxError& error) {
        return reportError(error, err);
    }
    return kExitOk;
}

int runSearch(const Arguments& args, std::ostream& out, std::ostream& err) {
    std::string words;
    for (std::size_t i = 1; i < args.operands().size(); ++i) {
        words += (i == 1 ? "" : " ") + args.operands()[i];
    }
    const reportfile::TextMatcher matcher(text::utf8ToUtf16(words));
    if (matcher.empty()) {
        return usageError("search", "expects words to look for", err);
    }
    printing::EmptyPrinterList noPrinters;
    reportfile::qvxFile file(noPrinters);
    try {
        file.OpenFile(args.file());
        for (std::int64_t page = file.StartPage(); page <= file.EndPage(); ++page) {
            const auto number = static_cast<std::int32_t>(page);
            for (const reportfile::TextPiece& piece : reportfile::pageText(file, number)) {
                if (matcher.matches(piece.Text)) {
                    out << number << ": " << oneLine(piece.Text) << '\n';
                }
            }
        }
    } catch (const reportfile::qvxError& error) {
        return reportError(error, err);
    }
    return kExitOk;
}

} // namespace qof::cli
