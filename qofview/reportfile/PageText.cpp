#include "qofview/reportfile/PageText.h"

#include "platform/text/Windows1252.h"
#include "qofview/reportfile/qvxFile.h"

#include <algorithm>

namespace qof::reportfile {
namespace {

class TextCollector : public PageRecordVisitor {
public:
    explicit TextCollector(std::vector<TextPiece>& pieces) : m_pieces(pieces) {}

    void textRecord(const TextRecord& record) override {
        if (!record.Visible || record.Text.empty()) {
            return;
        }
        m_pieces.push_back({record.Left, record.Top, record.Width, record.Height, record.Text});
    }
    void imageRecord(const ImageRecord&) override {}
    void lineRecord(const LineRecord&) override {}
    void shapeRecord(const ShapeRecord&) override {}

private:
    std::vector<TextPiece>& m_pieces;
};

} // namespace

void sortReadingOrder(std::vector<TextPiece>& pieces) {
    std::stable_sort(pieces.begin(), pieces.end(), [](const TextPiece& a, const TextPiece& b) {
        return a.Top != b.Top ? a.Top < b.Top : a.Left < b.Left;
    });
}

std::vector<TextPiece> pageText(qvxFile& file, std::int32_t page) {
    std::vector<TextPiece> pieces;
    TextCollector collector(pieces);
    file.PrintPage(collector, page);
    sortReadingOrder(pieces);
    return pieces;
}

std::string plainText(const std::vector<TextPiece>& pieces) {
    std::u16string text;
    for (const TextPiece& piece : pieces) {
        for (std::size_t i = 0; i < piece.Text.size(); ++i) {
            const char16_t c = piece.Text[i];
            if (c == u'\r') {
                text += u'\n';
                if (i + 1 < piece.Text.size() && piece.Text[i + 1] == u'\n') {
                    ++i;
                }
            } else {
                text += c;
            }
        }
        text += u'\n';
    }
    return text::utf16ToUtf8(text);
}

} // namespace qof::reportfile
