// A block of cells and its formats: interior, borders, font.
#include "hosts/spreadsheet/automation/Objects.h"
#include "hosts/spreadsheet/automation/SheetHostTypeLib.h"
#include "hosts/spreadsheet/model/Codes.h"
#include "hosts/spreadsheet/model/SheetError.h"
#include "hosts/spreadsheet/model/Workbook.h"
#include "platform/text/Windows1252.h"

#include <array>
#include <utility>
#include <variant>

namespace qof::sheethost {
namespace {

using automation::Variant;
constexpr MemberKind Get = MemberKind::PropertyGet;

// Formats and values are kept per cell, so a write covers at most one full column's worth of
// cells; larger blocks (whole sheets) are refused rather than exhausting memory.
constexpr long long kMaxWrittenCells = kMaxRows;

const CellRange& writable(const CellRange& range) {
    const long long cells = static_cast<long long>(range.rowCount()) * range.columnCount();
    if (cells > kMaxWrittenCells) {
        throw SheetError("the block " + rangeReference(range) + " has " + std::to_string(cells) +
                         " cells; formats and values are written to at most " +
                         std::to_string(kMaxWrittenCells) + " cells at a time");
    }
    return range;
}

// Properties of a block read from its top left cell, as the application shows one value.
const CellStyle& styleOf(const Worksheet& sheet, const CellRange& range) {
    return sheet.cellStyle(range.firstRow, range.firstColumn);
}

void putValue(Worksheet& sheet, const CellRange& range, const VARIANT& given) {
    // A value given by reference is read through a copy; one given as it is, the usual case, is
    // read where it stands (a text is not copied first).
    Variant copy;
    if (given.vt & automation::VT_BYREF) {
        automation::VariantCopyInd(&copy, &given);
    }
    const VARIANT& value = (given.vt & automation::VT_BYREF) ? copy : given;
    if (value.vt == automation::VT_EMPTY || value.vt == automation::VT_NULL) {
        sheet.setValue(range, CellValue{});
    } else if (value.vt == automation::VT_BSTR) {
        sheet.setValue(range, CellValue{text::utf16ToUtf8(automation::bstrView(value.bstrVal))});
    } else {
        Variant number;
        if (automation::failed(
                automation::VariantChangeType(&number, &value, 0, automation::VT_R8))) {
            throw SheetError("a cell holds a number, a text or nothing; this value is none of "
                             "them");
        }
        sheet.setValue(range, CellValue{number.dblVal});
    }
}

void getValue(const Worksheet& sheet, const CellRange& range, VARIANT* result) {
    const CellValue value = sheet.value(range.firstRow, range.firstColumn);
    if (const double* number = std::get_if<double>(&value)) {
        setResult(result, *number);
    } else if (const std::string* text = std::get_if<std::string>(&value)) {
        setResult(result, *text);
    }
}

// A font of cells or of a shape's text.
class FontObject final : public HostObject {
public:
    FontObject(SessionRef session, Worksheet& sheet, std::variant<CellRange, ShapeId> target)
        : HostObject(FontType, std::move(session)), m_sheet(sheet), m_target(target) {}

    void retarget(const CellRange& range) { m_target = range; }

private:
    void member(DISPID id, MemberKind kind, const Arguments& args, VARIANT* result) override {
        if (kind == Get) {
            get(id, result);
            return;
        }
        const CellRange* range = std::get_if<CellRange>(&m_target);
        Shape* shape = range == nullptr ? &m_sheet.shape(std::get<ShapeId>(m_target)) : nullptr;
        switch (id) {
        case DISPID_Name:
            range ? m_sheet.setFontName(writable(*range), args.text(0))
                  : shape->setFontName(args.text(0));
            return;
        case DISPID_Size:
            range ? m_sheet.setFontSize(writable(*range), args.number(0))
                  : shape->setFontSize(args.number(0));
            return;
        case DISPID_Bold:
            range ? m_sheet.setFontBold(writable(*range), args.flag(0))
                  : shape->setFontBold(args.flag(0));
            return;
        case DISPID_Italic:
            range ? m_sheet.setFontItalic(writable(*range), args.flag(0))
                  : shape->setFontItalic(args.flag(0));
            return;
        case DISPID_Underline: {
            const Underline underline = codes::underline(args.integer(0));
            range ? m_sheet.setFontUnderline(writable(*range), underline)
                  : shape->setFontUnderline(underline);
            return;
        }
        case DISPID_Strikethrough:
            range ? m_sheet.setFontStrikethrough(writable(*range), args.flag(0))
                  : shape->setFontStrikethrough(args.flag(0));
            return;
        case DISPID_Color:
            range ? m_sheet.setFontColor(writable(*range), args.integer(0))
                  : shape->setFontColor(args.integer(0));
            return;
        default:
            noSuchMember(id);
        }
    }

    void get(DISPID id, VARIANT* result) const {
        const CellRange* range = std::get_if<CellRange>(&m_target);
        const Font& font = range ? styleOf(m_sheet, *range).font
                                 : std::as_const(m_sheet).shape(std::get<ShapeId>(m_target)).font();
        switch (id) {
        case DISPID_Name:
            return setResult(result, font.name);
        case DISPID_Size:
            return setResult(result, font.size);
        case DISPID_Bold:
            return setResultFlag(result, font.bold);
        case DISPID_Italic:
            return setResultFlag(result, font.italic);
        case DISPID_Underline:
            return setResult(result, std::int32_t{codes::underlineCode(font.underline)});
        case DISPID_Strikethrough:
            return setResultFlag(result, font.strikethrough);
        case DISPID_Color:
            return setResult(result, static_cast<std::int32_t>(font.color));
        default:
            noSuchMember(id);
        }
    }

    Worksheet& m_sheet;
    std::variant<CellRange, ShapeId> m_target;
};

class InteriorObject final : public HostObject {
public:
    InteriorObject(SessionRef session, Worksheet& sheet, const CellRange& range)
        : HostObject(InteriorType, std::move(session)), m_sheet(sheet), m_range(range) {}

    void retarget(const CellRange& range) { m_range = range; }

private:
    void member(DISPID id, MemberKind kind, const Arguments& args, VARIANT* result) override {
        // Read only by the getters: a setter does not look the cell up twice.
        const auto fill = [&]() -> const Fill& { return styleOf(m_sheet, m_range).fill; };
        switch (id) {
        case DISPID_Color:
            if (kind == Get) {
                setResult(result, static_cast<std::int32_t>(fill().color));
            } else {
                m_sheet.setFillColor(writable(m_range), args.integer(0));
            }
            return;
        case DISPID_Pattern:
            if (kind == Get) {
                setResult(result, std::int32_t{codes::fillPatternCode(fill().pattern)});
            } else {
                m_sheet.setFillPattern(writable(m_range), codes::fillPattern(args.integer(0)));
            }
            return;
        default:
            noSuchMember(id);
        }
    }

    Worksheet& m_sheet;
    CellRange m_range;
};

BorderEdge edgeAt(const Arguments& args, std::size_t i) {
    const int code = args.indexOf(i, "the border's edge");
    if (code < 7 || code > 10) {
        throw SheetError("border " + std::to_string(code) +
                         " is no edge of a block: use 7 (left), 8 (top), 9 (bottom) or 10 "
                         "(right)");
    }
    return static_cast<BorderEdge>(code);
}

class BorderObject final : public HostObject {
public:
    BorderObject(SessionRef session, Worksheet& sheet, const CellRange& range, BorderEdge edge)
        : HostObject(BorderType, std::move(session)), m_sheet(sheet), m_range(range), m_edge(edge) {
    }

    void retarget(const CellRange& range) { m_range = range; }

private:
    void member(DISPID id, MemberKind kind, const Arguments& args, VARIANT* result) override {
        // The edge as its first cell along that side holds it.
        const int row = m_edge == BorderEdge::Bottom ? m_range.lastRow : m_range.firstRow;
        const int column = m_edge == BorderEdge::Right ? m_range.lastColumn : m_range.firstColumn;
        const auto border = [&]() -> const Border& {
            return m_sheet.cellStyle(row, column).borders[borderIndex(m_edge)];
        };
        switch (id) {
        case DISPID_Weight:
            if (kind == Get) {
                setResult(result, std::int32_t{codes::borderWeightCode(border().weight)});
            } else {
                m_sheet.setBorderWeight(writable(m_range), m_edge,
                                        codes::borderWeight(args.integer(0)));
            }
            return;
        case DISPID_LineStyle:
            if (kind == Get) {
                setResult(result, std::int32_t{codes::lineStyleCode(border().style)});
            } else {
                m_sheet.setBorderLineStyle(writable(m_range), m_edge,
                                           codes::lineStyle(args.integer(0)));
            }
            return;
        case DISPID_Color:
            if (kind == Get) {
                setResult(result, static_cast<std::int32_t>(border().color));
            } else {
                m_sheet.setBorderColor(writable(m_range), m_edge, args.integer(0));
            }
            return;
        default:
            noSuchMember(id);
        }
    }

    Worksheet& m_sheet;
    CellRange m_range;
    BorderEdge m_edge;
};

class BordersObject final : public HostObject {
public:
    BordersObject(SessionRef session, Worksheet& sheet, const CellRange& range)
        : HostObject(BordersType, std::move(session)), m_sheet(sheet), m_range(range) {}

private:
    void member(DISPID id, MemberKind, const Arguments& args, VARIANT* result) override {
        switch (id) {
        case DISPID_Count:
            setResult(result, std::int32_t{4});
            return;
        case DISPID_Default:
            setResult(result, new BorderObject(sharedSession(), m_sheet, m_range, edgeAt(args, 0)));
            return;
        default:
            noSuchMember(id);
        }
    }

    Worksheet& m_sheet;
    CellRange m_range;
};

class RangeObject final : public HostObject {
public:
    RangeObject(SessionRef session, Worksheet& sheet, const CellRange& range)
        : HostObject(RangeType, std::move(session)), m_sheet(sheet), m_range(range) {}

    Worksheet& sheet() const { return m_sheet; }
    const CellRange& range() const { return m_range; }

    // Stands for `range` from now on; the children kept that only this object holds follow it,
    // the others are let go to whoever holds them.
    void retarget(const CellRange& range) {
        m_range = range;
        retargetChild(m_interior);
        retargetChild(m_font);
        for (auto& edge : m_edges) {
            retargetChild(edge);
        }
    }

private:
    template <typename T> void retargetChild(ChildSlot<T>& slot) {
        if (T* child = slot.spare()) {
            child->retarget(m_range);
        } else {
            slot.reset();
        }
    }

    void member(DISPID id, MemberKind kind, const Arguments& args, VARIANT* result) override {
        const bool isGet = kind == Get;
        switch (id) {
        case DISPID_Default:
            // With a row (and column) it is Item; alone it is the value.
            if (isGet && !args.isMissing(0)) {
                setResult(result, item(args));
            } else if (isGet && !args.isMissing(1)) {
                throw SheetError("a cell of the block is named by its row, or its row and column");
            } else if (!args.isMissing(0) || !args.isMissing(1)) {
                throw SheetError("a value is assigned to the block itself, not to a cell of it");
            } else if (isGet) {
                getValue(m_sheet, m_range, result);
            } else {
                putValue(m_sheet, writable(m_range), args.variant(2));
            }
            return;
        case DISPID_Item:
            setResult(result, item(args));
            return;
        case DISPID_Row:
            setResult(result, m_range.firstRow);
            return;
        case DISPID_Column:
            setResult(result, m_range.firstColumn);
            return;
        case DISPID_MergeCells:
            if (isGet) {
                const auto area = m_sheet.mergeArea(m_range.firstRow, m_range.firstColumn);
                setResultFlag(result, area && area->contains(m_range.lastRow, m_range.lastColumn));
            } else if (args.flag(0)) {
                m_sheet.merge(m_range);
            } else {
                m_sheet.unmerge(m_range);
            }
            return;
        case DISPID_Interior:
            setResult(result, m_interior.get([&] {
                return new InteriorObject(sharedSession(), m_sheet, m_range);
            }));
            return;
        case DISPID_Borders:
            if (args.isMissing(0)) {
                setResult(result, new BordersObject(sharedSession(), m_sheet, m_range));
            } else {
                const BorderEdge edge = edgeAt(args, 0);
                setResult(result, m_edges[borderIndex(edge)].get([&] {
                    return new BorderObject(sharedSession(), m_sheet, m_range, edge);
                }));
            }
            return;
        case DISPID_Font:
            setResult(result, m_font.get([&] {
                return new FontObject(sharedSession(), m_sheet, m_range);
            }));
            return;
        default:
            layout(id, isGet, args, result);
        }
    }

    void layout(DISPID id, bool isGet, const Arguments& args, VARIANT* result) {
        const auto alignment = [&]() -> const Alignment& {
            return styleOf(m_sheet, m_range).alignment;
        };
        switch (id) {
        case DISPID_HorizontalAlignment:
            if (isGet) {
                setResult(result,
                          std::int32_t{codes::horizontalAlignmentCode(alignment().horizontal)});
            } else {
                m_sheet.setHorizontalAlignment(writable(m_range),
                                               codes::horizontalAlignment(args.integer(0)));
            }
            return;
        case DISPID_VerticalAlignment:
            if (isGet) {
                setResult(result, std::int32_t{codes::verticalAlignmentCode(alignment().vertical)});
            } else {
                m_sheet.setVerticalAlignment(writable(m_range),
                                             codes::verticalAlignment(args.integer(0)));
            }
            return;
        case DISPID_WrapText:
            if (isGet) {
                setResultFlag(result, alignment().wrapText);
            } else {
                m_sheet.setWrapText(writable(m_range), args.flag(0));
            }
            return;
        case DISPID_Orientation:
            if (isGet) {
                setResult(result, std::int32_t{alignment().orientation});
            } else {
                m_sheet.setOrientation(writable(m_range), codes::orientation(args.integer(0)));
            }
            return;
        case DISPID_Value:
            if (isGet) {
                getValue(m_sheet, m_range, result);
            } else {
                putValue(m_sheet, writable(m_range), args.variant(0));
            }
            return;
        case DISPID_NumberFormat:
            if (isGet) {
                setResult(result, m_sheet.numberFormat(m_range.firstRow, m_range.firstColumn,
                                                       session().numberSeparators()));
            } else {
                m_sheet.setNumberFormat(writable(m_range), args.text(0),
                                        session().numberSeparators());
            }
            return;
        default:
            geometry(id, result);
        }
    }

    void geometry(DISPID id, VARIANT* result) const {
        const RangeGeometry g = m_sheet.geometry(m_range);
        switch (id) {
        case DISPID_Left:
            return setResult(result, g.left);
        case DISPID_Top:
            return setResult(result, g.top);
        case DISPID_Width:
            return setResult(result, g.width);
        case DISPID_Height:
            return setResult(result, g.height);
        default:
            noSuchMember(id);
        }
    }

    // Item(row, column) counted from the block's top left cell (from 1); a lone index counts
    // cells along the block's rows.
    IDispatch* item(const Arguments& args) const {
        int row = args.indexOf(0, "the row of the cell");
        int column = 1;
        if (!args.isMissing(1)) {
            column = args.indexOf(1, "the column of the cell");
        } else {
            const int width = m_range.columnCount();
            column = (row - 1) % width + 1;
            row = (row - 1) / width + 1;
        }
        const long long r = static_cast<long long>(m_range.firstRow) + row - 1;
        const long long c = static_cast<long long>(m_range.firstColumn) + column - 1;
        if (row < 1 || column < 1 || r > kMaxRows || c > kMaxColumns) {
            throw SheetError("cell (" + std::to_string(row) + ", " + std::to_string(column) +
                             ") of the block lies outside the sheet");
        }
        return newRange(sharedSession(), m_sheet,
                        CellRange::cell(static_cast<int>(r), static_cast<int>(c)));
    }

    Worksheet& m_sheet;
    CellRange m_range;
    // The children asked for most, once each per block (a client reaches Font anew for every
    // property it sets).
    ChildSlot<InteriorObject> m_interior;
    ChildSlot<FontObject> m_font;
    std::array<ChildSlot<BorderObject>, 4> m_edges; // by borderIndex
};

} // namespace

IDispatch* newRange(SessionRef session, Worksheet& sheet, const CellRange& range) {
    return new RangeObject(std::move(session), sheet, range);
}

RangeSpare::~RangeSpare() {
    if (m_range != nullptr) {
        m_range->Release();
    }
}

IDispatch* RangeSpare::rangeFor(SessionRef session, Worksheet& sheet, const CellRange& range) {
    auto* spare = static_cast<RangeObject*>(m_range);
    if (spare != nullptr && spare->isHeldOnlyByOwner() && &spare->sheet() == &sheet) {
        spare->retarget(range);
    } else {
        if (spare != nullptr) {
            spare->Release();
        }
        spare = new RangeObject(std::move(session), sheet, range);
        m_range = spare;
    }
    spare->AddRef();
    return spare;
}

IDispatch* newShapeFont(SessionRef session, Worksheet& sheet, ShapeId id) {
    return new FontObject(std::move(session), sheet, id);
}

const CellRange* rangeOf(const HostObject& asker, const VARIANT& value, Worksheet** sheet) {
    const auto* object = asker.peer<RangeObject>(value, RangeType);
    if (object == nullptr) {
        return nullptr;
    }
    *sheet = &object->sheet();
    return &object->range();
}

} // namespace qof::sheethost
