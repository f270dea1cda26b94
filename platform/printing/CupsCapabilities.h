// PrinterCapabilities of CUPS destinations. Keeps the destination asked about last, so that the
// dialog's run of queries about one printer asks the scheduler for its description once;
// deviceSettings, which comes first in that run, always asks the scheduler again.
#pragma once

#include "platform/printing/CupsDestination.h"
#include "platform/printing/PrinterCapabilities.h"

namespace qof::printing {

class CupsCapabilities : public PrinterCapabilities {
public:
    int count(const std::string& device, const std::string& port,
              Capability capability) const override;
    std::vector<std::int16_t> codes(const std::string& device, const std::string& port,
                                    Capability capability) const override;
    std::string names(const std::string& device, const std::string& port, Capability capability,
                      int width) const override;
    std::vector<std::int32_t> resolutions(const std::string& device,
                                          const std::string& port) const override;
    std::optional<DeviceSettings> deviceSettings(const std::string& device) const override;

private:
    const CupsDestination* destination(const std::string& device) const;

    mutable std::unique_ptr<CupsDestination> m_last;
};

// The 16-bit settings values of CUPS keywords.
std::int16_t colorModeCode(const std::string& printColorMode);
std::int16_t defaultSourceCode(const CupsDestination& destination);

} // namespace qof::printing
