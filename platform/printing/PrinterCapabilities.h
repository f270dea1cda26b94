// What the print setup dialog asks of the spooler about one printer: the lists its driver
// offers and the driver's current document settings. Implementations: CUPS (CupsCapabilities)
// and a table in memory (MemoryCapabilities).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qof::printing {

// Values are the spooler's capability numbers the dialog's callers know them by.
enum class Capability : int {
    PaperCodes = 2,
    PaperSourceCodes = 6,
    PaperSourceNames = 12,
    Resolutions = 13,
    PaperNames = 16,
    Orientation = 17,
};

// A driver's current document settings (16-bit fields as the device-mode record holds them).
struct DeviceSettings {
    std::int16_t colorMode = 0;    // 1 monochrome, 2 colour
    std::int16_t paperSource = 0;  // paper-source code
    std::int16_t printQuality = 0; // positive dpi, or -1 (draft) to -4 (high)
    std::int16_t paperSize = 0;    // paper code
};

class PrinterCapabilities {
public:
    virtual ~PrinterCapabilities() = default;

    // Number of elements of a capability; <= 0 when the printer has none or cannot be asked.
    // For Orientation: the rotation of landscape in degrees, 0 when there is no landscape.
    virtual int count(const std::string& device, const std::string& port,
                      Capability capability) const = 0;
    // PaperCodes and PaperSourceCodes.
    virtual std::vector<std::int16_t> codes(const std::string& device, const std::string& port,
                                            Capability capability) const = 0;
    // PaperNames and PaperSourceNames: `width` characters per name, NUL-padded; a name of
    // `width` characters or more is cut to `width` and has no NUL.
    virtual std::string names(const std::string& device, const std::string& port,
                              Capability capability, int width) const = 0;
    // Resolutions: horizontal and vertical dots per inch of each, one pair after the other.
    virtual std::vector<std::int32_t> resolutions(const std::string& device,
                                                  const std::string& port) const = 0;
    // None when the printer cannot be opened.
    virtual std::optional<DeviceSettings> deviceSettings(const std::string& device) const = 0;
};

// Lays names out as PrinterCapabilities::names returns them.
std::string packNames(const std::vector<std::string>& names, int width);

} // namespace qof::printing
