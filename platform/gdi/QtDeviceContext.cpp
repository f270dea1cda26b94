#include "platform/gdi/QtDeviceContext.h"

#include "platform/gdi/HatchPainter.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

namespace qof::gdi {
namespace {

QColor toQColor(Colour c) {
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

QString toQString(std::u16string_view s) {
    return QString(reinterpret_cast<const QChar*>(s.data()), static_cast<qsizetype>(s.size()));
}

QPainter::CompositionMode compositionOf(MixMode mode) {
    using C = QPainter::CompositionMode;
    static constexpr std::array<C, 16> modes{
        C::RasterOp_ClearDestination,           // Black
        C::RasterOp_NotSourceAndNotDestination, // NotMergePen
        C::RasterOp_NotSourceAndDestination,    // MaskNotPen
        C::RasterOp_NotSource,                  // NotCopyPen
        C::RasterOp_SourceAndNotDestination,    // MaskPenNot
        C::RasterOp_NotDestination,             // Not
        C::RasterOp_SourceXorDestination,       // XorPen
        C::RasterOp_NotSourceOrNotDestination,  // NotMaskPen
        C::RasterOp_SourceAndDestination,       // MaskPen
        C::RasterOp_NotSourceXorDestination,    // NotXorPen
        C::CompositionMode_DestinationOver,     // Nop: never used, shapes are skipped
        C::RasterOp_NotSourceOrDestination,     // MergeNotPen
        C::CompositionMode_SourceOver,          // CopyPen
        C::RasterOp_SourceOrNotDestination,     // MergePenNot
        C::RasterOp_SourceOrDestination,        // MergePen
        C::RasterOp_SetDestination,             // White
    };
    return modes[static_cast<std::size_t>(mode) - 1];
}

QVector<qreal> dashesOf(PenStyle style) {
    switch (style) {
    case PenStyle::Dash:
        return {18, 6};
    case PenStyle::Dot:
        return {3, 3};
    case PenStyle::DashDot:
        return {9, 6, 3, 6};
    case PenStyle::DashDotDot:
        return {9, 3, 3, 3, 3, 3};
    default:
        return {};
    }
}

// `patternScale`: device pixels per screen pixel for dash lengths (1 on screen resolutions).
// `logicalWidth`: a one-pixel pen is one logical pixel wide, not one device pixel.
QPen toQPen(const PenSpec& desc, double patternScale, bool logicalWidth) {
    if (desc.style == PenStyle::Null) {
        return QPen(Qt::NoPen);
    }
    QPen pen(toQColor(desc.colour));
    if (desc.width > 1) {
        pen.setWidth(desc.width);
    } else {
        // Dash lengths are counted in pen widths: a cosmetic pen on a vector device has none.
        pen.setWidthF(patternScale > 1 || logicalWidth ? 1.0 : 0.0);
    }
    QVector<qreal> dashes = dashesOf(desc.style);
    if (!dashes.isEmpty()) {
        for (qreal& length : dashes) {
            length *= patternScale;
        }
        pen.setDashPattern(dashes);
    }
    if (desc.kind == PenKind::Geometric) {
        pen.setCapStyle(Qt::SquareCap);
        pen.setJoinStyle(Qt::BevelJoin);
    } else {
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
    }
    return pen;
}

QBrush toQBrush(const BrushSpec& desc) {
    switch (desc.kind) {
    case BrushKind::Hollow:
        return QBrush(Qt::NoBrush);
    case BrushKind::Solid:
        return QBrush(toQColor(desc.colour));
    case BrushKind::Hatched:
        break;
    }
    static constexpr std::array<Qt::BrushStyle, 6> patterns{
        Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
        Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern,
    };
    return QBrush(toQColor(desc.colour), patterns[static_cast<std::size_t>(desc.hatch)]);
}

// The rectangle a shape's outline runs along: right and bottom exclusive, shrunk by half the
// pen's width for an inside-frame pen.
QRect outlineBox(const Rect& box, const PenSpec& pen) {
    QRect r(box.left, box.top, box.width() - 1, box.height() - 1);
    if (pen.style == PenStyle::InsideFrame && pen.width > 1) {
        const int inset = pen.width / 2;
        r.adjust(inset, inset, -inset, -inset);
    }
    return r;
}

// Texts longer than this are shaped a block at a time: Qt keeps dozens of bytes per character of
// a string it shapes, so a line of millions of characters would cost gigabytes. A block never
// ends between a character and the surrogate or mark that belongs to it.
constexpr qsizetype kShapeBlock = 2048;

qsizetype blockEnd(const QString& text, qsizetype start) {
    qsizetype end = std::min(start + kShapeBlock, text.size());
    while (end < text.size() && (text[end].isLowSurrogate() || text[end].isMark())) {
        ++end;
    }
    return end;
}

int shapedAdvance(const QFontMetrics& metrics, const QString& text) {
    if (text.size() <= kShapeBlock) {
        return metrics.horizontalAdvance(text);
    }
    int width = 0;
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype end = blockEnd(text, start);
        width += metrics.horizontalAdvance(text.mid(start, end - start));
        start = end;
    }
    return width;
}

} // namespace

DeviceCapabilities QtDeviceContext::capabilitiesOf(QPainter& painter) {
    DeviceCapabilities caps;
    const QPaintDevice* device = painter.device();
    caps.pixelsPerInchX = device->logicalDpiX();
    caps.pixelsPerInchY = device->logicalDpiY();
    caps.widthPixels = device->width();
    caps.heightPixels = device->height();
    caps.rasterOperations = painter.paintEngine() != nullptr &&
                            painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
    return caps;
}

QtDeviceContext::QtDeviceContext(QPainter& painter)
    : QtDeviceContext(painter, capabilitiesOf(painter)) {}

QtDeviceContext::QtDeviceContext(QPainter& painter, DeviceCapabilities capabilities)
    : m_painter(painter), m_capabilities(capabilities), m_baseTransform(painter.transform()),
      m_patternScale(std::max(1.0, capabilities.pixelsPerInchX / 96.0)) {
    m_painter.setRenderHint(QPainter::Antialiasing, false);
}

void QtDeviceContext::mappingChanged() {
    if (mapMode() == MapMode::Anisotropic) {
        const Size w = windowExtent();
        const Size v = viewportExtent();
        const double sx = double(v.cx) / w.cx;
        const double sy = double(v.cy) / w.cy;
        m_painter.setTransform(QTransform::fromScale(sx, sy) * m_baseTransform);
        m_magnified = std::abs(sx) > 1 || std::abs(sy) > 1;
    } else {
        m_painter.setTransform(m_baseTransform);
        m_magnified = false;
    }
}

const QtDeviceContext::RealizedFont& QtDeviceContext::realize(GdiObject handle,
                                                              const FontSpec& desc) const {
    if (handle == m_lastHandle && m_lastFont != nullptr) {
        return *m_lastFont;
    }
    constexpr std::size_t kMostFonts = 256;
    FontKey key{desc.name,   fontPixelHeight(desc), desc.bold,
                desc.italic, desc.underline,        desc.strikeOut};
    auto it = m_fonts.find(key);
    if (it == m_fonts.end()) {
        if (m_fonts.size() >= kMostFonts) {
            m_fonts.clear();
            m_keptAdvanceUnits = 0;
        }
        QFont font(toQString(desc.name));
        font.setPixelSize(key.pixels);
        font.setBold(desc.bold);
        font.setItalic(desc.italic);
        font.setUnderline(desc.underline);
        font.setStrikeOut(desc.strikeOut);
        QFontMetrics metrics(font, m_painter.device());
        it = m_fonts.emplace(std::move(key), RealizedFont{font, metrics, {}}).first;
    }
    m_lastHandle = handle;
    m_lastFont = &it->second;
    return it->second;
}

int QtDeviceContext::advanceOf(const RealizedFont& font, std::u16string_view text) const {
    constexpr std::size_t kLongestKept = 256;        // UTF-16 units
    constexpr std::size_t kEntryUnits = 32;          // a node's own memory, in units
    constexpr std::size_t kMostKeptUnits = 1U << 20; // 2 to 3 MiB, all fonts together
    if (text.size() > kLongestKept) {
        return shapedAdvance(font.metrics, toQString(text));
    }
    const auto known = font.advances.find(text);
    if (known != font.advances.end()) {
        return known->second;
    }
    const std::size_t units = text.size() + kEntryUnits;
    if (m_keptAdvanceUnits + units > kMostKeptUnits) {
        for (auto& [key, realized] : m_fonts) {
            realized.advances.clear();
        }
        m_keptAdvanceUnits = 0;
    }
    const int advance = shapedAdvance(font.metrics, toQString(text));
    font.advances.emplace(text, advance);
    m_keptAdvanceUnits += units;
    return advance;
}

Size QtDeviceContext::measureText(GdiObject font, const FontSpec& desc,
                                  std::u16string_view text) const {
    const RealizedFont& realized = realize(font, desc);
    return {advanceOf(realized, text), realized.metrics.height()};
}

int QtDeviceContext::averageCharWidth(GdiObject font, const FontSpec& desc) const {
    return realize(font, desc).metrics.averageCharWidth();
}

void QtDeviceContext::resetComposition() {
    if (m_painter.compositionMode() != QPainter::CompositionMode_SourceOver) {
        m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
}

bool QtDeviceContext::prepareShape(bool withBrush) {
    const MixMode mix = m_capabilities.rasterOperations ? mixMode() : MixMode::CopyPen;
    if (mix == MixMode::Nop) {
        return false;
    }
    m_painter.setCompositionMode(compositionOf(mix));
    const PenSpec pen = selectedPen();
    m_painter.setPen(toQPen(pen, m_patternScale, widensWithMapping(pen)));
    m_painter.setBrush(withBrush ? toQBrush(selectedBrush()) : QBrush(Qt::NoBrush));
    m_painter.setBackgroundMode(backgroundMode() == BackgroundMode::Opaque ? Qt::OpaqueMode
                                                                           : Qt::TransparentMode);
    m_painter.setBackground(toQColor(backgroundColour()));
    return true;
}

bool QtDeviceContext::widensWithMapping(const PenSpec& pen) const {
    return pen.kind == PenKind::Geometric && m_magnified;
}

void QtDeviceContext::paintLine(Point from, Point to) {
    if (!prepareShape(false)) {
        return;
    }
    if (widensWithMapping(selectedPen())) {
        // Through the middle of the logical pixels, so that the line covers the same device
        // pixels as a fill of those logical pixels.
        const QPointF middle(0.5, 0.5);
        m_painter.drawLine(QPointF(from.x, from.y) + middle, QPointF(to.x, to.y) + middle);
    } else {
        m_painter.drawLine(from.x, from.y, to.x, to.y);
    }
}

bool QtDeviceContext::hatchesAsLines(const BrushSpec& brush) const {
    return brush.kind == BrushKind::Hatched && m_patternScale > 1;
}

void QtDeviceContext::fillWithHatch(const QPainterPath& area, const BrushSpec& brush) {
    std::optional<QColor> gaps;
    if (backgroundMode() == BackgroundMode::Opaque) {
        gaps = toQColor(backgroundColour());
    }
    paintHatch(m_painter, area, brush.hatch, toQColor(brush.colour), 8 * m_patternScale, gaps);
}

void QtDeviceContext::paintFill(const Rect& box, const BrushSpec& brush) {
    resetComposition();
    const QRect area(box.left, box.top, box.width(), box.height());
    if (hatchesAsLines(brush)) {
        QPainterPath path;
        path.addRect(area);
        fillWithHatch(path, brush);
        return;
    }
    m_painter.setBackgroundMode(backgroundMode() == BackgroundMode::Opaque ? Qt::OpaqueMode
                                                                           : Qt::TransparentMode);
    m_painter.setBackground(toQColor(backgroundColour()));
    m_painter.fillRect(area, toQBrush(brush));
}

void QtDeviceContext::paintShape(const Rect& box, bool ellipse) {
    if (box.width() <= 0 || box.height() <= 0 || !prepareShape(true)) {
        return;
    }
    const PenSpec pen = selectedPen();
    const BrushSpec brush = selectedBrush();
    const QRect outline = outlineBox(box, pen);
    if (hatchesAsLines(brush)) {
        QPainterPath path;
        if (ellipse) {
            path.addEllipse(outline);
        } else {
            path.addRect(outline);
        }
        fillWithHatch(path, brush);
        m_painter.setBrush(Qt::NoBrush);
    }
    if (ellipse) {
        m_painter.drawEllipse(outline);
    } else if (pen.style == PenStyle::Null) {
        m_painter.fillRect(QRect(box.left, box.top, box.width() - 1, box.height() - 1),
                           m_painter.brush());
    } else {
        m_painter.drawRect(outline);
    }
}

void QtDeviceContext::paintRectangle(const Rect& box) {
    paintShape(box, false);
}

void QtDeviceContext::paintEllipse(const Rect& box) {
    paintShape(box, true);
}

void QtDeviceContext::paintPicture(const Rect& box, const QImage& image) {
    resetComposition();
    const QRect target = QRect(box.left, box.top, box.width(), box.height()).normalized();
    m_painter.drawImage(target, image.mirrored(box.width() < 0, box.height() < 0));
}

void QtDeviceContext::paintText(Point at, std::span<const TextRun> runs,
                                const std::optional<Rect>& clip) {
    const FontSpec desc = selectedFont();
    const RealizedFont& realized = realize(selectedFontHandle(), desc);
    resetComposition();
    m_painter.save();
    if (clip) {
        m_painter.setClipRect(QRect(clip->left, clip->top, clip->width(), clip->height()),
                              Qt::IntersectClip);
    }
    m_painter.translate(at.x, at.y);
    if (desc.escapement != 0) {
        m_painter.rotate(-desc.escapement / 10.0);
    }
    m_painter.setFont(realized.font);
    m_painter.setPen(toQColor(textColour()));
    m_painter.setBackgroundMode(Qt::TransparentMode); // an opaque cell is filled below
    const bool opaque = backgroundMode() == BackgroundMode::Opaque;
    const QFontMetrics& metrics = realized.metrics;
    const int ascent = metrics.ascent();
    // What can show, in the run's own coordinates: a long run is drawn only where it meets it.
    // As for hatches, the area reaches one device size beyond each edge (unprintable margins).
    const double w = m_painter.device()->width();
    const double h = m_painter.device()->height();
    QRectF visible = m_painter.transform().inverted().mapRect(QRectF(-w, -h, 3 * w, 3 * h));
    if (m_painter.hasClipping()) {
        visible &= m_painter.clipBoundingRect();
    }
    for (const TextRun& run : runs) {
        const QString text = toQString(run.text);
        if (opaque) {
            m_painter.fillRect(
                QRect(run.advance, 0, advanceOf(realized, run.text), metrics.height()),
                toQColor(backgroundColour()));
        }
        if (text.size() <= kShapeBlock) {
            m_painter.drawText(QPoint(run.advance, ascent), text);
            continue;
        }
        // A block's glyphs reach at most a line height beyond its advance on either side.
        const double margin = metrics.height();
        qint64 x = run.advance;
        for (qsizetype start = 0; start < text.size() && x <= visible.right() + margin;) {
            const qsizetype end = blockEnd(text, start);
            const QString block = text.mid(start, end - start);
            const int width = metrics.horizontalAdvance(block);
            if (x + width >= visible.left() - margin) {
                m_painter.drawText(QPointF(static_cast<double>(x), ascent), block);
            }
            x += width;
            start = end;
        }
    }
    m_painter.restore();
}

} // namespace qof::gdi
