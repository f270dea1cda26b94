// A workbook in memory: its worksheets in order, the active sheet, and the string pool and
// style table its sheets share. Saving lives in the package writer
// (hosts/spreadsheet/xlsx/SaveWorkbook.h: saveWorkbook(book, path)).
#pragma once

#include "hosts/spreadsheet/model/StringPool.h"
#include "hosts/spreadsheet/model/StyleTable.h"
#include "hosts/spreadsheet/model/Worksheet.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qof::sheethost {

class Workbook {
public:
    // A workbook with one worksheet "Sheet1", which is active.
    Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;
    ~Workbook();

    int sheetCount() const { return static_cast<int>(m_sheets.size()); }
    // 0-based position; throws SheetError outside 0..sheetCount()-1.
    Worksheet& sheet(int index) const;
    // nullptr when no sheet has that name (compared without regard to letter case).
    Worksheet* findSheet(std::string_view name) const;
    // Position of a sheet of this workbook; throws SheetError for a sheet of another one.
    int indexOf(const Worksheet& sheet) const;

    // A new sheet named with the next free "SheetN" (the smallest N not in use), placed after
    // or before `anchor` (a sheet of this workbook); it becomes the active sheet.
    Worksheet& addSheetAfter(const Worksheet& anchor);
    Worksheet& addSheetBefore(const Worksheet& anchor);
    Worksheet& addSheetAt(int index); // 0..sheetCount()
    std::string nextFreeSheetName() const;

    // The sheet last added, or last made active.
    Worksheet& activeSheet() const { return *m_sheets[static_cast<std::size_t>(m_active)]; }
    int activeSheetIndex() const { return m_active; }
    void setActiveSheet(const Worksheet& sheet);

    StringPool& strings() { return m_strings; }
    const StringPool& strings() const { return m_strings; }
    StyleTable& styles() { return m_styles; }
    const StyleTable& styles() const { return m_styles; }

private:
    friend class Worksheet;
    // Gives `sheet` the name (checked by the caller with checkSheetName); throws SheetError when
    // another sheet already has it.
    void renameSheet(Worksheet& sheet, std::string_view name);

    std::vector<std::unique_ptr<Worksheet>> m_sheets;
    // Every sheet by its folded name (foldSheetName), kept with each name given.
    std::unordered_map<std::string, Worksheet*> m_byFoldedName;
    // Every "SheetN" with N below this is in use: the search for a free name starts here.
    int m_freeNameHint = 1;
    int m_active = 0;
    StringPool m_strings;
    StyleTable m_styles;
};

} // namespace qof::sheethost
