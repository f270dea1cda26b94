// One search of the viewer's find bar: the words looked for, every match in the report in page
// and reading order, and the match shown. User-interface thread only.
#pragma once

#include "qofview/reportfile/TextSearch.h"

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

namespace qof::reportfile {
class qvxFile;
} // namespace qof::reportfile

namespace qof::app {

class FindSession {
public:
    // Looks for `words` in every page of `file`; the match shown becomes the first on or after
    // page `fromPage` (the first of all when none follows).
    void search(reportfile::qvxFile& file, const QString& words, std::int32_t fromPage);
    // Forgets the words and the matches.
    void clear();

    // Whether `words` is what was last looked for.
    bool isSearchFor(const QString& words) const { return m_searched && words == m_words; }
    int count() const { return static_cast<int>(m_matches.size()); }
    // Index of the match shown, -1 when there is none.
    int current() const { return m_current; }
    const reportfile::TextMatch* currentMatch() const;
    // Moves to the next (or previous) match, round the end of the report; null without matches.
    const reportfile::TextMatch* step(bool forward);
    // The matches on `page`, in reading order.
    std::span<const reportfile::TextMatch> onPage(std::int32_t page) const;

    // What the bar says: "3 of 12", "Not found", or nothing before a search (language `lingua`).
    QString status(std::int16_t lingua) const;

private:
    QString m_words;
    bool m_searched = false;
    std::vector<reportfile::TextMatch> m_matches;
    int m_current = -1;
};

} // namespace qof::app
