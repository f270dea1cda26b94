#include "platform/printing/DriverNames.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cups/cups.h>
#include <unordered_map>

namespace qof::printing {

namespace {

std::string folded(std::string_view text) {
    std::string key;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return key;
}

constexpr double kPointsPer2540th = 72.0 / 2540.0;
constexpr double kSizeTolerancePoints = 1.0;

} // namespace

std::map<std::string, std::string> matchMediaNames(const std::vector<std::string>& media,
                                                   const std::vector<DriverChoice>& pageSizes) {
    std::map<std::string, std::string> names;
    for (const std::string& keyword : media) {
        const pwg_media_t* pwg = pwgMediaForPWG(keyword.c_str());
        if (pwg == nullptr) {
            continue;
        }
        const DriverChoice* match = nullptr;
        for (const DriverChoice& size : pageSizes) {
            if (pwg->ppd != nullptr && size.choice == pwg->ppd) {
                match = &size;
                break;
            }
        }
        for (const DriverChoice& size : pageSizes) {
            if (match != nullptr) {
                break;
            }
            if (std::fabs(size.widthPoints - pwg->width * kPointsPer2540th) <=
                    kSizeTolerancePoints &&
                std::fabs(size.lengthPoints - pwg->length * kPointsPer2540th) <=
                    kSizeTolerancePoints) {
                match = &size;
            }
        }
        if (match != nullptr && !match->text.empty()) {
            names[keyword] = match->text;
        }
    }
    return names;
}

std::map<std::string, std::string> matchSourceNames(const std::vector<std::string>& sources,
                                                    const std::vector<DriverChoice>& inputSlots) {
    // Folded choice -> the first slot of that choice with a text: the slot each walk over the
    // slots in their order would stop at.
    std::unordered_map<std::string, std::size_t> firstSlot;
    for (std::size_t i = 0; i < inputSlots.size(); ++i) {
        if (!inputSlots[i].text.empty()) {
            firstSlot.emplace(folded(inputSlots[i].choice), i);
        }
    }
    const auto slotOf = [&](const std::string& key) {
        const auto found = firstSlot.find(key);
        return found == firstSlot.end() ? inputSlots.size() : found->second;
    };
    std::map<std::string, std::string> names;
    for (const std::string& keyword : sources) {
        const std::string key = folded(keyword);
        std::size_t match = slotOf(key);
        if (key == "auto") {
            match = std::min({match, slotOf("default"), slotOf("autoselect")});
        }
        if (match < inputSlots.size()) {
            names[keyword] = inputSlots[match].text;
        }
    }
    return names;
}

std::string latin1ToUtf8(std::string_view text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8 += c;
        } else {
            utf8 += static_cast<char>(0xC0 | (byte >> 6));
            utf8 += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return utf8;
}

} // namespace qof::printing
