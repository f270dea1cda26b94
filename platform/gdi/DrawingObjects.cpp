#include "platform/gdi/DrawingObjects.h"

#include <array>

namespace qof::gdi {
namespace {

const std::array<DrawingObjects::Description, 7>& stockDescriptions() {
    static const std::array<DrawingObjects::Description, 7> stock{
        BrushSpec{BrushKind::Solid, 0xFFFFFF, HatchStyle::Horizontal},
        BrushSpec{BrushKind::Solid, 0x000000, HatchStyle::Horizontal},
        BrushSpec{BrushKind::Hollow, 0, HatchStyle::Horizontal},
        PenSpec{PenStyle::Solid, 1, 0x000000, PenKind::Cosmetic},
        PenSpec{PenStyle::Solid, 1, 0xFFFFFF, PenKind::Cosmetic},
        PenSpec{PenStyle::Null, 1, 0, PenKind::Cosmetic},
        FontSpec{u"Arial", 10, false, false, false, false, 0, 0},
    };
    return stock;
}

} // namespace

bool DrawingObjects::isStock(GdiObject handle) {
    return handle >= static_cast<GdiObject>(StockObject::WhiteBrush) &&
           handle <= static_cast<GdiObject>(StockObject::SystemFont);
}

GdiObject DrawingObjects::create(Description description) {
    const GdiObject handle = m_next++;
    m_objects.emplace(handle, std::move(description));
    return handle;
}

bool DrawingObjects::remove(GdiObject handle) {
    return m_objects.erase(handle) == 1;
}

const DrawingObjects::Description* DrawingObjects::find(GdiObject handle) const {
    if (isStock(handle)) {
        return &stockDescriptions()[handle - 1];
    }
    const auto it = m_objects.find(handle);
    return it == m_objects.end() ? nullptr : &it->second;
}

ObjectKind DrawingObjects::kindOf(GdiObject handle) const {
    const Description* d = find(handle);
    if (d == nullptr) {
        return ObjectKind::None;
    }
    switch (d->index()) {
    case 0:
        return ObjectKind::Pen;
    case 1:
        return ObjectKind::Brush;
    default:
        return ObjectKind::Font;
    }
}

} // namespace qof::gdi
