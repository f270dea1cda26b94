// Matches a driver's own names (the choices of its PPD) to the IPP keywords CUPS lists for the
// same media and sources, so that the dialog shows what the driver calls them.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qof::printing {

struct DriverChoice {
    std::string choice;     // PPD choice keyword ("A4", "Tray1")
    std::string text;       // its human-readable text, UTF-8
    double widthPoints = 0; // PageSize only: sheet size in points
    double lengthPoints = 0;
};

// keyword -> text. A medium matches the choice its standard PPD name names, else the first one
// of its size (within 1 point); a source matches the choice equal to it once case, hyphens and
// blanks are ignored ("tray-1" = "Tray1"), "auto" also the choice "Default" or "AutoSelect".
std::map<std::string, std::string> matchMediaNames(const std::vector<std::string>& media,
                                                   const std::vector<DriverChoice>& pageSizes);
std::map<std::string, std::string> matchSourceNames(const std::vector<std::string>& sources,
                                                    const std::vector<DriverChoice>& inputSlots);

// PPD texts in ISOLatin1 (the PPD default encoding) turned into UTF-8.
std::string latin1ToUtf8(std::string_view text);

} // namespace qof::printing
