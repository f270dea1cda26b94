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
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// Smallest value of a range of places, places set and cleared one by one.
class RangeMinimum {
public:
    explicit RangeMinimum(std::size_t size) : m_size(size), m_tree(2 * size, kNone) {}
    void set(std::size_t place, std::size_t value) {
        std::size_t node = place + m_size;
        m_tree[node] = value;
        for (node /= 2; node >= 1; node /= 2) {
            m_tree[node] = std::min(m_tree[2 * node], m_tree[2 * node + 1]);
        }
    }
    // Over places [first, last).
    std::size_t minimum(std::size_t first, std::size_t last) const {
        std::size_t best = kNone;
        for (first += m_size, last += m_size; first < last; first /= 2, last /= 2) {
            if (first % 2 == 1) {
                best = std::min(best, m_tree[first++]);
            }
            if (last % 2 == 1) {
                best = std::min(best, m_tree[--last]);
            }
        }
        return best;
    }

private:
    std::size_t m_size;
    std::vector<std::size_t> m_tree;
};

struct Sheet {
    double width = 0;
    double length = 0;
};

// For each wanted sheet, the first of `sizes` (in the driver's order) whose width and length
// both lie within the tolerance of the sheet's, as a walk over the sizes would find it; kNone
// when none does. The wanted sheets are taken in rising width: the sizes within the tolerance
// of the width are then a window that moves along the sizes in rising width, kept by length in
// a range-minimum tree of their positions. A difference of two numbers only grows with the
// first, so every such set is a contiguous run of a sorted list. Sizes and sheets with a side
// that is not a finite number match nothing.
std::vector<std::size_t> firstSizesWithin(const std::vector<DriverChoice>& sizes,
                                          const std::vector<Sheet>& wanted) {
    const auto finite = [](double width, double length) {
        return std::isfinite(width) && std::isfinite(length);
    };
    std::vector<std::size_t> byWidth;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        if (finite(sizes[i].widthPoints, sizes[i].lengthPoints)) {
            byWidth.push_back(i);
        }
    }
    std::vector<std::size_t> byLength = byWidth;
    std::sort(byWidth.begin(), byWidth.end(), [&](std::size_t a, std::size_t b) {
        return sizes[a].widthPoints < sizes[b].widthPoints;
    });
    std::sort(byLength.begin(), byLength.end(), [&](std::size_t a, std::size_t b) {
        return sizes[a].lengthPoints < sizes[b].lengthPoints;
    });
    std::vector<std::size_t> lengthPlace(sizes.size());
    for (std::size_t p = 0; p < byLength.size(); ++p) {
        lengthPlace[byLength[p]] = p;
    }

    std::vector<std::size_t> order;
    for (std::size_t q = 0; q < wanted.size(); ++q) {
        if (finite(wanted[q].width, wanted[q].length)) {
            order.push_back(q);
        }
    }
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return wanted[a].width < wanted[b].width; });

    std::vector<std::size_t> found(wanted.size(), kNone);
    RangeMinimum window(byLength.size());
    std::size_t low = 0;
    std::size_t high = 0;
    for (const std::size_t q : order) {
        const Sheet& sheet = wanted[q];
        for (; high < byWidth.size() &&
               sizes[byWidth[high]].widthPoints - sheet.width <= kSizeTolerancePoints;
             ++high) {
            window.set(lengthPlace[byWidth[high]], byWidth[high]);
        }
        for (; low < high && sizes[byWidth[low]].widthPoints - sheet.width < -kSizeTolerancePoints;
             ++low) {
            window.set(lengthPlace[byWidth[low]], kNone);
        }
        const auto first =
            std::partition_point(byLength.begin(), byLength.end(), [&](std::size_t i) {
                return sizes[i].lengthPoints - sheet.length < -kSizeTolerancePoints;
            });
        const auto last = std::partition_point(first, byLength.end(), [&](std::size_t i) {
            return sizes[i].lengthPoints - sheet.length <= kSizeTolerancePoints;
        });
        found[q] = window.minimum(static_cast<std::size_t>(first - byLength.begin()),
                                  static_cast<std::size_t>(last - byLength.begin()));
    }
    return found;
}

} // namespace

std::map<std::string, std::string> matchMediaNames(const std::vector<std::string>& media,
                                                   const std::vector<DriverChoice>& pageSizes) {
    // Choice -> its first size.
    std::unordered_map<std::string_view, std::size_t> byChoice;
    for (std::size_t i = 0; i < pageSizes.size(); ++i) {
        byChoice.emplace(pageSizes[i].choice, i);
    }
    // Each known medium's match by its standard PPD name, else its sheet to match by size. The
    // library's answer for a size it makes up lives in a buffer of its own until the next call.
    std::vector<std::size_t> match(media.size(), kNone);
    std::vector<Sheet> sheets;
    std::vector<std::size_t> bySize;
    for (std::size_t m = 0; m < media.size(); ++m) {
        const pwg_media_t* pwg = pwgMediaForPWG(media[m].c_str());
        if (pwg == nullptr) {
            continue;
        }
        if (pwg->ppd != nullptr) {
            if (const auto found = byChoice.find(pwg->ppd); found != byChoice.end()) {
                match[m] = found->second;
                continue;
            }
        }
        sheets.push_back({pwg->width * kPointsPer2540th, pwg->length * kPointsPer2540th});
        bySize.push_back(m);
    }
    const std::vector<std::size_t> sized = firstSizesWithin(pageSizes, sheets);
    for (std::size_t k = 0; k < bySize.size(); ++k) {
        match[bySize[k]] = sized[k];
    }
    std::map<std::string, std::string> names;
    for (std::size_t m = 0; m < media.size(); ++m) {
        if (match[m] != kNone && !pageSizes[match[m]].text.empty()) {
            names[media[m]] = pageSizes[match[m]].text;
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
