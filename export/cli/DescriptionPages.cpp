#include "export/cli/HeapPrefault.h"
#include "export/cli/PageDocumentPieces.h"

namespace qof::exportcli {
namespace {

// How deep the scanner finds what it walks: the document, the "pages" array, a page, its
// "boxes" array.
constexpr std::size_t kPagesDepth = 1;
constexpr std::size_t kPageDepth = 2;
constexpr std::size_t kBoxesDepth = 3;

} // namespace

void DescriptionPage::forEachBox(const std::function<void(simdjson::dom::element)>& run) const {
    for (const JsonSpan batch : m_batches) {
        m_boxes.start();
        m_boxes.append("[");
        m_boxes.append(batch.of(m_document.json));
        m_boxes.append("]");
        m_document.handBack(batch);
        simdjson::dom::array boxes;
        if (m_boxes.parse().get_array().get(boxes) != simdjson::SUCCESS) {
            m_document.fail(simdjson::TAPE_ERROR); // not reached: the batch parsed as an array
        }
        // The room the heap grew by for the boxes before is present before these boxes use it.
        prefaultHeap();
        for (const simdjson::dom::element box : boxes) {
            run(box);
        }
    }
}

void DescriptionPages::forEach(const std::function<void(const DescriptionPage&)>& run) {
    if (!m_document.hasPagesArray()) {
        return;
    }
    try {
        m_document.scanner.array(m_document.pages.begin, kPagesDepth, [&](std::size_t at) {
            const std::size_t end = scanPage(at);
            run(m_page);
            return end;
        });
    } catch (const JsonScanError& e) {
        m_document.fail(e);
    }
}

std::size_t DescriptionPages::scanPage(std::size_t at) {
    const JsonScanner& scanner = m_document.scanner;
    const std::string_view json = m_document.json;
    PieceParser& piece = m_page.m_parser;
    std::vector<JsonSpan>& batches = m_page.m_batches;
    piece.start();
    batches.clear();
    if (json[at] != '{') {
        const JsonSpan span = scanner.value(at, kPageDepth);
        piece.append(span.of(json));
        m_page.m_object = piece.parse();
        return span.end;
    }
    // The page's keys are copied into its piece, each "boxes" array as an empty one; the last of
    // those is cut into batches.
    piece.append("{");
    bool first = true;
    JsonSpan boxes; // the last "boxes" array so far
    const std::size_t end = scanner.object(at, kPageDepth, [&](JsonSpan key, std::size_t value) {
        piece.append(first ? "" : ",");
        first = false;
        piece.append(key.of(json));
        piece.append(":");
        const bool isBoxes = isKey(key.of(json), "boxes");
        if (isBoxes && boxes.end > boxes.begin) {
            m_document.checkReplaced(boxes);
        }
        if (!isBoxes || json[value] != '[') {
            const JsonSpan span = scanner.value(value, kBoxesDepth);
            piece.append(span.of(json));
            if (isBoxes) {
                boxes = {};
                batches.clear();
            }
            return span.end;
        }
        piece.append("[]");
        const JsonSpan* noted = m_document.pageValues.containerAt(value);
        if (noted == nullptr) {
            m_document.fail(simdjson::TAPE_ERROR); // not reached: the scan noted every page value
        }
        boxes = *noted;
        cutBatches(boxes);
        return boxes.end;
    });
    piece.append("}");
    m_page.m_object = piece.parse();
    return end;
}

void DescriptionPages::cutBatches(JsonSpan boxes) {
    // Between the cuts, the elements are left to the parser of each batch; at a cut the scanner
    // checks what the batches leave out: the comma between two elements, or the end.
    const JsonScanner& scanner = m_document.scanner;
    const std::string_view json = m_document.json;
    std::vector<JsonSpan>& batches = m_page.m_batches;
    batches.clear();
    // The scan counts brackets of either kind: the array may have been closed by a '}'.
    const std::size_t close = boxes.end - 1;
    if (json[close] != ']') {
        throw JsonScanError{JsonScanError::Kind::Syntax};
    }
    std::size_t begin = scanner.skipWhitespace(boxes.begin + 1);
    if (begin == close) {
        return; // no boxes
    }
    for (const std::size_t cut : m_document.pageValues.cutsIn(boxes)) {
        batches.push_back({begin, cut});
        const std::size_t next = scanner.skipWhitespace(cut);
        if (next == close) {
            return;
        }
        if (json[next] != ',') {
            throw JsonScanError{JsonScanError::Kind::Syntax};
        }
        begin = scanner.skipWhitespace(next + 1);
    }
    if (begin == close) {
        throw JsonScanError{JsonScanError::Kind::Syntax}; // a comma before the end
    }
    batches.push_back({begin, close});
}

} // namespace qof::exportcli
