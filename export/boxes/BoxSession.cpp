#include "export/boxes/BoxSession.h"

namespace qof::boxes {

BoxNotFound::BoxNotFound(std::int32_t index)
    : std::runtime_error("Box " + std::to_string(index) + " not found") {}

TShp& findBox(TQorvObject& writer, TShp* current, std::int32_t index) {
    TShp* box = current != nullptr && current->Id == index ? current : writer.FindBox(index);
    if (box == nullptr) {
        throw BoxNotFound(index);
    }
    return *box;
}

} // namespace qof::boxes
