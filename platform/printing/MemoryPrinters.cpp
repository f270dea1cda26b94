#include "platform/printing/MemoryPrinters.h"

namespace qof::printing {

MemoryPrinter& MemoryPrinters::add(const std::string& name, const std::string& port) {
    m_printers.push_back(std::make_unique<MemoryPrinter>(name, port));
    if (m_current < 0) {
        m_current = 0;
    }
    return *m_printers.back();
}

int MemoryPrinters::count() const {
    return static_cast<int>(m_printers.size());
}

void MemoryPrinters::checkIndex(int index) const {
    if (index < 0 || index >= count()) {
        throw PrinterError("no printer " + std::to_string(index));
    }
}

PrinterEntry MemoryPrinters::entry(int index) const {
    checkIndex(index);
    const auto& printer = *m_printers[static_cast<std::size_t>(index)];
    return {printer.deviceName(), printer.port()};
}

void MemoryPrinters::select(int index) {
    checkIndex(index);
    m_current = index;
    ++m_selections;
}

PrinterDevice& MemoryPrinters::current() {
    if (m_current < 0) {
        throw PrinterError("no printer installed");
    }
    return *m_printers[static_cast<std::size_t>(m_current)];
}

} // namespace qof::printing
