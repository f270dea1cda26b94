#include "qofview/cli/InfoCommand.h"

#include "platform/printing/EmptyPrinterList.h"
#include "platform/text/Windows1252.h"
#include "qofview/cli/Command.h"
#include "qofview/reportfile/RecordCounter.h"
#include "qofview/reportfile/qvxFile.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <string_view>

namespace qof::cli {

namespace {

using reportfile::qvxFile;

// Walks every page in order and hands its record counts to `page` (page number, counts).
template <typename PageCounts> void forEachPage(qvxFile& file, PageCounts&& page) {
    for (std::int64_t n = file.StartPage(); n <= file.EndPage(); ++n) {
        reportfile::RecordCounter records;
        file.PrintPage(records, static_cast<std::int32_t>(n));
        page(static_cast<std::int32_t>(n), records);
    }
}

std::vector<std::string> utf8Names(const qvxFile& file) {
    std::vector<std::string> names;
    for (const auto& name : file.Names()) {
        names.push_back(text::utf16ToUtf8(name));
    }
    return names;
}

void printJson(qvxFile& file, std::ostream& out) {
    const nlohmann::ordered_json info{
        {"version", file.Version()},
        {"start_page", file.StartPage()},
        {"end_page", file.EndPage()},
        {"paper_size", file.PaperSize()},
        {"paper_width", file.PaperWidth()},
        {"paper_height", file.PaperHeight()},
        {"orientation", file.Orientation()},
        {"margins",
         {{"left", file.MarginLeft()},
          {"top", file.MarginTop()},
          {"right", file.MarginRight()},
          {"bottom", file.MarginBottom()}}},
        {"full_paper", file.FullPaper()},
        {"user_paper", file.UserPaper()},
        {"unicode_text", file.UnicodeText()},
        {"device_name", file.DeviceName()},
        {"names", utf8Names(file)},
        {"pages", nlohmann::ordered_json::array()},
    };
    // The pages, the last member, are written one by one into the place of the empty list, so
    // that memory does not grow with them: a JSON tree of every page took some 17 times the
    // text it prints.
    std::string head = info.dump();
    constexpr std::string_view kEmptyListEnd = "[]}";
    head.resize(head.size() - kEmptyListEnd.size() + 1); // keeps the list's "["
    out << head;
    const char* separator = "";
    forEachPage(file, [&](std::int32_t number, const reportfile::RecordCounter& records) {
        const nlohmann::ordered_json page{{"number", number},
                                          {"records",
                                           {{"T", records.texts},
                                            {"I", records.images},
                                            {"L", records.lines},
                                            {"S", records.shapes}}}};
        out << separator << page.dump();
        separator = ",";
    });
    out << "]}\n";
}

const char* yesNo(bool value) {
    return value ? "yes" : "no";
}

// A twips value as stored, in the shortest form that reads back the same (12000.25, 1234567).
std::string twips(double value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

void printText(qvxFile& file, std::ostream& out) {
    out << "version:      " << file.Version() << '\n'
        << "pages:        " << file.StartPage() << " to " << file.EndPage() << '\n'
        << "paper:        code " << file.PaperSize() << ", " << twips(file.PaperWidth()) << " x "
        << twips(file.PaperHeight()) << " twips, orientation " << file.Orientation() << '\n'
        << "margins:      left " << twips(file.MarginLeft()) << ", top " << twips(file.MarginTop())
        << ", right " << twips(file.MarginRight()) << ", bottom " << twips(file.MarginBottom())
        << " twips\n"
        << "full paper:   " << yesNo(file.FullPaper()) << '\n'
        << "user paper:   " << yesNo(file.UserPaper()) << '\n'
        << "unicode text: " << yesNo(file.UnicodeText()) << '\n'
        << "device name:  " << file.DeviceName() << '\n'
        << "names:\n";
    const auto names = utf8Names(file);
    for (std::size_t i = 1; i < names.size(); ++i) {
        out << "  " << i << ": " << names[i] << '\n';
    }
    out << "records per page (T text, I image, L line, S shape):\n";
    forEachPage(file, [&](std::int32_t number, const reportfile::RecordCounter& records) {
        out << "  page " << number << ": T " << records.texts << ", I " << records.images << ", L "
            << records.lines << ", S " << records.shapes << '\n';
    });
}

} // namespace

int runInfo(const Arguments& args, std::ostream& out, std::ostream& err) {
    const bool json = args.isSet("json");

    // Reading a report touches no real printer.
    printing::EmptyPrinterList noPrinters;
    qvxFile file(noPrinters);
    try {
        file.OpenFile(args.file());
        if (json) {
            printJson(file, out);
        } else {
            printText(file, out);
        }
    } catch (const reportfile::qvxError& error) {
        return reportError(error, err);
    }
    return kExitOk;
}

} // namespace qof::cli
