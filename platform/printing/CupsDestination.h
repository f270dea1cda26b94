// One CUPS destination and what its driver supports, read through the libcups destination API.
// Owner: CupsCapabilities and CupsPrinter, each for the printer it is asked about. Every query
// asks the scheduler, waiting a few seconds at most (CupsConnection); an unreachable or silent
// scheduler gives empty answers, never an exception.
#pragma once

#include "platform/printing/Printers.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qof::printing {

// Unprintable margins of a sheet, in hundredths of a millimetre (portrait sides).
struct MediaMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

class CupsDestination {
public:
    // The destination "name" or "name/instance"; none when the scheduler does not know it.
    static std::unique_ptr<CupsDestination> open(const std::string& name);
    // All destinations ("name" or "name/instance", device URI), sorted by name, and the
    // scheduler's default (empty when none); none when the scheduler cannot be reached or does
    // not answer in time.
    static std::optional<std::vector<PrinterEntry>> entries();
    static std::optional<std::string> defaultName();

    ~CupsDestination();
    CupsDestination(const CupsDestination&) = delete;
    CupsDestination& operator=(const CupsDestination&) = delete;

    const std::string& name() const { return m_name; }
    std::string deviceUri() const;

    // Supported values in the driver's order, and the driver's defaults (empty when none).
    std::vector<std::string> media() const;
    std::string defaultMedia() const;
    std::vector<std::string> sources() const;
    std::string defaultSource() const;
    std::vector<std::pair<int, int>> resolutions() const; // dpi across, down
    std::optional<std::pair<int, int>> defaultResolution() const;
    std::vector<std::string> colorModes() const;
    std::string defaultColorMode() const;
    bool hasLandscape() const;
    // Accepted copies, lowest and highest.
    std::pair<int, int> copiesRange() const;
    MediaMargins margins(const std::string& media) const;

    // The driver's own names (PPD choice texts, UTF-8) of media and sources; empty without one.
    std::string mediaName(const std::string& media) const;
    std::string sourceName(const std::string& source) const;

    // Handles for job submission; owned by this object.
    struct Handles;
    Handles& handles() const { return *m_handles; }

private:
    CupsDestination(std::string name, std::unique_ptr<Handles> handles);
    void loadDriverNames() const;

    std::string m_name;
    std::unique_ptr<Handles> m_handles;
};

} // namespace qof::printing
