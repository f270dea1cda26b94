// The inside of a PageDocument, for the code that parses and runs descriptions only: this header
// brings in the whole JSON parser.
//
// A description is parsed piece by piece, so that what it costs stays bounded however many boxes
// it has: the document with each "pages" array emptied, then each page with each "boxes" array
// emptied, then its boxes a batch at a time. The scanner finds the pieces; each is copied into
// one reused buffer and parsed by one reused parser. Every part of the text is parsed by a piece
// (or, for an array a later key of the same name replaces, checked whole), so that each syntax
// error is found; the message is always the one of the whole text's first error.
#pragma once

#include "export/cli/InputFile.h"
#include "export/cli/JsonScanner.h"
#include "export/cli/PageDocument.h"

#include <functional>
#include <simdjson.h>
#include <string>
#include <string_view>
#include <vector>

namespace qof::exportcli {

// JSON text put together in one buffer and parsed by one parser, both reused piece after piece:
// the elements of a piece last until the next parse().
class PieceParser {
public:
    explicit PieceParser(const PageDocument::Pieces& document) : m_document(document) {}
    PieceParser(const PieceParser&) = delete;
    PieceParser& operator=(const PieceParser&) = delete;

    void start() { m_text.clear(); }
    void append(std::string_view part) { m_text.append(part); }
    // The text appended since start(). Throws PageDescriptionError with the message of the
    // document's whole text when it is not JSON. An integer beyond 64 bits reads as a double.
    simdjson::dom::element parse();

private:
    const PageDocument::Pieces& m_document;
    std::string m_text;
    std::string m_widened;
    simdjson::dom::parser m_parser;
};

struct PageDocument::Pieces {
    // `text` stays where it is for the document's life; `input`, when given, holds it.
    Pieces(std::string_view text, const InputText* input);
    Pieces(const Pieces&) = delete;
    Pieces& operator=(const Pieces&) = delete;

    std::string_view text; // as given, for the messages
    std::string_view json; // without a byte order mark
    const InputText* input;
    JsonScanner scanner;
    // The last "pages" array, when the last "pages" key holds an array (else empty).
    JsonSpan pages;
    // What the scan of that array noted about the arrays and objects the pages' keys hold (the
    // pages' "boxes" arrays among them): where they end, and where their elements may be cut
    // into batches.
    JsonLevelNotes pageValues;
    bool hasPagesArray() const { return pages.end > pages.begin; }
    bool hasPageElements() const;
    PieceParser documentParser{*this};
    // The document, each "pages" array emptied.
    simdjson::dom::element root;
    // Whether the whole text was checked for a syntax error (it is at most once).
    mutable bool checked = false;

    // Throws the message of the whole text's first error, or the one `error` gives.
    [[noreturn]] void fail(const JsonScanError& error) const;
    [[noreturn]] void fail(simdjson::error_code error) const;
    // Runs `run`; whatever it throws gives way to a syntax error anywhere in the text.
    void runChecked(const std::function<void()>& run) const;
    // The text in `read` is not needed any more: the pages of a mapped file that lie in it are
    // handed back to the system (read again from the file, should they be).
    void handBack(JsonSpan read) const;
    // The array at `span`, which a later key of the same name replaces: checked, not parsed.
    void checkReplaced(JsonSpan span) const;
};

// Boxes parsed together: a batch ends with the box that takes it to at least this many bytes of
// text. The parser's buffers for a batch take about eight times its text.
constexpr std::size_t kBatchBytes = std::size_t{64} << 10;

// Whether the key string at `key` (quotes included) is `name` once its escapes are read.
bool isKey(std::string_view key, std::string_view name);

// One page of the description as its calls are made: the page with its "boxes" arrays emptied,
// and its (last) boxes array, parsed a batch at a time.
class DescriptionPage {
public:
    simdjson::dom::element object() const { return m_object; }
    // Whether the page's last "boxes" key holds an array with elements.
    bool hasBoxes() const { return !m_batches.empty(); }
    // Each element of that array, in order.
    void forEachBox(const std::function<void(simdjson::dom::element)>& run) const;

private:
    friend class DescriptionPages;
    explicit DescriptionPage(const PageDocument::Pieces& document)
        : m_document(document), m_parser(document), m_boxes(document) {}

    const PageDocument::Pieces& m_document;
    PieceParser m_parser;
    mutable PieceParser m_boxes;
    simdjson::dom::element m_object;
    std::vector<JsonSpan> m_batches; // consecutive elements of the boxes array, a batch each
};

// The elements of the document's last "pages" array, one at a time.
class DescriptionPages {
public:
    explicit DescriptionPages(const PageDocument::Pieces& document)
        : m_document(document), m_page(document) {}
    // `run` for each page in order.
    void forEach(const std::function<void(const DescriptionPage&)>& run);

private:
    // Scans the page at `at` into m_page; returns its end.
    std::size_t scanPage(std::size_t at);
    // The batches of the boxes array `boxes` into m_page, from the cuts the document's scan noted.
    void cutBatches(JsonSpan boxes);

    const PageDocument::Pieces& m_document;
    DescriptionPage m_page;
};

} // namespace qof::exportcli
