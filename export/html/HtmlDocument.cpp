#include "export/html/HtmlDocument.h"

namespace qof::html {

void HtmlDocument::insertTable(const std::string& properties) {
    writer().appendTable(m_fragments, properties);
}

void HtmlDocument::insertLayer(const std::string& properties, const std::string& className) {
    m_fragments += writer().InsertLayer(properties, className);
}

void HtmlDocument::insertTags(const std::string& tags) {
    m_fragments += tags;
}

HtmlDocument::Frame HtmlDocument::frame() const {
    const TQorvHTM& w = writer();
    return {w.HtmlPart(0) + w.HtmlPart(1) + w.HtmlPart(2), w.HtmlPart(3)};
}

std::string HtmlDocument::html() const {
    const Frame parts = frame();
    return parts.before + m_fragments + parts.after;
}

} // namespace qof::html
