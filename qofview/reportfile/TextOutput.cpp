#include "qofview/reportfile/TextOutput.h"

#include "qofview/reportfile/TextBox.h"
#include "qofview/reportfile/TextLines.h"

#include <algorithm>

namespace qof::reportfile {

using gdi::HorizontalAlignment;

void AjustarCaixaAoTexto(gdi::DeviceContext& dc, gdi::Rect& box, std::u16string_view text,
                         int alignment, int wrap) {
    gdi::Rect scratch = box;
    gdi::TextFormat format;
    format.wordBreak = wrap != 0;
    format.calculateOnly = true;
    dc.drawText(text, scratch, format);
    if (wrap != 0) {
        box.bottom = scratch.bottom;
        return;
    }
    switch (alignment) {
    case 0:
    case 3:
        box = scratch;
        break;
    case 1:
        box.left += box.right - scratch.right;
        break;
    case 2: {
        const int c = ArredondarAcima((scratch.right - box.right) / 2.0);
        box.left -= c;
        box.right += c;
        break;
    }
    default:
        break;
    }
}

int EscreverTexto(gdi::DeviceContext& dc, const gdi::Rect& box, std::u16string_view text,
                  int alignment, int wrap, bool measureOnly) {
    gdi::TextFormat format;
    format.alignment = alignment == 1   ? HorizontalAlignment::Right
                       : alignment == 2 ? HorizontalAlignment::Centre
                                        : HorizontalAlignment::Left;
    format.wordBreak = wrap != 0;
    format.expandTabs = true;
    format.calculateOnly = measureOnly;
    gdi::Rect target = box;
    return dc.drawText(text, target, format);
}

gdi::GdiObject CriarFonteGirada(gdi::DeviceContext& dc, int angle) {
    gdi::FontSpec font = dc.selectedFont();
    font.escapement = angle * 10;
    font.orientation = angle * 10;
    return dc.createFont(font);
}

namespace {

// The reference point of turned text: its top-left corner before turning.
gdi::Point turnedOrigin(const gdi::Rect& box, gdi::Size extent, int angle, int alignment,
                        int verticalAlignment) {
    const int cx = extent.cx;
    const int cy = extent.cy;
    const int w = box.width();
    const int h = box.height();
    gdi::Point at{box.left, box.top};
    switch (angle) {
    case 90:
        at.x = alignment == 1 ? box.right - cy : alignment == 2 ? at.x + (w - cy) / 2 : box.left;
        if (verticalAlignment == 0) {
            at.y = at.y + cx;
        } else if (verticalAlignment == 1) {
            at.y = box.bottom - (h - cx) / 2;
        } else if (verticalAlignment == 2) {
            at.y = box.bottom;
        }
        break;
    case 180:
        at.x = alignment == 0   ? box.left + cx
               : alignment == 1 ? box.right
               : alignment == 2 ? box.right - (w - cx) / 2
                                : box.left;
        if (verticalAlignment == 0) {
            at.y = at.y + cy;
        } else if (verticalAlignment == 1) {
            at.y = box.bottom - (h - cy) / 2;
        } else if (verticalAlignment == 2) {
            at.y = box.bottom;
        }
        break;
    case 270:
        at.x = alignment == 0   ? at.x + cy
               : alignment == 1 ? box.right
               : alignment == 2 ? box.right - (w - cy) / 2
                                : box.left;
        at.y = verticalAlignment == 1   ? at.y + (h - cx) / 2
               : verticalAlignment == 2 ? box.bottom - cx
                                        : box.top;
        break;
    default:
        break;
    }
    return at;
}

} // namespace

void EscreverTextoGirado(gdi::DeviceContext& dc, const gdi::Rect& box, std::u16string_view text,
                         int angle, int alignment, int verticalAlignment) {
    const gdi::GraphicsMode oldMode = dc.graphicsMode();
    const bool switched = oldMode != gdi::GraphicsMode::Compatible;
    if (switched) {
        dc.setGraphicsMode(gdi::GraphicsMode::Compatible);
    }
    const gdi::GdiObject turned = CriarFonteGirada(dc, angle);
    const gdi::GdiObject previous = dc.selectObject(turned);
    const gdi::Size extent = dc.textExtent(text);
    dc.textOut(turnedOrigin(box, extent, angle, alignment, verticalAlignment), text, box);
    dc.selectObject(previous);
    dc.deleteObject(turned);
    if (switched) {
        dc.setGraphicsMode(oldMode);
    }
}

void EscreverLinhas(gdi::DeviceContext& dc, gdi::Rect& box, std::u16string_view text, int alignment,
                    int wrap, bool fit, int verticalAlignment) {
    if (fit) {
        AjustarCaixaAoTexto(dc, box, text, alignment, wrap);
    }
    const int lh = dc.textExtent(u" ").cy;
    int top = 0, left = 0, h = 0, w = 0;
    MedidasRetangulo(box, top, left, h, w);
    TextLayout layout;
    if (alignment == 3) {
        QuebrarLinhasHifen(dc, w, h, text, layout, wrap, u" ");
    } else {
        QuebrarLinhas(dc, w, h, text, layout, wrap, u" ");
    }
    const int total = lh * static_cast<int>(layout.size());
    int y = top;
    if (verticalAlignment == 1) {
        y = top + (h - total) / 2;
    } else if (verticalAlignment == 2) {
        y = box.bottom - total;
    }
    for (const TextLine& line : layout) {
        const std::u16string_view shown = std::u16string_view(line.Text).substr(
            0, static_cast<std::size_t>(std::max(line.Length, 0)));
        switch (alignment) {
        case 0:
            dc.textOut({left, y}, shown, box);
            break;
        case 2:
            dc.textOut({left + line.Extra / 2, y}, shown, box);
            break;
        case 1:
            dc.textOut({left + line.Extra, y}, shown, box);
            break;
        case 3:
            if (line.Last != -1) {
                dc.setTextJustification(line.Extra, line.Breaks);
            }
            dc.textOut({left, y}, shown, box);
            dc.setTextJustification(0, 0);
            break;
        default:
            break;
        }
        y += lh;
    }
}

} // namespace qof::reportfile
