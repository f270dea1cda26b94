#include "export/html/HtmlDocument.h"

namespace qof::html {

namespace {

// Bytes after which a block takes no more fragments (it may hold more: a fragment is not split).
constexpr std::size_t kBlockBytes = std::size_t(1) << 20;

} // namespace

std::string& HtmlDocument::openBlock() {
    if (m_body.empty() || m_body.back().size() >= kBlockBytes) {
        m_body.emplace_back();
    }
    return m_body.back();
}

void HtmlDocument::insertTable(const std::string& properties) {
    writer().appendTable(openBlock(), properties);
}

void HtmlDocument::insertLayer(const std::string& properties, const std::string& className) {
    writer().appendLayer(openBlock(), properties, className);
}

void HtmlDocument::insertTags(const std::string& tags) {
    openBlock() += tags;
}

HtmlDocument::Frame HtmlDocument::frame() const {
    const TQorvHTM& w = writer();
    return {w.HtmlPart(0) + w.HtmlPart(1) + w.HtmlPart(2), w.HtmlPart(3)};
}

std::string HtmlDocument::html() const {
    Frame parts = frame();
    std::string html = std::move(parts.before);
    for (const std::string& block : m_body) {
        html += block;
    }
    return html + parts.after;
}

} // namespace qof::html
