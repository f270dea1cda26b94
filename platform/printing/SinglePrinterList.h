// A printers list that holds one printer device, owned by the caller: for tools that print to
// a file and have no spooler to ask.
#pragma once

#include "platform/printing/Printers.h"

namespace qof::printing {

class SinglePrinterList : public Printers {
public:
    SinglePrinterList(PrinterDevice& printer, std::string port)
        : m_printer(printer), m_port(std::move(port)) {}

    int count() const override { return 1; }
    PrinterEntry entry(int index) const override {
        if (index != 0) {
            throw PrinterError("no printer " + std::to_string(index));
        }
        return {m_printer.deviceName(), m_port};
    }
    void select(int index) override { entry(index); }
    PrinterDevice& current() override { return m_printer; }

private:
    PrinterDevice& m_printer;
    std::string m_port;
};

} // namespace qof::printing
