// PrinterCapabilities from a table in memory: each printer's driver is a table the caller fills
// (tests, and the viewer's printer of a machine without printers).
#pragma once

#include "platform/printing/PrinterCapabilities.h"

#include <map>
#include <utility>

namespace qof::printing {

struct MemoryDriver {
    std::vector<std::int16_t> paperCodes;
    std::vector<std::string> paperNames;
    std::vector<std::int16_t> sourceCodes;
    std::vector<std::string> sourceNames;
    std::vector<std::pair<std::int32_t, std::int32_t>> resolutions; // dpi across, down
    int landscapeRotation = 90;                                     // 0: no landscape
    std::optional<DeviceSettings> settings;                         // none: cannot be opened
};

class MemoryCapabilities : public PrinterCapabilities {
public:
    void setDriver(const std::string& device, MemoryDriver driver);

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
    const MemoryDriver* driver(const std::string& device) const;

    std::map<std::string, MemoryDriver> m_drivers;
};

} // namespace qof::printing
