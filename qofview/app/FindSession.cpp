#include "qofview/app/FindSession.h"

#include "qofview/app/TextTable.h"
#include "qofview/reportfile/qvxFile.h"

#include <QLocale>
#include <algorithm>

namespace qof::app {

void FindSession::search(reportfile::qvxFile& file, const QString& words, std::int32_t fromPage) {
    m_words = words;
    m_searched = true;
    const reportfile::TextMatcher matcher(words.toStdU16String());
    m_matches = reportfile::findMatches(file, matcher, file.StartPage(), file.EndPage());
    const auto next =
        std::find_if(m_matches.begin(), m_matches.end(),
                     [fromPage](const auto& match) { return match.page >= fromPage; });
    m_current = m_matches.empty()         ? -1
                : next == m_matches.end() ? 0
                                          : static_cast<int>(next - m_matches.begin());
}

void FindSession::clear() {
    m_words.clear();
    m_searched = false;
    m_matches.clear();
    m_current = -1;
}

const reportfile::TextMatch* FindSession::currentMatch() const {
    return m_current < 0 ? nullptr : &m_matches[static_cast<std::size_t>(m_current)];
}

const reportfile::TextMatch* FindSession::step(bool forward) {
    if (m_matches.empty()) {
        return nullptr;
    }
    const int n = count();
    m_current = (m_current + (forward ? 1 : n - 1)) % n;
    return currentMatch();
}

std::span<const reportfile::TextMatch> FindSession::onPage(std::int32_t page) const {
    const auto before = [](const reportfile::TextMatch& match, std::int32_t p) {
        return match.page < p;
    };
    const auto first = std::lower_bound(m_matches.begin(), m_matches.end(), page, before);
    auto last = first;
    while (last != m_matches.end() && last->page == page) {
        ++last;
    }
    return {first, last};
}

QString FindSession::status(std::int16_t lingua) const {
    if (!m_searched || reportfile::TextMatcher(m_words.toStdU16String()).empty()) {
        return {};
    }
    if (m_matches.empty()) {
        return Texto(TxtNaoEncontrado, lingua);
    }
    // Counts are for a person: the separators of the interface language.
    const QLocale locale;
    return Texto(TxtOcorrencia, lingua)
        .arg(locale.toString(m_current + 1), locale.toString(count()));
}

} // namespace qof::app
