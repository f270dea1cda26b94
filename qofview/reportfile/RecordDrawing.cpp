#include "qofview/reportfile/RecordDrawing.h"

#include "platform/text/NumberText.h"
#include "qofview/reportfile/DeviceDrawing.h"
#include "qofview/reportfile/TextBox.h"
#include "qofview/reportfile/TextOutput.h"

#include <algorithm>
#include <exception>

namespace qof::reportfile {
namespace {

// Pixel coordinates of text boxes are kept well inside the 32-bit range, so that edges, borders
// and line positions computed from them cannot overflow; nothing that far out is visible.
constexpr std::int32_t kPixelLimit = 1 << 28;

int boundedPixels(std::int32_t pixels) {
    return std::clamp(pixels, -kPixelLimit, kPixelLimit);
}

// A length converted to whole twips (nearest, halves to even), then halved, remainder dropped.
double half(double twips) {
    return static_cast<double>(text::toInt32HalfEven(twips) / 2);
}

// Runs one font property setting; a value the surface refuses (an empty name, a size of 0)
// keeps the previous one.
template <typename Set> void tryToSet(Set&& set) {
    try {
        set();
    } catch (const gdi::SurfaceError&) {
    }
}

} // namespace

gdi::Colour paintedColour(std::int32_t value) {
    return static_cast<gdi::Colour>(value) & 0xFFFFFF;
}

RecordDrawing::RecordDrawing(gdi::DrawingSurface& surface, PageMeasures measures,
                             const std::vector<std::u16string>& names, PictureReader readPicture)
    : m_surface(surface), m_measures(measures), m_names(names), m_pictures(std::move(readPicture)) {
}

void RecordDrawing::DrawLineRecord(const LineRecord& record) {
    if (!record.Visible) {
        return;
    }
    FundoTransparente(m_surface.hdc(), false);
    m_surface.setCurrentX(record.X1 + m_measures.OffsetX);
    m_surface.setCurrentY(record.Y1 + m_measures.OffsetY);
    m_surface.setDrawStyle(record.DrawStyle);
    m_surface.setDrawWidth(record.DrawWidth);
    m_surface.setDrawMode(record.DrawMode);
    m_surface.setForeColor(paintedColour(record.ForeColor));
    m_surface.LineTo(record.X2 + m_measures.OffsetX, record.Y2 + m_measures.OffsetY,
                     m_surface.ForeColor());
}

void RecordDrawing::DrawShapeRecord(const ShapeRecord& record) {
    if (!record.Visible) {
        return;
    }
    const double W = record.Width;
    const double H = record.Height;
    const double px = m_measures.PixelWidth;
    const double py = m_measures.PixelHeight;
    gdi::DrawingSurface& s = m_surface;
    s.setCurrentX(record.Left + m_measures.OffsetX);
    s.setCurrentY(record.Top + m_measures.OffsetY);
    s.setDrawStyle(record.DrawStyle);
    s.setDrawWidth(record.DrawWidth);
    s.setDrawMode(record.DrawMode);
    s.setForeColor(paintedColour(record.ForeColor));
    s.setFillColor(paintedColour(record.FillColor));
    s.setFillStyle(record.FillStyle);
    const bool hollow = s.FillStyle() == 1;
    FundoTransparente(s.hdc(), hollow);

    const bool wide = H < W;
    const double side = wide ? H - py : W - px;
    const double dx = wide ? (W - H) / 2 : 0;
    const double dy = wide ? 0 : (H - W) / 2;
    const gdi::Colour fore = s.ForeColor();
    const auto outline = [&](double width, double height) {
        s.LineStep(width, 0, fore);
        s.LineStep(0, height, fore);
        s.LineStep(-width, 0, fore);
        s.LineStep(0, -height, fore);
    };
    switch (record.Shape) {
    case 1:
    case 5:
        s.setCurrentX(s.CurrentX() + dx);
        s.setCurrentY(s.CurrentY() + dy);
        if (hollow) {
            outline(side, side);
        } else {
            s.BoxStep(side, side, fore);
        }
        break;
    case 3: {
        const double r = half(side);
        s.CircleStep(dx + r, dy + r, r, fore);
        break;
    }
    case 2: {
        if (W == 0) {
            break; // no aspect ratio: nothing to draw
        }
        const double a = half(W - px);
        const double b = half(H - py);
        s.CircleStep(a, b, wide ? a : b, fore, H / W);
        break;
    }
    case 0:
    case 4:
        if (hollow) {
            outline(W - px, H - py);
        } else {
            s.BoxStep(W - px, H - py, fore);
        }
        break;
    default:
        break;
    }
}

void RecordDrawing::DrawImageRecord(const ImageRecord& record) {
    if (!record.Visible) {
        return;
    }
    FundoTransparente(m_surface.hdc(), true);
    try {
        const std::optional<QImage> picture = m_pictures.picture(record);
        if (picture) {
            m_surface.PaintPicture(*picture, record.Left + m_measures.OffsetX,
                                   record.Top + m_measures.OffsetY, record.Width, record.Height);
        }
    } catch (const std::exception&) {
        // An unreadable or unpaintable picture stays undrawn; the page goes on.
    }
}

void RecordDrawing::setFont(const TextRecord& record) {
    gdi::SurfaceFont& font = m_surface.Font();
    if (record.FontIndex >= 0 && static_cast<std::size_t>(record.FontIndex) < m_names.size()) {
        tryToSet([&] { font.setName(m_names[record.FontIndex]); });
    }
    tryToSet([&] { font.setSize(record.FontSize); });
    font.setBold(record.Bold);
    font.setItalic(record.Italic);
    font.setStrikethrough(record.Strikethrough);
    font.setUnderline(record.Underline);
}

void RecordDrawing::DrawTextRecord(const TextRecord& record) {
    if (!record.Visible) {
        return;
    }
    m_surface.setCurrentX(record.Left + m_measures.OffsetX);
    m_surface.setCurrentY(record.Top + m_measures.OffsetY);
    setFont(record);

    gdi::Rect box;
    DefinirRetangulo(
        box, boundedPixels(text::toInt32HalfEven(m_surface.CurrentY() / m_measures.PixelHeight)),
        boundedPixels(text::toInt32HalfEven(m_surface.CurrentX() / m_measures.PixelWidth)),
        boundedPixels(ArredondarAcima(record.Height / m_measures.PixelHeight)),
        boundedPixels(ArredondarAcima(record.Width / m_measures.PixelWidth)));
    gdi::DeviceContext& dc = m_surface.hdc();
    const std::u16string& text = record.Text;

    if (record.AutoSize) {
        AjustarCaixaAoTexto(dc, box, text, record.Alignment, record.WordWrap);
        if ((record.BorderSides & 8) != 0) {
            box.bottom += record.BorderWidth;
        }
        if ((record.BorderSides & 1) != 0) {
            box.bottom += record.BorderWidth;
        }
    }
    if (record.BackColor != 0xFFFFFF) {
        PreencherRetangulo(dc, box, paintedColour(record.BackColor));
    }
    if (record.BorderWidth > 0 && record.BorderSides != 0) {
        DesenharBorda(dc, box, record.BorderSides, record.BorderWidth,
                      paintedColour(record.BorderColor), EstiloCaneta(record.BorderStyle));
    }
    FundoTransparente(dc, true);
    m_surface.setForeColor(paintedColour(record.ForeColor));

    if (record.Angle != 0) {
        EscreverTextoGirado(dc, box, text, record.Angle, record.Alignment, record.VAlign);
    } else if (record.VAlign != 0 || record.Alignment == 3) {
        EscreverLinhas(dc, box, text, record.Alignment, record.WordWrap, false, record.VAlign);
    } else {
        EscreverTexto(dc, box, text, record.Alignment, record.WordWrap, false);
    }
}

} // namespace qof::reportfile
