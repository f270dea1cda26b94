// The state of the HTML export object: the writer with its current box, the document body that
// table, layer and tag output produce, and the document built around it. The automation object
// wraps it; qorvexport and the fuzz target reach it through that object. Strings are
// Windows-1252.
#pragma once

#include "export/boxes/BoxSession.h"
#include "export/html/TQorvHTM.h"

#include <string>

namespace qof::html {

class HtmlDocument : public boxes::BoxSession<TQorvHTM> {
public:
    // Each appends the writer's output (or `tags` unchanged) to the body.
    void insertTable(const std::string& properties);
    void insertLayer(const std::string& properties, const std::string& className);
    void insertTags(const std::string& tags);

    // Head, style sheet, body start, the body and the end; changes nothing.
    std::string html() const;
    // What html() puts before and after the body: the head, style sheet and body start, and
    // the end.
    struct Frame {
        std::string before;
        std::string after;
    };
    Frame frame() const;
    const std::string& fragments() const { return m_fragments; }

private:
    std::string m_fragments; // the document body, in call order; never shortened
};

} // namespace qof::html
