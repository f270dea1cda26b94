// The workbook side of the writer: the application (started or handed in), one new worksheet
// per page, saving, and closing the application.
#include "export/sheet/HostCalls.h"
#include "export/sheet/SheetOptions.h"
#include "export/sheet/TQorvExcel.h"
#include "platform/text/Windows1252.h"

#include <optional>

namespace qof::sheet {

using automation::AutomationError;

TQorvExcel::TQorvExcel() : Separators(NumberSeparators::fromUserLocale()) {}

bool TQorvExcel::isAppEmpty() const {
    return App.vt == automation::VT_EMPTY ||
           ((App.vt == automation::VT_DISPATCH || App.vt == automation::VT_UNKNOWN) &&
            App.punkVal == nullptr);
}

LateBound TQorvExcel::appObject() const {
    if (isAppEmpty()) {
        throw AutomationError(automation::E_POINTER, {},
                              u"The spreadsheet application object is empty");
    }
    void* object = nullptr;
    if (App.vt == automation::VT_DISPATCH || App.vt == automation::VT_UNKNOWN) {
        App.punkVal->QueryInterface(automation::IID_IDispatch, &object);
    }
    if (object == nullptr) {
        throw AutomationError(automation::DISP_E_TYPEMISMATCH, {},
                              u"The spreadsheet application value is not an automation object");
    }
    return LateBound(static_cast<automation::IDispatch*>(object));
}

bool TQorvExcel::InsertSheet(const std::string& SheetName, const std::string& Options,
                             std::int32_t PageNumber) {
    bool result = false;
    Error.clear();
    const std::optional<SheetOptions> options = parseSheetOptions(Options, Error);
    if (!options) {
        return false;
    }
    try {
        if (Progress(static_cast<std::int32_t>(Boxes.size()), 0)) {
            return false;
        }
        MoveOverlapsToLayers();
        SortBoxes();
        TBandList rows;
        TBandList cols;
        BuildGrid(rows, cols);
        if (isAppEmpty()) {
            CreateApp();
        }
        LateBound sheet = AddSheet(SheetName, PageNumber);
        SetPageSetup(sheet, *options);
        result = FillSheet(cols, rows, sheet);
    } catch (const AutomationError& failure) {
        Error = messageOf(failure);
        result = false;
    }
    return result;
}

void TQorvExcel::SetPageSetup(LateBound& sheet, const SheetOptions& options) {
    if (options.keepsPageSetup()) {
        return;
    }
    LateBound setup = child(sheet, u"PageSetup");
    if (options.paperSize) {
        setup.put(u"PaperSize", *options.paperSize);
    }
    if (options.orientation) {
        setup.put(u"Orientation", *options.orientation);
    }
    if (options.margins) {
        const auto& [left, top, right, bottom] = *options.margins;
        setup.put(u"LeftMargin", left);
        setup.put(u"TopMargin", top);
        setup.put(u"RightMargin", right);
        setup.put(u"BottomMargin", bottom);
    }
    if (options.fitPage) {
        setup.put(u"Zoom", false);
        setup.put(u"FitToPagesWide", 1);
        setup.put(u"FitToPagesTall", 1);
    }
}

void TQorvExcel::CreateApp() {
    LateBound app = LateBound::create(u"Excel.Application");
    App = Variant(app.object());
    try {
        app.put(u"Visible", false);
        app.put(u"DisplayAlerts", false);
        app.put(u"Interactive", false);
    } catch (const AutomationError&) {
        // The next host call fails on the empty application and says so in Error.
        App = Variant();
    }
}

LateBound TQorvExcel::AddSheet(const std::string& SheetName, std::int32_t PageNumber) {
    LateBound app = appObject();
    LateBound sheet;
    if (asNumber(child(app, u"WorkBooks").get(u"Count"), u"Count") == 0) {
        LateBound book =
            asObject(child(app, u"Workbooks").call(u"Add", {host::WorksheetTemplate}), u"Add");
        sheet = child(book, u"WorkSheets", {1});
    } else {
        LateBound book = child(app, u"Workbooks", {1});
        const Variant count = child(book, u"WorkSheets").get(u"Count");
        Variant n;
        if (automation::failed(automation::VariantChangeType(&n, &count, 0, automation::VT_I4))) {
            throw AutomationError(automation::DISP_E_TYPEMISMATCH, {},
                                  u"The spreadsheet application returned no number for Count");
        }
        LateBound sheets = child(book, u"WorkSheets");
        const Variant last = book.get(u"WorkSheets", {n});
        sheet = asObject(sheets.call(u"Add", {}, {{u"After", last}}), u"Add");
    }
    // Format("%.24s %d") on characters (a surrogate pair is one), also for a name with a NUL
    // inside.
    std::u16string name = text::utf8ToUtf16(SheetName);
    std::size_t end = 0;
    for (int characters = 0; end < name.size() && characters < 24; ++characters) {
        const bool pair = name[end] >= 0xD800 && name[end] <= 0xDBFF && end + 1 < name.size();
        end += pair ? 2 : 1;
    }
    name.resize(end);
    name += u' ';
    name += text::utf8ToUtf16(std::to_string(PageNumber));
    sheet.put(u"Name", Variant(name));
    return sheet;
}

bool TQorvExcel::SaveToFile(const std::string& FileName, const std::string& Options) {
    if (isAppEmpty()) {
        return false;
    }
    bool result = false;
    try {
        LateBound app = appObject();
        if (Options.find("nogrid") != std::string::npos) {
            child(app, u"ActiveWindow").put(u"DisplayGridlines", false);
        }
        child(app, u"Workbooks", {1}).call(u"SaveAs", {ansiText(FileName)});
        result = true;
    } catch (const AutomationError& failure) {
        Error = messageOf(failure);
    } catch (...) {
        try {
            CloseApp();
        } catch (const AutomationError&) {
            // The failure being handled is the one to pass on; App is empty all the same.
        }
        throw;
    }
    try {
        CloseApp();
    } catch (const AutomationError& failure) {
        // An application that has quit already (its user closed it, or a client handed in one
        // that had) refuses the closing; it is let go, and the next page starts another. A
        // failed save keeps its own message, which says why.
        if (result) {
            Error = messageOf(failure);
        }
    }
    return result;
}

void TQorvExcel::CloseApp() {
    std::optional<AutomationError> first;
    const auto step = [&first](const auto& call) {
        try {
            call();
        } catch (const AutomationError& failure) {
            if (!first) {
                first = failure;
            }
        }
    };
    step([this, &step] {
        LateBound app = appObject();
        step([&app] { app.put(u"Interactive", true); });
        step([&app] { app.call(u"Quit"); });
    });
    App = Variant();
    if (first) {
        throw *first;
    }
}

} // namespace qof::sheet
