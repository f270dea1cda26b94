#include "hosts/spreadsheet/model/Workbook.h"

#include "hosts/spreadsheet/model/SheetError.h"
#include "hosts/spreadsheet/model/SheetName.h"

namespace qof::sheethost {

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
    const std::string folded = foldSheetName(name);
    for (const auto& sheet : m_sheets) {
        if (foldSheetName(sheet->name()) == folded) {
            return sheet.get();
        }
    }
    return nullptr;
}

int Workbook::indexOf(const Worksheet& sheet) const {
    for (std::size_t i = 0; i < m_sheets.size(); ++i) {
        if (m_sheets[i].get() == &sheet) {
            return static_cast<int>(i);
        }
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
    std::unique_ptr<Worksheet> sheet(new Worksheet(*this, nextFreeSheetName()));
    Worksheet& added = *sheet;
    m_sheets.insert(m_sheets.begin() + index, std::move(sheet));
    m_active = index;
    return added;
}

std::string Workbook::nextFreeSheetName() const {
    for (int n = 1;; ++n) {
        std::string name = "Sheet" + std::to_string(n);
        if (!findSheet(name)) {
            return name;
        }
    }
}

void Workbook::setActiveSheet(const Worksheet& sheet) {
    m_active = indexOf(sheet);
}

void Workbook::checkUniqueName(std::string_view name, const Worksheet* except) const {
    const Worksheet* other = findSheet(name);
    if (other && other != except) {
        throw SheetError("the sheet name \"" + std::string(name) +
                         "\" is already taken by another sheet of the workbook (letter case "
                         "does not tell names apart)");
    }
}

} // namespace qof::sheethost
