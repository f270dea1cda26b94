#include "platform/printing/CupsCapabilities.h"

#include "platform/printing/PaperCodes.h"
#include "platform/printing/PaperSources.h"

namespace qof::printing {

const CupsDestination* CupsCapabilities::destination(const std::string& device) const {
    if (!m_last || m_last->name() != device) {
        m_last = CupsDestination::open(device);
    }
    return m_last.get();
}

int CupsCapabilities::count(const std::string& device, const std::string&,
                            Capability capability) const {
    const CupsDestination* d = destination(device);
    if (d == nullptr) {
        return -1;
    }
    switch (capability) {
    case Capability::PaperCodes:
    case Capability::PaperNames:
        return static_cast<int>(d->media().size());
    case Capability::PaperSourceCodes:
    case Capability::PaperSourceNames:
        return static_cast<int>(d->sources().size());
    case Capability::Resolutions:
        return static_cast<int>(d->resolutions().size());
    case Capability::Orientation:
        return d->hasLandscape() ? 90 : 0;
    }
    return -1;
}

std::vector<std::int16_t> CupsCapabilities::codes(const std::string& device, const std::string&,
                                                  Capability capability) const {
    std::vector<std::int16_t> list;
    const CupsDestination* d = destination(device);
    if (d == nullptr) {
        return list;
    }
    if (capability == Capability::PaperCodes) {
        for (const std::string& media : d->media()) {
            list.push_back(paperCodeForMedia(media));
        }
    } else if (capability == Capability::PaperSourceCodes) {
        list = sourceCodes(d->sources());
    }
    return list;
}

std::string CupsCapabilities::names(const std::string& device, const std::string&,
                                    Capability capability, int width) const {
    std::vector<std::string> list;
    const CupsDestination* d = destination(device);
    if (d == nullptr) {
        return {};
    }
    if (capability == Capability::PaperNames) {
        for (const std::string& media : d->media()) {
            const std::string name = d->mediaName(media);
            list.push_back(name.empty() ? mediaDisplayName(media) : name);
        }
    } else if (capability == Capability::PaperSourceNames) {
        for (const std::string& source : d->sources()) {
            const std::string name = d->sourceName(source);
            list.push_back(name.empty() ? sourceDisplayName(source) : name);
        }
    }
    return packNames(list, width);
}

std::vector<std::int32_t> CupsCapabilities::resolutions(const std::string& device,
                                                        const std::string&) const {
    std::vector<std::int32_t> values;
    if (const CupsDestination* d = destination(device)) {
        for (const auto& [across, down] : d->resolutions()) {
            values.push_back(across);
            values.push_back(down);
        }
    }
    return values;
}

std::optional<DeviceSettings> CupsCapabilities::deviceSettings(const std::string& device) const {
    // Opening the printer reads its settings as they are now: the scheduler is asked again.
    m_last.reset();
    const CupsDestination* d = destination(device);
    if (d == nullptr) {
        return std::nullopt;
    }
    DeviceSettings settings;
    settings.colorMode = colorModeCode(d->defaultColorMode());
    settings.paperSource = defaultSourceCode(*d);
    if (const auto resolution = d->defaultResolution()) {
        settings.printQuality = static_cast<std::int16_t>(resolution->first);
    }
    const std::string media = d->defaultMedia();
    settings.paperSize = media.empty() ? std::int16_t{0} : paperCodeForMedia(media);
    return settings;
}

std::int16_t colorModeCode(const std::string& printColorMode) {
    if (printColorMode.find("monochrome") != std::string::npos || printColorMode == "bi-level") {
        return 1;
    }
    return printColorMode == "color" ? 2 : 0;
}

std::int16_t defaultSourceCode(const CupsDestination& destination) {
    const std::string source = destination.defaultSource();
    // A queue without a default source lets the printer choose.
    return source.empty() ? kSourceAutomatic : sourceCode(source, destination.sources());
}

} // namespace qof::printing
