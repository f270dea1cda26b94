// The libcups objects behind a CupsDestination, for the files that talk to libcups directly.
#pragma once

#include "platform/printing/CupsDestination.h"

#include <cups/cups.h>
#include <map>

namespace qof::printing {

struct CupsDestination::Handles {
    cups_dest_t* dest = nullptr; // one destination, freed with cupsFreeDests(1, dest)
    cups_dinfo_t* info = nullptr;
    // Driver names, read from the PPD on first use (mutable cache of a const query).
    bool driverNamesLoaded = false;
    std::map<std::string, std::string> mediaNames;
    std::map<std::string, std::string> sourceNames;

    ~Handles() {
        if (info != nullptr) {
            cupsFreeDestInfo(info);
        }
        if (dest != nullptr) {
            cupsFreeDests(1, dest);
        }
    }
};

} // namespace qof::printing
