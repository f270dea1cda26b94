// The state of one running application: its settings and open workbooks. Every object the
// application hands out shares the session and remembers the generation it was made in; Quit
// closes the workbooks and starts a new generation, so objects made before refuse every call
// instead of reaching workbooks that are gone.
#pragma once

#include "hosts/spreadsheet/model/NumberFormat.h"
#include "hosts/spreadsheet/model/Workbook.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qof::sheethost {

class Session {
public:
    bool m_visible = false;
    bool m_displayAlerts = true;
    bool m_interactive = true;

    std::uint64_t generation() const { return m_generation; }

    // The user's number separators, read when the application starts: NumberFormat is given
    // and read back in their notation.
    const NumberSeparators& numberSeparators() const { return m_separators; }

    int workbookCount() const { return static_cast<int>(m_books.size()); }
    // 0-based; the caller checks the range.
    Workbook& workbook(int index) const { return *m_books[static_cast<std::size_t>(index)].book; }
    const std::string& workbookName(const Workbook& book) const;
    // A new workbook ("Book1", "Book2", ...) that becomes the active one.
    Workbook& addWorkbook();

    // The workbook whose sheet was last added or named; null when none is open.
    Workbook* activeWorkbook() const { return m_active; }
    void setActiveWorkbook(Workbook& book) { m_active = &book; }

    // Drops every workbook unsaved; objects of the earlier generation stop answering.
    void quit();

private:
    struct OpenBook {
        std::unique_ptr<Workbook> book;
        std::string name;
    };
    std::vector<OpenBook> m_books;
    Workbook* m_active = nullptr;
    int m_booksMade = 0;
    std::uint64_t m_generation = 0;
    NumberSeparators m_separators = NumberSeparators::fromUserLocale();
};

} // namespace qof::sheethost
