// Which page of the open report is shown and which page commands are possible.
#pragma once

#include <QString>
#include <cstdint>

namespace qof::app {

class PageNavigation {
public:
    // A report with pages StartPage..EndPage was opened: its first page is to be shown.
    void reset(std::int32_t startPage, std::int32_t endPage);

    std::int32_t startPage() const { return m_start; }
    std::int32_t endPage() const { return m_end; }
    std::int32_t CurrentPage() const { return m_current; }
    std::int32_t ShownPage() const { return m_shown; }
    // Records that the current page is on screen; false when it already was.
    bool markShown();

    bool previousEnabled() const { return m_start < m_current; }
    bool nextEnabled() const { return m_current < m_end; }

    void first() { m_current = m_start; }
    // Each returns whether the current page changed.
    bool previous();
    bool next();
    void last() { m_current = m_end; }
    // Pages outside the report's range (and 0 or below) are ignored.
    bool goTo(std::int32_t page);

    // "3/12"
    QString label() const;

private:
    std::int32_t m_start = 0;
    std::int32_t m_end = 0;
    std::int32_t m_current = 0;
    std::int32_t m_shown = 0;
};

// The page entry's starting text: the label up to its first "/".
QString pageEntryText(const QString& label);

} // namespace qof::app
