#include "platform/printing/MemoryCapabilities.h"

namespace qof::printing {

void MemoryCapabilities::setDriver(const std::string& device, MemoryDriver driver) {
    m_drivers[device] = std::move(driver);
}

const MemoryDriver* MemoryCapabilities::driver(const std::string& device) const {
    const auto found = m_drivers.find(device);
    return found == m_drivers.end() ? nullptr : &found->second;
}

int MemoryCapabilities::count(const std::string& device, const std::string&,
                              Capability capability) const {
    const MemoryDriver* d = driver(device);
    if (d == nullptr) {
        return -1;
    }
    switch (capability) {
    case Capability::PaperCodes:
        return static_cast<int>(d->paperCodes.size());
    case Capability::PaperNames:
        return static_cast<int>(d->paperNames.size());
    case Capability::PaperSourceCodes:
        return static_cast<int>(d->sourceCodes.size());
    case Capability::PaperSourceNames:
        return static_cast<int>(d->sourceNames.size());
    case Capability::Resolutions:
        return static_cast<int>(d->resolutions.size());
    case Capability::Orientation:
        return d->landscapeRotation;
    }
    return -1;
}

std::vector<std::int16_t> MemoryCapabilities::codes(const std::string& device, const std::string&,
                                                    Capability capability) const {
    const MemoryDriver* d = driver(device);
    if (d == nullptr) {
        return {};
    }
    return capability == Capability::PaperCodes         ? d->paperCodes
           : capability == Capability::PaperSourceCodes ? d->sourceCodes
                                                        : std::vector<std::int16_t>{};
}

std::string MemoryCapabilities::names(const std::string& device, const std::string&,
                                      Capability capability, int width) const {
    const MemoryDriver* d = driver(device);
    if (d == nullptr) {
        return {};
    }
    return capability == Capability::PaperNames         ? packNames(d->paperNames, width)
           : capability == Capability::PaperSourceNames ? packNames(d->sourceNames, width)
                                                        : std::string();
}

std::vector<std::int32_t> MemoryCapabilities::resolutions(const std::string& device,
                                                          const std::string&) const {
    std::vector<std::int32_t> values;
    if (const MemoryDriver* d = driver(device)) {
        for (const auto& [across, down] : d->resolutions) {
            values.push_back(across);
            values.push_back(down);
        }
    }
    return values;
}

std::optional<DeviceSettings> MemoryCapabilities::deviceSettings(const std::string& device) const {
    const MemoryDriver* d = driver(device);
    return d == nullptr ? std::nullopt : d->settings;
}

} // namespace qof::printing
