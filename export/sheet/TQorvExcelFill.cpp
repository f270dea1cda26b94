// FillSheet: column widths and row heights from the grid bands, the boxes into their cells, tall
// rows split, and the layer boxes as floating shapes.
#include "export/boxes/Int32Wrap.h"
#include "export/sheet/HostCalls.h"
#include "export/sheet/TQorvExcel.h"

#include <string_view>

namespace qof::sheet {
namespace {

using namespace std::string_view_literals;

// The tallest row the host takes, in pixels (409.5 points).
constexpr std::int32_t kMaxRowPixels = 546;

Variant index(std::size_t i) {
    return Variant(static_cast<std::int32_t>(i + 1));
}

} // namespace

void TQorvExcel::Calibrate(LateBound& sheet) {
    PointsPerPixel = 0.75;
    const Variant saved = child(sheet, u"Columns"sv, {1}).get(u"ColumnWidth"sv);
    child(sheet, u"Columns"sv, {1}).put(u"ColumnWidth"sv, 1.0);
    UnitColumnWidth = asNumber(child(sheet, u"Columns"sv, {1}).get(u"Width"sv), u"Width"sv);
    child(sheet, u"Columns"sv, {1}).put(u"ColumnWidth"sv, 2.0);
    CharWidth =
        asNumber(child(sheet, u"Columns"sv, {1}).get(u"Width"sv), u"Width"sv) - UnitColumnWidth;
    ColumnMargin = UnitColumnWidth - CharWidth;
    child(sheet, u"Columns"sv, {1}).put(u"ColumnWidth"sv, saved);
}

bool TQorvExcel::FillSheet(const TBandList& cols, const TBandList& rows, LateBound& sheet) {
    if (PointsPerPixel == 0) {
        Calibrate(sheet);
    }
    // Columns of ColumnWidth 1 and more are ColumnMargin + x * CharWidth points wide; narrower
    // ones scale linearly.
    for (std::size_t i = 0; i < cols.size(); ++i) {
        const double w = cols[i];
        const double width = w > UnitColumnWidth / PointsPerPixel
                                 ? (w * PointsPerPixel - ColumnMargin) / CharWidth
                                 : w * PointsPerPixel / UnitColumnWidth;
        child(sheet, u"Columns"sv, {index(i)}).put(u"ColumnWidth"sv, width);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double h = rows[i] <= kMaxRowPixels ? rows[i] : kMaxRowPixels;
        child(sheet, u"Rows"sv, {index(i)}).put(u"RowHeight"sv, h * PointsPerPixel);
    }

    std::int32_t n = 0;
    bool cancelled = false;
    for (const auto& box : Boxes) {
        n = boxes::wrapAdd(n, 1);
        if (Progress(0, n)) {
            cancelled = true;
            break;
        }
        WriteCell(sheet, *box);
    }
    SplitTallRows(rows, sheet);
    if (!cancelled) {
        for (const auto& box : Layers) {
            n = boxes::wrapAdd(n, 1);
            if (Progress(0, n)) {
                cancelled = true;
                break;
            }
            WriteLayer(sheet, *box);
        }
    }
    return !cancelled;
}

void TQorvExcel::SplitTallRows(const TBandList& rows, LateBound& sheet) {
    // From the last band to the first, so that the rows still to visit keep their numbers. Each
    // inserted row comes above the tall one, the first (lowest) of them the tallest.
    for (std::size_t i = rows.size(); i-- > 0;) {
        std::int64_t rest = std::int64_t{rows[i]} - kMaxRowPixels;
        while (rest > 0) {
            child(sheet, u"Rows"sv, {index(i)}).call(u"Insert"sv);
            const double h = static_cast<double>(rest > kMaxRowPixels ? kMaxRowPixels : rest);
            child(sheet, u"Rows"sv, {index(i)}).put(u"RowHeight"sv, h * PointsPerPixel);
            rest -= kMaxRowPixels;
        }
    }
}

} // namespace qof::sheet
