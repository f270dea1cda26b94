// The pens, brushes and fonts of one device context, addressed by handle. Stock objects exist
// from the start, are never counted and cannot be deleted; every created object stays alive
// until it is deleted, so liveCount() shows objects that a caller forgot to release.
#pragma once

#include "platform/gdi/GdiTypes.h"

#include <cstdint>
#include <unordered_map>
#include <variant>

namespace qof::gdi {

using GdiObject = std::uint32_t; // 0: no object

enum class StockObject : GdiObject {
    WhiteBrush = 1,
    BlackBrush,
    NullBrush,
    BlackPen,
    WhitePen,
    NullPen,
    SystemFont
};

enum class ObjectKind { None, Pen, Brush, Font };

class DrawingObjects {
public:
    using Description = std::variant<PenSpec, BrushSpec, FontSpec>;

    GdiObject create(Description description);
    // False for stock objects and unknown handles.
    bool remove(GdiObject handle);

    ObjectKind kindOf(GdiObject handle) const;
    // The description of a live or stock object; nullptr for an unknown handle.
    const Description* find(GdiObject handle) const;
    int liveCount() const { return static_cast<int>(m_objects.size()); }

    static bool isStock(GdiObject handle);

private:
    std::unordered_map<GdiObject, Description> m_objects;
    GdiObject m_next = 100; // handles are never reused
};

} // namespace qof::gdi
