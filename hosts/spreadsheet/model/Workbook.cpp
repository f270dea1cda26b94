#include "hosts/spreadsheet/model/Workbook.h"

#include "hosts/spreadsheet/model/SheetError.h"
#include "hosts/spreadsheet/model/SheetName.h"

namespace qof::sheethost {
namespace {

// N of a folded name that equals the folded "SheetN" (N written as std::to_string writes it);
// 0 for any other name.
int freeNameNumber(std::string_view folded) {
    constexpr std::string_view prefix = "sheet";
    if (folded.size() <= prefix.size() || folded.size() > prefix.size() + 9 ||
        folded.substr(0, prefix.size()) != prefix || folded[prefix.size()] == '0') {
        return 0;
    }
    int n = 0;
    for (const char c : folded.substr(prefix.size())) {
        if (c < '0' || c > '9') {
            return 0;
        }
        n = n * 10 + (c - '0');
    }
    return n;
}

} // namespace

Workbook::Workbook() {
    addSheetAt(0);
}

Workbook::~Workbook() = default;

Worksheet& Workbook::sheet(int index) const {
    if (index < 0 || index >= sheetCount()) {
        throw SheetError("the workbook has no sheet number " + std::to_string(index + 1) +
                         "; it has " + std::to_string(sheetCount()));
    }
    return *m_sheets[static_cast<std::size_t>(index)];
}

Worksheet* Workbook::findSheet(std::string_view name) const {
    const auto found = m_byFoldedName.find(foldSheetName(name));
    return found == m_byFoldedName.end() ? nullptr : found->second;
}

int Workbook::indexOf(const Worksheet& sheet) const {
    const auto at = static_cast<std::size_t>(sheet.m_position);
    if (at < m_sheets.size() && m_sheets[at].get() == &sheet) {
        return sheet.m_position;
    }
    throw SheetError("the sheet \"" + sheet.name() + "\" belongs to another workbook");
}

Worksheet& Workbook::addSheetAfter(const Worksheet& anchor) {
    return addSheetAt(indexOf(anchor) + 1);
}

Worksheet& Workbook::addSheetBefore(const Worksheet& anchor) {
    return addSheetAt(indexOf(anchor));
}

Worksheet& Workbook::addSheetAt(int index) {
    if (index < 0 || index > sheetCount()) {
        throw SheetError("a sheet cannot be added at place " + std::to_string(index + 1) +
                         " of a workbook with " + std::to_string(sheetCount()) + " sheets");
    }
    const std::string name = nextFreeSheetName();
    std::string folded = foldSheetName(name);
    const int number = freeNameNumber(folded);
    std::unique_ptr<Worksheet> sheet(new Worksheet(*this, name));
    Worksheet& added = *sheet;
    const auto entry = m_byFoldedName.emplace(std::move(folded), &added).first;
    try {
        m_sheets.insert(m_sheets.begin() + index, std::move(sheet));
    } catch (...) {
        m_byFoldedName.erase(entry);
        throw;
    }
    // The sheets from the new one on moved one place (none when it is the last).
    for (std::size_t i = static_cast<std::size_t>(index); i < m_sheets.size(); ++i) {
        m_sheets[i]->m_position = static_cast<int>(i);
    }
    m_freeNameHint = number + 1;
    m_active = index;
    return added;
}

std::string Workbook::nextFreeSheetName() const {
    for (int n = m_freeNameHint;; ++n) {
        std::string name = "Sheet" + std::to_string(n);
        if (!findSheet(name)) {
            return name;
        }
    }
}

void Workbook::setActiveSheet(const Worksheet& sheet) {
    m_active = indexOf(sheet);
}

void Workbook::renameSheet(Worksheet& sheet, std::string_view name) {
    std::string folded = foldSheetName(name);
    const auto found = m_byFoldedName.find(folded);
    if (found != m_byFoldedName.end() && found->second != &sheet) {
        throw SheetError("the sheet name " + quotedSheetName(name) +
                         " is already taken by another sheet of the workbook (letter case "
                         "does not tell names apart)");
    }
    std::string given(name);
    if (found == m_byFoldedName.end()) {
        const std::string before = foldSheetName(sheet.m_name);
        m_byFoldedName.emplace(std::move(folded), &sheet);
        m_byFoldedName.erase(before);
        // The old name may have been the lowest free "SheetN" from now on.
        if (const int n = freeNameNumber(before); n > 0 && n < m_freeNameHint) {
            m_freeNameHint = n;
        }
    }
    sheet.m_name.swap(given);
}

} // namespace qof::sheethost
