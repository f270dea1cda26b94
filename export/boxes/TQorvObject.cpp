#include "export/boxes/TQorvObject.h"

#include "export/boxes/AnsiText.h"
#include "export/boxes/Int32Wrap.h"
#include "export/boxes/OverlapPass.h"

#include <algorithm>
#include <type_traits>

namespace qof::boxes {

TShp& TQorvObject::AddBox(std::int32_t Left, std::int32_t Top, std::int32_t Width,
                          std::int32_t Height) {
    RecordPtr<TShp> box = m_store.make<TShp>(&m_textStore);
    box->Left = Left;
    box->Top = Top;
    box->Width = Width;
    box->Height = Height;
    box->Right = wrapAdd(Left, Width);
    box->Bottom = wrapAdd(Top, Height);
    box->Id = NextId;
    if (m_indexed && NextId >= 0 && static_cast<std::size_t>(NextId) == m_boxById.size()) {
        m_boxById.push_back(box.get());
    }
    NextId = wrapAdd(NextId, 1);
    Boxes.push_back(std::move(box));
    return *Boxes.back();
}

void TQorvObject::Clear() {
    Boxes.clear();
    Layers.clear();
    m_store.rewind();
    m_textStore.rewind();
    m_boxById.clear();
    m_indexed = false;
    NextId = 0;
}

TShp* TQorvObject::FindBox(std::int32_t id) const {
    const auto index = static_cast<std::size_t>(id);
    if (NextId >= 0 && (id < 0 || id >= NextId)) {
        return nullptr; // the ids given since Clear are 0 to NextId - 1
    }
    if (!m_indexed) {
        if (id >= 0 && index < Boxes.size() && Boxes[index] && Boxes[index]->Id == id) {
            return Boxes[index].get(); // the list as AddBox made it: box n has id n
        }
        indexBoxes();
    }
    if (id >= 0 && index < m_boxById.size()) {
        return m_boxById[index];
    }
    if (m_indexed && NextId >= 0 && static_cast<std::size_t>(NextId) == m_boxById.size()) {
        return nullptr; // every id given since Clear is in the index
    }
    // Ids past 2^31 boxes wrapped round to negative ones.
    for (const BoxList* list : {&Boxes, &Layers}) {
        for (const auto& box : *list) {
            if (box->Id == id) {
                return box.get();
            }
        }
    }
    return nullptr;
}

void TQorvObject::indexBoxes() const {
    const std::size_t count = Boxes.size() + Layers.size();
    // Ids run from 0 to NextId - 1 unless they wrapped round past 2^31 boxes.
    if (NextId < 0 || static_cast<std::size_t>(NextId) > 2 * count + 16) {
        return;
    }
    m_boxById.assign(static_cast<std::size_t>(NextId), nullptr);
    for (const BoxList* list : {&Layers, &Boxes}) {
        for (const auto& box : *list) {
            if (box && box->Id >= 0 && box->Id < NextId) {
                m_boxById[static_cast<std::size_t>(box->Id)] = box.get();
            }
        }
    }
    m_indexed = true;
}

void TQorvObject::SetFont(TShp& box, const std::string& FontName, std::int32_t FontSize,
                          const std::string& FontStyle, std::int32_t Color, std::int32_t Alignment,
                          bool WordWrap, std::int32_t Angle) {
    TShpText& t = box.textRecord();
    // Letter by letter: "BOLD" is bold only, "UNDERLINE" is underline and italic.
    const std::string style = upperAscii(FontStyle);
    t.FontStyleSet = 0;
    const std::pair<char, std::uint8_t> letters[] = {
        {'B', FontBold}, {'I', FontItalic}, {'U', FontUnderline}, {'S', FontStrikeout}};
    for (const auto& [letter, bit] : letters) {
        if (style.find(letter) != std::string::npos) {
            t.FontStyleSet |= bit;
        }
    }
    t.Color = Color;
    t.FontName = m_fontNames.share(FontName);
    t.FontSize = FontSize;
    t.WordWrap = WordWrap;
    const auto bits = static_cast<std::uint32_t>(Alignment);
    t.HAlign = static_cast<std::uint8_t>(bits & 3);
    t.VAlign = static_cast<std::uint8_t>((bits >> 2) & 3);
    t.Angle = Angle;
    t.FontNo = GetFontNo(box);
}

void TQorvObject::SetBox(TShp& box, std::int32_t BorderType, std::int32_t BorderColor,
                         std::int32_t BorderStyle, std::int32_t BorderWidth,
                         std::int32_t BackColor) {
    box.BorderSides = static_cast<std::uint8_t>(BorderType & 0x0F);
    switch (BorderStyle) {
    case 1:
        box.BorderStyle = BorderDash;
        break;
    case 2:
        box.BorderStyle = BorderDot;
        break;
    case 4:
        box.BorderStyle = BorderDashDotDot;
        break;
    default:
        box.BorderStyle = BorderSolid;
        break;
    }
    box.BorderColor = BorderColor;
    box.BackColor = BackColor;
    box.BorderWidth = static_cast<std::int16_t>(static_cast<std::uint16_t>(BorderWidth));
}

FontKey TQorvObject::fontKeyOf(const TShpText& t) {
    return {t.FontName.folded(), t.FontSize, t.Color, t.FontStyleSet, t.HAlign, t.VAlign};
}

std::int32_t TQorvObject::GetFontNo(const TShp& box) {
    static const TShpText noText;
    const TShpText& t = box.TextInfo ? *box.TextInfo : noText;
    const FontKey key = fontKeyOf(t);
    if (const std::size_t found = m_fontByKey.find(key); found != FontIndex::kNone) {
        THTMFont& f = Fonts[found];
        ++f.UseCount;
        return f.FontNo;
    }
    THTMFont f;
    f.FontNo = static_cast<std::int32_t>(Fonts.size());
    f.FontName = t.FontName;
    f.Color = t.Color;
    f.FontSize = t.FontSize;
    f.FontStyleSet = t.FontStyleSet;
    f.HAlign = t.HAlign;
    f.VAlign = t.VAlign;
    m_fontByKey.add(key, Fonts.size());
    Fonts.push_back(std::move(f));
    return Fonts.back().FontNo;
}

const THTMFont* TQorvObject::MostUsedFont() const {
    const THTMFont* best = nullptr;
    for (const THTMFont& f : Fonts) {
        if (!best || f.UseCount > best->UseCount) {
            best = &f;
        }
    }
    return best;
}

bool TQorvObject::MoveOverlapsToLayers() {
    bool readingOrder = false;
    const std::vector<std::size_t> moves = overlapPassMoves(Boxes, &readingOrder);
    moveToLayers(moves, nullptr);
    return readingOrder;
}

void TQorvObject::moveToLayers(const std::vector<std::size_t>& moves, BoxGeometry* geometry) {
    if (moves.empty()) {
        return;
    }
    for (std::size_t i : moves) {
        Layers.push_back(std::move(Boxes[i]));
    }
    if (geometry != nullptr) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < Boxes.size(); ++i) {
            if (Boxes[i]) {
                geometry->rects[kept] = geometry->rects[i];
                geometry->rowCovers[kept] = geometry->rowCovers[i];
                geometry->colCovers[kept] = geometry->colCovers[i];
                ++kept;
            }
        }
        geometry->rects.resize(kept);
        geometry->rowCovers.resize(kept);
        geometry->colCovers.resize(kept);
    }
    std::erase_if(Boxes, [](const RecordPtr<TShp>& box) { return !box; });
}

void TQorvObject::SortBoxes() {
    BoxGeometry geometry = readGeometry(Boxes);
    sortBoxes(geometry);
}

// The order is found on the copied rectangles, so that a large page is not read box by box in
// the comparisons.
void TQorvObject::sortBoxes(BoxGeometry& geometry) {
    const std::vector<BoxRect>& rects = geometry.rects;
    const auto before = [](const BoxRect& a, const BoxRect& b) {
        return a.Top != b.Top ? a.Top < b.Top : a.Left < b.Left;
    };
    // Report pages usually arrive in reading order already.
    if (std::is_sorted(rects.begin(), rects.end(), before)) {
        return;
    }
    std::vector<std::size_t> order(rects.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(), [&rects, &before](std::size_t a, std::size_t b) {
        return before(rects[a], rects[b]);
    });
    const auto permute = [&order](auto& list) {
        std::remove_reference_t<decltype(list)> sorted;
        sorted.reserve(list.size());
        for (std::size_t i : order) {
            sorted.push_back(std::move(list[i]));
        }
        list = std::move(sorted);
    };
    permute(Boxes);
    permute(geometry.rects);
    permute(geometry.rowCovers);
    permute(geometry.colCovers);
}

BoxGeometry TQorvObject::arrangeForTable() {
    BoxGeometry geometry = readGeometry(Boxes);
    bool readingOrder = false;
    moveToLayers(overlapPassMoves(geometry.rects, &readingOrder), &geometry);
    if (!readingOrder) {
        sortBoxes(geometry);
    }
    return geometry;
}

void TQorvObject::BuildGrid(TBandList& rows, TBandList& cols) {
    qof::boxes::BuildGrid(Boxes, rows, cols);
}

std::string TQorvObject::TableInfo(const std::string& /*Options*/) {
    SortBoxes();
    TBandList rows;
    TBandList cols;
    BuildGrid(rows, cols);
    const auto bandLine = [](const char* name, const TBandList& bands) {
        std::string line = name;
        for (std::int32_t size : bands) {
            line += ' ' + std::to_string(size);
        }
        return line + "\r\n";
    };
    std::string info =
        "table: " + std::to_string(rows.size()) + ' ' + std::to_string(cols.size()) + ' ' +
        std::to_string(SumBands(cols, 0, static_cast<std::int32_t>(cols.size()) - 1)) + "\r\n";
    info += bandLine("cols:", cols);
    info += bandLine("rows:", rows);
    info += "boxes: " + std::to_string(Boxes.size()) + "\r\n";
    std::int32_t n = 0;
    for (const auto& b : Boxes) {
        info += "box " + std::to_string(++n) + ':';
        for (std::int32_t v : {b->Row, b->Col, b->RowSpan, b->ColSpan, b->Width, b->Height}) {
            info += ' ' + std::to_string(v);
        }
        info += "\r\n";
    }
    return info;
}

bool TQorvObject::Progress(std::int32_t Count, std::int32_t Value) {
    bool cancel = false;
    if (OnProgress) {
        OnProgress(*this, Count, Value, cancel);
    }
    return cancel;
}

} // namespace qof::boxes
