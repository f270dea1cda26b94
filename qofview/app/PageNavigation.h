// Which page of the open report is shown and which page commands are possible.
#pragma once

#include <QString>
#include <cstdint>

namespace qof::app {

class PageNavigation {
public:
    // A report with pages StartPage..EndPage was opened: its first page is to be shown.
    void reset(std::int32_t startPage, std::int32_t endPage);

    std::int32_t startPage() const { return start_; }
    std::int32_t endPage() const { return end_; }
    std::int32_t CurrentPage() const { return current_; }
    std::int32_t ShownPage() const { return shown_; }
    // Records that the current page is on screen; false when it already was.
    bool markShown();

    bool previousEnabled() const { return start_ < current_; }
    bool nextEnabled() const { return current_ < end_; }

    void first() { current_ = start_; }
    // Each returns whether the current page changed.
    bool previous();
    bool next();
    void last() { current_ = end_; }
    // Pages outside the report's range (and 0 or below) are ignored.
    bool goTo(std::int32_t page);

    // "3/12"
    QString label() const;

private:
    std::int32_t start_ = 0;
    std::int32_t end_ = 0;
    std::int32_t current_ = 0;
    std::int32_t shown_ = 0;
};

// The page entry's starting text: the label up to its first "/".
QString pageEntryText(const QString& label);

} // namespace qof::app
