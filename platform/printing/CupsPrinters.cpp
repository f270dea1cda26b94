#include "platform/printing/CupsPrinters.h"

namespace qof::printing {

CupsPrinters::CupsPrinters() {
    // The default first: one short question tells a silent scheduler, where the list takes two.
    const std::optional<std::string> defaultName = CupsDestination::defaultName();
    if (!defaultName) {
        return;
    }
    refresh();
    m_lastDefault = *defaultName;
    if (!m_printer.bind(m_lastDefault) && !m_entries.empty()) {
        m_printer.bind(m_entries.front().deviceName);
    }
}

void CupsPrinters::refresh() {
    std::optional<std::vector<PrinterEntry>> entries = CupsDestination::entries();
    m_serviceAnswers = entries.has_value();
    m_entries = entries ? std::move(*entries) : std::vector<PrinterEntry>();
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
    // A silent scheduler is not asked again until refresh(): each question would hold the
    // caller for the connection's time limit.
    if (m_serviceAnswers && m_printer.tracksDefault() && !m_printer.isJobOpen()) {
        const std::optional<std::string> now = CupsDestination::defaultName();
        m_serviceAnswers = now.has_value();
        if (now && *now != m_lastDefault) {
            m_lastDefault = *now;
            m_printer.bind(*now);
        }
    }
    return m_printer;
}

} // namespace qof::printing
