#include "platform/printing/CupsPrinters.h"

namespace qof::printing {

CupsPrinters::CupsPrinters() {
    refresh();
    lastDefault_ = CupsDestination::defaultName();
    if (!printer_.bind(lastDefault_) && !entries_.empty()) {
        printer_.bind(entries_.front().deviceName);
    }
}

void CupsPrinters::refresh() {
    entries_ = CupsDestination::entries();
}

PrinterEntry CupsPrinters::entry(int index) const {
    if (index < 0 || index >= count()) {
        throw PrinterError("no printer " + std::to_string(index));
    }
    return entries_[static_cast<std::size_t>(index)];
}

void CupsPrinters::select(int index) {
    if (!printer_.bind(entry(index).deviceName)) {
        throw PrinterError("cannot select printer " + entry(index).deviceName);
    }
}

PrinterDevice& CupsPrinters::current() {
    if (printer_.tracksDefault() && !printer_.isJobOpen()) {
        const std::string now = CupsDestination::defaultName();
        if (now != lastDefault_) {
            lastDefault_ = now;
            printer_.bind(now);
        }
    }
    return printer_;
}

} // namespace qof::printing
