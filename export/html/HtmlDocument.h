// The state of the HTML export object: the writer with its current box, the document body that
// table, layer and tag output produce, and the document built around it. The automation object
// wraps it; qorvexport and the fuzz target reach it through that object. Strings are
// Windows-1252.
#pragma once

#include "export/boxes/BoxSession.h"
#include "export/html/TQorvHTM.h"

#include <string>
#include <vector>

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
    // The document body, in call order, in blocks of whole fragments.
    const std::vector<std::string>& body() const { return m_body; }

private:
    // The block the next fragment goes into: the last one, or a new one once that holds a block.
    std::string& openBlock();

    // Never shortened. Blocks of about a megabyte, so that a growing body is never copied whole:
    // as one string it would move into one of twice its size as it grew, briefly holding up to
    // three times the body.
    std::vector<std::string> m_body;
};

} // namespace qof::html
