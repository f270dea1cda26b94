#include "hosts/spreadsheet/automation/Session.h"

namespace qof::sheethost {

const std::string& Session::workbookName(const Workbook& book) const {
    for (const OpenBook& open : m_books) {
        if (open.book.get() == &book) {
            return open.name;
        }
    }
    static const std::string none;
    return none;
}

Workbook& Session::addWorkbook() {
    m_books.push_back({std::make_unique<Workbook>(), "Book" + std::to_string(++m_booksMade)});
    m_active = m_books.back().book.get();
    return *m_active;
}

void Session::quit() {
    m_books.clear();
    m_active = nullptr;
    m_booksMade = 0;
    ++m_generation;
}

} // namespace qof::sheethost
