#include "export/boxes/SharedText.h"

#include "export/boxes/AnsiText.h"

namespace qof::boxes {

SharedText SharedTextTable::share(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    if (m_last != nullptr && m_last->first == text) {
        return SharedText(m_last);
    }
    auto found = m_texts.find(std::string(text));
    if (found == m_texts.end()) {
        const std::string folded = foldCaseUtf8(text);
        const std::string* shared = folded.empty() ? nullptr : &*m_folded.insert(folded).first;
        found = m_texts.emplace(std::string(text), shared).first;
    }
    m_last = &*found;
    return SharedText(m_last);
}

} // namespace qof::boxes
