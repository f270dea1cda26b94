// The shapes of a worksheet: pictures and rectangles, their fill, outline and text.
#include "hosts/spreadsheet/automation/Objects.h"
#include "hosts/spreadsheet/automation/SheetHostTypeLib.h"
#include "hosts/spreadsheet/model/Codes.h"
#include "hosts/spreadsheet/model/SheetError.h"
#include "hosts/spreadsheet/model/Workbook.h"

#include <utility>

namespace qof::sheethost {
namespace {

constexpr MemberKind Get = MemberKind::PropertyGet;

// Shared by the objects that stand for one shape (or a part of it).
class ShapePart : public HostObject {
protected:
    ShapePart(const automation::TypeData& type, SessionRef session, Worksheet& sheet, ShapeId id)
        : HostObject(type, std::move(session)), m_sheet(sheet), m_id(id) {}

    Shape& shape() const { return m_sheet.shape(m_id); }

    Worksheet& m_sheet;
    ShapeId m_id;
};

class FillFormatObject final : public ShapePart {
public:
    FillFormatObject(SessionRef session, Worksheet& sheet, ShapeId id)
        : ShapePart(FillFormatType, std::move(session), sheet, id) {}

private:
    void member(DISPID id, MemberKind kind, const Arguments& args, VARIANT* result) override {
        Shape& s = shape();
        const bool isGet = kind == Get;
        switch (id) {
        case DISPID_Visible:
            isGet ? setResultFlag(result, s.fillVisible()) : s.setFillVisible(args.flag(0));
            return;
        case DISPID_BackColor:
            isGet ? setResult(result, static_cast<std::int32_t>(s.fillBackColor()))
                  : s.setFillBackColor(args.integer(0));
            return;
        case DISPID_ForeColor:
            isGet ? setResult(result, static_cast<std::int32_t>(s.fillForeColor()))
                  : s.setFillForeColor(args.integer(0));
            return;
        case DISPID_Transparency:
            isGet ? setResult(result, s.fillTransparency()) : s.setFillTransparency(args.number(0));
            return;
        default:
            noSuchMember(id);
        }
    }
};

class LineFormatObject final : public ShapePart {
public:
    LineFormatObject(SessionRef session, Worksheet& sheet, ShapeId id)
        : ShapePart(LineFormatType, std::move(session), sheet, id) {}

private:
    void member(DISPID id, MemberKind kind, const Arguments& args, VARIANT* result) override {
        if (id != DISPID_Visible) {
            noSuchMember(id);
        }
        kind == Get ? setResultFlag(result, shape().lineVisible())
                    : shape().setLineVisible(args.flag(0));
    }
};

class CharactersObject final : public ShapePart {
public:
    CharactersObject(SessionRef session, Worksheet& sheet, ShapeId id)
        : ShapePart(CharactersType, std::move(session), sheet, id) {}

private:
    void member(DISPID id, MemberKind kind, const Arguments& args, VARIANT* result) override {
        switch (id) {
        case DISPID_Text:
            kind == Get ? setResult(result, shape().text()) : shape().setText(args.text(0));
            return;
        case DISPID_Font:
            setResult(result, newShapeFont(sharedSession(), m_sheet, m_id));
            return;
        default:
            noSuchMember(id);
        }
    }
};

class TextFrameObject final : public ShapePart {
public:
    TextFrameObject(SessionRef session, Worksheet& sheet, ShapeId id)
        : ShapePart(TextFrameType, std::move(session), sheet, id) {}

private:
    void member(DISPID id, MemberKind kind, const Arguments& args, VARIANT* result) override {
        Shape& s = shape();
        const bool isGet = kind == Get;
        switch (id) {
        case DISPID_Characters:
            // The text is kept in one font: Characters stands for all of it.
            if ((!args.isMissing(0) && args.indexOf(0, "the first character") != 1) ||
                !args.isMissing(1)) {
                throw SheetError("a shape's text takes one font: Characters covers the whole text "
                                 "(no Start or Length)");
            }
            setResult(result, new CharactersObject(sharedSession(), m_sheet, m_id));
            return;
        case DISPID_HorizontalAlignment:
            isGet ? setResult(result, std::int32_t{codes::textHorizontalAlignmentCode(
                                          s.textHorizontalAlignment())})
                  : s.setTextHorizontalAlignment(codes::textHorizontalAlignment(args.integer(0)));
            return;
        case DISPID_VerticalAlignment:
            isGet ? setResult(result, std::int32_t{codes::textVerticalAlignmentCode(
                                          s.textVerticalAlignment())})
                  : s.setTextVerticalAlignment(codes::textVerticalAlignment(args.integer(0)));
            return;
        default:
            noSuchMember(id);
        }
    }
};

class ShapeObject final : public ShapePart {
public:
    ShapeObject(SessionRef session, Worksheet& sheet, ShapeId id)
        : ShapePart(ShapeType, std::move(session), sheet, id) {}

private:
    void member(DISPID id, MemberKind kind, const Arguments& args, VARIANT* result) override {
        const bool isGet = kind == Get;
        switch (id) {
        case DISPID_Fill:
            setResult(result, new FillFormatObject(sharedSession(), m_sheet, m_id));
            return;
        case DISPID_Line:
            setResult(result, new LineFormatObject(sharedSession(), m_sheet, m_id));
            return;
        case DISPID_TextFrame:
            setResult(result, new TextFrameObject(sharedSession(), m_sheet, m_id));
            return;
        case DISPID_Placement:
            isGet ? setResult(result, std::int32_t{codes::placementCode(shape().placement())})
                  : m_sheet.setShapePlacement(m_id, codes::placement(args.integer(0)));
            return;
        default:
            break;
        }
        const ShapeGeometry g = m_sheet.shapeGeometry(m_id);
        switch (id) {
        case DISPID_Left:
            isGet ? setResult(result, g.left) : m_sheet.setShapeLeft(m_id, args.number(0));
            return;
        case DISPID_Top:
            isGet ? setResult(result, g.top) : m_sheet.setShapeTop(m_id, args.number(0));
            return;
        case DISPID_Width:
            isGet ? setResult(result, g.width) : m_sheet.setShapeWidth(m_id, args.number(0));
            return;
        case DISPID_Height:
            isGet ? setResult(result, g.height) : m_sheet.setShapeHeight(m_id, args.number(0));
            return;
        default:
            noSuchMember(id);
        }
    }
};

class ShapesObject final : public HostObject {
public:
    ShapesObject(SessionRef session, Worksheet& sheet)
        : HostObject(ShapesType, std::move(session)), m_sheet(sheet) {}

private:
    void member(DISPID id, MemberKind, const Arguments& args, VARIANT* result) override {
        switch (id) {
        case DISPID_Count:
            setResult(result, static_cast<std::int32_t>(m_sheet.shapeCount()));
            return;
        case DISPID_Default: {
            const int index = args.indexOf(0, "the shape's index");
            if (index < 1 || static_cast<std::size_t>(index) > m_sheet.shapeCount()) {
                throw SheetError("there is no shape " + std::to_string(index) + ": the sheet has " +
                                 std::to_string(m_sheet.shapeCount()));
            }
            setResult(result, newShape(sharedSession(), m_sheet, ShapeId(index - 1)));
            return;
        }
        case DISPID_AddPicture: {
            // AddPicture(Filename, LinkToFile, SaveWithDocument, Left, Top, Width, Height)
            if (args.flag(1) && !args.flag(2)) {
                throw SheetError("a picture linked to its file and not saved with the workbook "
                                 "cannot be kept: the workbook embeds every picture");
            }
            const ShapeId shape = m_sheet.addPicture(args.text(0), args.number(3), args.number(4),
                                                     args.number(5), args.number(6));
            setResult(result, newShape(sharedSession(), m_sheet, shape));
            return;
        }
        case DISPID_AddShape: {
            codes::checkShapeType(args.integer(0));
            const ShapeId shape = m_sheet.addRectangle(args.number(1), args.number(2),
                                                       args.number(3), args.number(4));
            setResult(result, newShape(sharedSession(), m_sheet, shape));
            return;
        }
        default:
            noSuchMember(id);
        }
    }

    Worksheet& m_sheet;
};

} // namespace

IDispatch* newShapes(SessionRef session, Worksheet& sheet) {
    return new ShapesObject(std::move(session), sheet);
}
IDispatch* newShape(SessionRef session, Worksheet& sheet, ShapeId id) {
    return new ShapeObject(std::move(session), sheet, id);
}

} // namespace qof::sheethost
