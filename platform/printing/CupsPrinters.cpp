#include "platform/printing/CupsPrinters.h"

namespace qof::printing {

CupsPrinters::CupsPrinters() {
    refresh();
    m_lastDefault = CupsDestination::defaultName();
    if (!m_printer.bind(m_lastDefault) && !m_entries.empty()) {
        m_printer.bind(m_entries.front().deviceName);
    }
}

void CupsPrinters::refresh() {
    m_entries = CupsDestination::entries();
}

PrinterEntry CupsPrinters::entry(int index) const {
    if (index < 0 || index >= count()) {
        throw PrinterError("no printer " + std::to_string(index));
    }
    return m_entries[static_cast<std::size_t>(index)];
}

void CupsPrinters::select(int index) {
    if (!m_printer.bind(entry(index).deviceName)) {
        throw PrinterError("cannot select printer " + entry(index).deviceName);
    }
}

PrinterDevice& CupsPrinters::current() {
    if (m_printer.tracksDefault() && !m_printer.isJobOpen()) {
        const std::string now = CupsDestination::defaultName();
        if (now != m_lastDefault) {
            m_lastDefault = now;
            m_printer.bind(now);
        }
    }
    return m_printer;
}

} // namespace qof::printing
