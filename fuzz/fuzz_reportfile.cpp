// Opens the input as a report file and walks every page, reading every picture and, through the
// record fields, every text, with the printer selection and both StartDoc modes on the way; then
// takes each page's text in reading order as `qof text` and the viewer's find do, folded for a
// search of words taken from the input's first bytes.
#include "platform/printing/MemoryPrinters.h"
#include "platform/text/Windows1252.h"
#include "qofview/reportfile/PageText.h"
#include "qofview/reportfile/TextSearch.h"
#include "qofview/reportfile/qvxFile.h"

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

using namespace qof::reportfile;

class PictureReader : public PageRecordVisitor {
public:
    explicit PictureReader(qvxFile& file) : m_file(file) {}
    std::size_t bytes = 0;

    void textRecord(const TextRecord& record) override { bytes += record.Text.size(); }
    void imageRecord(const ImageRecord& record) override {
        if (const auto picture = m_file.ReadPicture(record)) {
            bytes += picture->size();
        }
    }
    void lineRecord(const LineRecord& record) override { bytes += record.Visible ? 1 : 0; }
    void shapeRecord(const ShapeRecord& record) override { bytes += record.Shape; }

private:
    qvxFile& m_file;
};

// Records of many pages may all point at the same few kilobytes of text or picture, so a small
// input can ask for far more reading than its size; past this many characters and picture
// bytes read the remaining pages are left unwalked, to keep each input well under a second.
constexpr std::size_t kReadBudget = std::size_t{1} << 20;

const std::string& inputPath() {
    static const std::string path = "/tmp/fuzz_reportfile-" + std::to_string(::getpid()) + ".qof";
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::FILE* out = std::fopen(inputPath().c_str(), "wb");
    if (out == nullptr) {
        return 0;
    }
    std::fwrite(data, 1, size, out);
    std::fclose(out);

    qof::printing::MemoryPrinters printers;
    auto& printer = printers.add("Fuzz");
    printer.setPhysicalOffsets(25, 40);
    qvxFile file(printers);
    try {
        file.OpenFile(inputPath());
        file.StartDoc(true);
        PictureReader reader(file);
        for (std::int64_t page = file.StartPage();
             page <= file.EndPage() && reader.bytes < kReadBudget; ++page) {
            file.PrintPage(reader, static_cast<std::int32_t>(page));
        }
        file.StartDoc(false);
        // Words in Windows-1252 from the bytes after the tag, as a user might type them.
        const std::size_t wordBytes = size > 8 ? std::min<std::size_t>(size - 8, 12) : 0;
        const TextMatcher matcher(qof::text::decodeWindows1252(
            std::string(reinterpret_cast<const char*>(data) + (size > 8 ? 8 : 0), wordBytes)));
        for (std::int64_t page = file.StartPage();
             page <= file.EndPage() && reader.bytes < 2 * kReadBudget; ++page) {
            const std::vector<TextPiece> pieces = pageText(file, static_cast<std::int32_t>(page));
            reader.bytes += plainText(pieces).size();
            for (const TextPiece& piece : pieces) {
                reader.bytes += matcher.matches(piece.Text) ? 1 : 0;
            }
        }
    } catch (const qvxError&) {
    }
    file.CloseFile();
    std::remove(inputPath().c_str());
    return 0;
}
