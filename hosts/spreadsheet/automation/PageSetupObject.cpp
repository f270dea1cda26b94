// The page setup of a worksheet: paper, orientation, margins in points and the scale.
#include "hosts/spreadsheet/automation/Objects.h"
#include "hosts/spreadsheet/automation/SheetHostTypeLib.h"
#include "hosts/spreadsheet/model/Codes.h"
#include "hosts/spreadsheet/model/SheetError.h"
#include "hosts/spreadsheet/model/Worksheet.h"

#include <utility>

namespace qof::sheethost {
namespace {

constexpr MemberKind Get = MemberKind::PropertyGet;
constexpr double kPointsPerInch = 72;

// Zoom and the pages to fit to are a whole number or false (0); true is refused.
int numberOrFalse(const Arguments& args, const char* what) {
    const VARIANT& value = args.variant(0);
    if (value.vt == automation::VT_BOOL) {
        if (value.boolVal != automation::VARIANT_FALSE) {
            throw SheetError(std::string(what) + " takes a number or false, not true");
        }
        return 0;
    }
    return args.indexOf(0, what);
}

void setNumberOrFalse(VARIANT* result, int value) {
    if (value == 0) {
        setResultFlag(result, false);
    } else {
        setResult(result, static_cast<std::int32_t>(value));
    }
}

class PageSetupObject final : public HostObject {
public:
    PageSetupObject(SessionRef session, Worksheet& sheet)
        : HostObject(PageSetupType, std::move(session)), m_sheet(sheet) {}

private:
    void member(DISPID id, MemberKind kind, const Arguments& args, VARIANT* result) override {
        PageSetup setup = m_sheet.pageSetup();
        const bool isGet = kind == Get;
        const auto margin = [&](double PageSetup::*side) {
            if (isGet) {
                setResult(result, setup.*side * kPointsPerInch);
            } else {
                setup.*side = args.number(0) / kPointsPerInch;
            }
        };
        switch (id) {
        case DISPID_PaperSize:
            isGet ? setResult(result, static_cast<std::int32_t>(setup.paperSize))
                  : void(setup.paperSize = args.integer(0));
            break;
        case DISPID_Orientation:
            isGet ? setResult(result, static_cast<std::int32_t>(
                                          codes::pageOrientationCode(setup.orientation)))
                  : void(setup.orientation = codes::pageOrientation(args.integer(0)));
            break;
        case DISPID_LeftMargin:
            margin(&PageSetup::leftMargin);
            break;
        case DISPID_RightMargin:
            margin(&PageSetup::rightMargin);
            break;
        case DISPID_TopMargin:
            margin(&PageSetup::topMargin);
            break;
        case DISPID_BottomMargin:
            margin(&PageSetup::bottomMargin);
            break;
        case DISPID_HeaderMargin:
            margin(&PageSetup::headerMargin);
            break;
        case DISPID_FooterMargin:
            margin(&PageSetup::footerMargin);
            break;
        case DISPID_Zoom:
            isGet ? setNumberOrFalse(result, setup.zoom)
                  : void(setup.zoom = numberOrFalse(args, "Zoom"));
            break;
        case DISPID_FitToPagesWide:
            isGet ? setNumberOrFalse(result, setup.fitToPagesWide)
                  : void(setup.fitToPagesWide = numberOrFalse(args, "FitToPagesWide"));
            break;
        case DISPID_FitToPagesTall:
            isGet ? setNumberOrFalse(result, setup.fitToPagesTall)
                  : void(setup.fitToPagesTall = numberOrFalse(args, "FitToPagesTall"));
            break;
        default:
            noSuchMember(id);
        }
        if (!isGet) {
            m_sheet.setPageSetup(setup);
        }
    }

    Worksheet& m_sheet;
};

} // namespace

IDispatch* newPageSetup(SessionRef session, Worksheet& sheet) {
    return new PageSetupObject(std::move(session), sheet);
}

} // namespace qof::sheethost
