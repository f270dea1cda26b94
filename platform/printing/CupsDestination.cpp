#include "platform/printing/CupsDestination.h"

#include "platform/printing/CupsConnection.h"
#include "platform/printing/CupsHandles.h"
#include "platform/printing/DriverNames.h"

#include <algorithm>
#include <cstring>
#include <unistd.h>

// The PPD calls are deprecated in libcups 2.x but remain its only way to a driver's choice
// texts; cupsLocalizeDestMedia answers nothing for PPD queues.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <cups/ppd.h>

namespace qof::printing {

namespace {

std::vector<std::string> keywords(ipp_attribute_t* attribute) {
    std::vector<std::string> values;
    for (int i = 0; attribute != nullptr && i < ippGetCount(attribute); ++i) {
        if (const char* value = ippGetString(attribute, i, nullptr)) {
            values.emplace_back(value);
        }
    }
    return values;
}

std::string firstKeyword(ipp_attribute_t* attribute) {
    const char* value = attribute == nullptr ? nullptr : ippGetString(attribute, 0, nullptr);
    return value == nullptr ? std::string() : std::string(value);
}

// Dots per inch from an IPP resolution (which may be given per centimetre).
std::pair<int, int> dpi(ipp_attribute_t* attribute, int index) {
    ipp_res_t units = IPP_RES_PER_INCH;
    int down = 0;
    int across = ippGetResolution(attribute, index, &down, &units);
    if (units == IPP_RES_PER_CM) {
        across = static_cast<int>(across * 2.54 + 0.5);
        down = static_cast<int>(down * 2.54 + 0.5);
    }
    return {across, down};
}

std::vector<DriverChoice> choices(ppd_file_t* ppd, const char* option, bool withSizes) {
    std::vector<DriverChoice> list;
    ppd_option_t* found = ppdFindOption(ppd, option);
    const bool latin1 =
        ppd->lang_encoding == nullptr || std::strcmp(ppd->lang_encoding, "ISOLatin1") == 0;
    for (int i = 0; found != nullptr && i < found->num_choices; ++i) {
        DriverChoice choice;
        choice.choice = found->choices[i].choice;
        choice.text = latin1 ? latin1ToUtf8(found->choices[i].text) : found->choices[i].text;
        if (withSizes) {
            if (ppd_size_t* size = ppdPageSize(ppd, found->choices[i].choice)) {
                choice.widthPoints = size->width;
                choice.lengthPoints = size->length;
            }
        }
        list.push_back(std::move(choice));
    }
    return list;
}

} // namespace

CupsDestination::CupsDestination(std::string name, std::unique_ptr<Handles> handles)
    : m_name(std::move(name)), m_handles(std::move(handles)) {}

CupsDestination::~CupsDestination() = default;

std::unique_ptr<CupsDestination> CupsDestination::open(const std::string& name) {
    if (name.empty()) {
        return nullptr;
    }
    const std::size_t slash = name.find('/');
    const std::string queue = name.substr(0, slash);
    const std::string instance =
        slash == std::string::npos ? std::string() : name.substr(slash + 1);
    // From the list rather than cupsGetNamedDest, which on a failed request goes on searching
    // the network through libcups' own connection, for minutes when the scheduler is silent.
    CupsConnection connection;
    if (connection.http() == nullptr) {
        return nullptr;
    }
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(connection.http(), &dests);
    auto handles = std::make_unique<Handles>();
    if (cups_dest_t* found = cupsGetDest(
            queue.c_str(), instance.empty() ? nullptr : instance.c_str(), count, dests)) {
        cupsCopyDest(found, 0, &handles->dest);
    }
    cupsFreeDests(count, dests);
    if (handles->dest == nullptr || !connection.answered()) {
        return nullptr;
    }
    handles->info = cupsCopyDestInfo(connection.http(), handles->dest);
    if (handles->info == nullptr || !connection.answered()) {
        return nullptr;
    }
    return std::unique_ptr<CupsDestination>(new CupsDestination(name, std::move(handles)));
}

std::optional<std::vector<PrinterEntry>> CupsDestination::entries() {
    CupsConnection connection;
    if (connection.http() == nullptr) {
        return std::nullopt;
    }
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(connection.http(), &dests);
    std::vector<PrinterEntry> list;
    for (int i = 0; i < count; ++i) {
        PrinterEntry entry;
        entry.deviceName = dests[i].name;
        if (dests[i].instance != nullptr) {
            entry.deviceName += '/';
            entry.deviceName += dests[i].instance;
        }
        const char* uri = cupsGetOption("device-uri", dests[i].num_options, dests[i].options);
        entry.port = uri == nullptr ? std::string() : std::string(uri);
        list.push_back(std::move(entry));
    }
    cupsFreeDests(count, dests);
    if (!connection.answered()) {
        return std::nullopt;
    }
    std::sort(list.begin(), list.end(), [](const PrinterEntry& a, const PrinterEntry& b) {
        return a.deviceName < b.deviceName;
    });
    return list;
}

std::optional<std::string> CupsDestination::defaultName() {
    CupsConnection connection;
    if (connection.http() == nullptr) {
        return std::nullopt;
    }
    const char* name = cupsGetDefault2(connection.http());
    if (!connection.answered()) {
        return std::nullopt;
    }
    return name == nullptr ? std::string() : std::string(name);
}

std::string CupsDestination::deviceUri() const {
    const char* uri =
        cupsGetOption("device-uri", m_handles->dest->num_options, m_handles->dest->options);
    return uri == nullptr ? std::string() : std::string(uri);
}

std::vector<std::string> CupsDestination::media() const {
    std::vector<std::string> list = keywords(
        cupsFindDestSupported(CUPS_HTTP_DEFAULT, m_handles->dest, m_handles->info, CUPS_MEDIA));
    // custom_min_* and custom_max_* give the range of custom sizes, not sheets.
    std::erase_if(list, [](const std::string& media) {
        return media.starts_with("custom_min_") || media.starts_with("custom_max_");
    });
    return list;
}

std::string CupsDestination::defaultMedia() const {
    return firstKeyword(
        cupsFindDestDefault(CUPS_HTTP_DEFAULT, m_handles->dest, m_handles->info, CUPS_MEDIA));
}

std::vector<std::string> CupsDestination::sources() const {
    return keywords(cupsFindDestSupported(CUPS_HTTP_DEFAULT, m_handles->dest, m_handles->info,
                                          CUPS_MEDIA_SOURCE));
}

std::string CupsDestination::defaultSource() const {
    return firstKeyword(cupsFindDestDefault(CUPS_HTTP_DEFAULT, m_handles->dest, m_handles->info,
                                            CUPS_MEDIA_SOURCE));
}

std::vector<std::pair<int, int>> CupsDestination::resolutions() const {
    ipp_attribute_t* supported = cupsFindDestSupported(CUPS_HTTP_DEFAULT, m_handles->dest,
                                                       m_handles->info, "printer-resolution");
    std::vector<std::pair<int, int>> list;
    for (int i = 0; supported != nullptr && i < ippGetCount(supported); ++i) {
        list.push_back(dpi(supported, i));
    }
    return list;
}

std::optional<std::pair<int, int>> CupsDestination::defaultResolution() const {
    ipp_attribute_t* value = cupsFindDestDefault(CUPS_HTTP_DEFAULT, m_handles->dest,
                                                 m_handles->info, "printer-resolution");
    if (value == nullptr || ippGetValueTag(value) != IPP_TAG_RESOLUTION) {
        return std::nullopt;
    }
    return dpi(value, 0);
}

std::vector<std::string> CupsDestination::colorModes() const {
    return keywords(cupsFindDestSupported(CUPS_HTTP_DEFAULT, m_handles->dest, m_handles->info,
                                          CUPS_PRINT_COLOR_MODE));
}

std::string CupsDestination::defaultColorMode() const {
    return firstKeyword(cupsFindDestDefault(CUPS_HTTP_DEFAULT, m_handles->dest, m_handles->info,
                                            CUPS_PRINT_COLOR_MODE));
}

bool CupsDestination::hasLandscape() const {
    ipp_attribute_t* supported = cupsFindDestSupported(CUPS_HTTP_DEFAULT, m_handles->dest,
                                                       m_handles->info, CUPS_ORIENTATION);
    for (int i = 0; supported != nullptr && i < ippGetCount(supported); ++i) {
        if (ippGetInteger(supported, i) == IPP_ORIENT_LANDSCAPE) {
            return true;
        }
    }
    return false;
}

std::pair<int, int> CupsDestination::copiesRange() const {
    ipp_attribute_t* supported =
        cupsFindDestSupported(CUPS_HTTP_DEFAULT, m_handles->dest, m_handles->info, CUPS_COPIES);
    if (supported == nullptr || ippGetValueTag(supported) != IPP_TAG_RANGE) {
        return {1, 1};
    }
    int upper = 1;
    const int lower = ippGetRange(supported, 0, &upper);
    return {lower, upper};
}

MediaMargins CupsDestination::margins(const std::string& media) const {
    CupsConnection connection;
    cups_size_t size{};
    if (connection.http() == nullptr ||
        !cupsGetDestMediaByName(connection.http(), m_handles->dest, m_handles->info, media.c_str(),
                                CUPS_MEDIA_FLAGS_DEFAULT, &size)) {
        return {};
    }
    return {size.left, size.top, size.right, size.bottom};
}

void CupsDestination::loadDriverNames() const {
    if (m_handles->driverNamesLoaded) {
        return;
    }
    m_handles->driverNamesLoaded = true;
    const std::string queue = m_name.substr(0, m_name.find('/'));
    CupsConnection connection;
    const char* file =
        connection.http() == nullptr ? nullptr : cupsGetPPD2(connection.http(), queue.c_str());
    if (file == nullptr) {
        return; // no PPD: a driverless or raw queue
    }
    const std::string path = file;
    if (ppd_file_t* ppd = ppdOpenFile(path.c_str())) {
        m_handles->mediaNames = matchMediaNames(media(), choices(ppd, "PageSize", true));
        m_handles->sourceNames = matchSourceNames(sources(), choices(ppd, "InputSlot", false));
        ppdClose(ppd);
    }
    unlink(path.c_str());
}

std::string CupsDestination::mediaName(const std::string& media) const {
    loadDriverNames();
    const auto found = m_handles->mediaNames.find(media);
    return found == m_handles->mediaNames.end() ? std::string() : found->second;
}

std::string CupsDestination::sourceName(const std::string& source) const {
    loadDriverNames();
    const auto found = m_handles->sourceNames.find(source);
    return found == m_handles->sourceNames.end() ? std::string() : found->second;
}

} // namespace qof::printing

#pragma GCC diagnostic pop
