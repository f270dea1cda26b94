// Application, its window, the open workbooks and one workbook.
#include "hosts/spreadsheet/automation/Objects.h"
#include "hosts/spreadsheet/automation/SheetHostTypeLib.h"
#include "hosts/spreadsheet/model/SheetError.h"
#include "hosts/spreadsheet/model/SheetName.h"
#include "hosts/spreadsheet/xlsx/SaveWorkbook.h"

#include <utility>

namespace qof::sheethost {
namespace {

constexpr MemberKind Get = MemberKind::PropertyGet;

// The template code Workbooks.Add takes: a workbook of one worksheet.
constexpr int kWorksheetTemplate = -4167;

class ApplicationObject final : public HostObject {
public:
    explicit ApplicationObject(SessionRef session)
        : HostObject(ApplicationType, std::move(session)) {}

private:
    void member(DISPID id, MemberKind kind, const Arguments& args, VARIANT* result) override {
        Session& s = session();
        bool* setting = id == DISPID_Visible         ? &s.m_visible
                        : id == DISPID_DisplayAlerts ? &s.m_displayAlerts
                        : id == DISPID_Interactive   ? &s.m_interactive
                                                     : nullptr;
        if (setting != nullptr) {
            if (kind == Get) {
                setResultFlag(result, *setting);
            } else {
                *setting = args.flag(0);
            }
            return;
        }
        switch (id) {
        case DISPID_Workbooks:
            if (args.isMissing(0)) {
                setResult(result, newWorkbooks(sharedSession()));
            } else {
                setResult(result, newWorkbook(sharedSession(), workbookAt(s, args, 0)));
            }
            return;
        case DISPID_ActiveWindow:
            if (s.activeWorkbook() == nullptr) {
                throw SheetError("there is no active window: no workbook is open");
            }
            setResult(result, newWindow(sharedSession(), *s.activeWorkbook()));
            return;
        case DISPID_Quit:
            s.quit();
            return;
        default:
            noSuchMember(id);
        }
    }

public:
    // A workbook by position (from 1) or by name ("Book1"), as Workbooks(Index) takes it.
    static Workbook& workbookAt(const Session& s, const Arguments& args, std::size_t i) {
        if (args.variant(i).vt == automation::VT_BSTR) {
            const std::string name = args.text(i);
            for (int k = 0; k < s.workbookCount(); ++k) {
                if (sameSheetName(s.workbookName(s.workbook(k)), name)) {
                    return s.workbook(k);
                }
            }
            throw SheetError("no open workbook is named \"" + name + "\"");
        }
        const int index = args.indexOf(i, "the workbook's index");
        if (index < 1 || index > s.workbookCount()) {
            throw SheetError("there is no workbook " + std::to_string(index) + ": " +
                             std::to_string(s.workbookCount()) + " workbook(s) are open");
        }
        return s.workbook(index - 1);
    }
};

class WindowObject final : public HostObject {
public:
    WindowObject(SessionRef session, Workbook& book)
        : HostObject(WindowType, std::move(session)), m_book(book) {}

private:
    void member(DISPID id, MemberKind kind, const Arguments& args, VARIANT* result) override {
        if (id != DISPID_DisplayGridlines) {
            noSuchMember(id);
        }
        Worksheet& sheet = m_book.activeSheet();
        if (kind == Get) {
            setResultFlag(result, sheet.showGridLines());
        } else {
            sheet.setShowGridLines(args.flag(0));
        }
    }

    Workbook& m_book;
};

class WorkbooksObject final : public HostObject {
public:
    explicit WorkbooksObject(SessionRef session) : HostObject(WorkbooksType, std::move(session)) {}

private:
    void member(DISPID id, MemberKind, const Arguments& args, VARIANT* result) override {
        Session& s = session();
        switch (id) {
        case DISPID_Count:
            setResult(result, s.workbookCount());
            return;
        case DISPID_Default:
            setResult(result,
                      newWorkbook(sharedSession(), ApplicationObject::workbookAt(s, args, 0)));
            return;
        case DISPID_Add:
            if (!args.isMissing(0) &&
                args.indexOf(0, "the workbook template") != kWorksheetTemplate) {
                throw SheetError("a new workbook can only be made from the worksheet template "
                                 "-4167 (a workbook of one worksheet)");
            }
            setResult(result, newWorkbook(sharedSession(), s.addWorkbook()));
            return;
        default:
            noSuchMember(id);
        }
    }
};

class WorkbookObject final : public HostObject {
public:
    WorkbookObject(SessionRef session, Workbook& book)
        : HostObject(WorkbookType, std::move(session)), m_book(book) {}

private:
    void member(DISPID id, MemberKind, const Arguments& args, VARIANT* result) override {
        switch (id) {
        case DISPID_Worksheets:
            if (args.isMissing(0)) {
                setResult(result, newWorksheets(sharedSession(), m_book));
            } else {
                setResult(result, newWorksheet(sharedSession(), sheetAt(m_book, args, 0)));
            }
            return;
        case DISPID_Name:
            setResult(result, session().workbookName(m_book));
            return;
        case DISPID_SaveAs:
            // The file name's extension chooses the format; FileFormat is not needed for that.
            saveWorkbook(m_book, args.text(0));
            return;
        default:
            noSuchMember(id);
        }
    }

    Workbook& m_book;

public:
    // A worksheet by position (from 1) or by name.
    static Worksheet& sheetAt(const Workbook& book, const Arguments& args, std::size_t i) {
        const VARIANT& index = args.variant(i);
        if (index.vt == automation::VT_BSTR) {
            const std::string name = args.text(i);
            if (Worksheet* sheet = book.findSheet(name)) {
                return *sheet;
            }
            throw SheetError("the workbook has no worksheet named \"" + name + "\"");
        }
        const int n = args.indexOf(i, "the worksheet's index");
        if (n < 1 || n > book.sheetCount()) {
            throw SheetError("there is no worksheet " + std::to_string(n) + ": the workbook has " +
                             std::to_string(book.sheetCount()));
        }
        return book.sheet(n - 1);
    }
};

class WorksheetsObject final : public HostObject {
public:
    WorksheetsObject(SessionRef session, Workbook& book)
        : HostObject(WorksheetsType, std::move(session)), m_book(book) {}

private:
    void member(DISPID id, MemberKind, const Arguments& args, VARIANT* result) override {
        switch (id) {
        case DISPID_Count:
            setResult(result, m_book.sheetCount());
            return;
        case DISPID_Default:
            setResult(result,
                      newWorksheet(sharedSession(), WorkbookObject::sheetAt(m_book, args, 0)));
            return;
        case DISPID_Add:
            setResult(result, newWorksheet(sharedSession(), add(args)));
            return;
        default:
            noSuchMember(id);
        }
    }

    // Add(Before, After, Count, Type): one worksheet, before or after a sheet of this
    // workbook (before the active one when neither is given).
    Worksheet& add(const Arguments& args) {
        if (!args.isMissing(0) && !args.isMissing(1)) {
            throw SheetError("a new worksheet goes either before or after a sheet, not both");
        }
        if (!args.isMissing(2) && args.indexOf(2, "the number of worksheets to add") != 1) {
            throw SheetError("worksheets are added one at a time (Count must be 1)");
        }
        if (!args.isMissing(3) && args.indexOf(3, "the sheet type") != -4167) {
            throw SheetError("only worksheets (type -4167) can be added");
        }
        const std::size_t anchorArg = args.isMissing(1) ? 0 : 1;
        const Worksheet* anchor = &m_book.activeSheet();
        if (!args.isMissing(anchorArg)) {
            anchor = worksheetOf(*this, args.variant(anchorArg));
            if (anchor == nullptr || &anchor->workbook() != &m_book) {
                throw SheetError(std::string(anchorArg == 1 ? "After" : "Before") +
                                 " must be a worksheet of the same workbook");
            }
        }
        Worksheet& added =
            anchorArg == 1 ? m_book.addSheetAfter(*anchor) : m_book.addSheetBefore(*anchor);
        session().setActiveWorkbook(m_book);
        return added;
    }

    Workbook& m_book;
};

} // namespace

IDispatch* newApplication(SessionRef session) {
    return new ApplicationObject(std::move(session));
}
IDispatch* newWindow(SessionRef session, Workbook& book) {
    return new WindowObject(std::move(session), book);
}
IDispatch* newWorkbooks(SessionRef session) {
    return new WorkbooksObject(std::move(session));
}
IDispatch* newWorkbook(SessionRef session, Workbook& book) {
    return new WorkbookObject(std::move(session), book);
}
IDispatch* newWorksheets(SessionRef session, Workbook& book) {
    return new WorksheetsObject(std::move(session), book);
}

} // namespace qof::sheethost
