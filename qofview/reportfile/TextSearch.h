// Finding words in a report: matching blind to letter case and accents, with the folding of the
// Portuguese letter order ("Água" finds "agua", "ç" finds "c"; the letters of other scripts
// lose their case and accents too: "ΕΛΛΑΔΑ" finds "Ελλάδα"), and blanks, tabs and line breaks
// all matching one another. A match is a text record (TextPiece) whose text holds the words.
#pragma once

#include "qofview/reportfile/PageText.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qof::reportfile {

class TextMatcher {
public:
    explicit TextMatcher(std::u16string_view words);
    // Nothing to look for (the words are empty or only blanks).
    bool empty() const { return m_folded.empty(); }
    bool matches(std::u16string_view text) const;

private:
    std::string m_folded; // UTF-8, blanks collapsed
};

// The folded form of a text that TextMatcher compares: base letters in lower case, every run of
// blanks, tabs and line breaks one blank, none at either end. UTF-8.
std::string foldForSearch(std::u16string_view text);

struct TextMatch {
    std::int32_t page = 0;
    std::size_t piece = 0; // index in the page's pieces in reading order
    TextPiece text;
};

// Every match of `matcher` from page `first` to page `last` (clamped to the report's pages), in
// page and reading order. `keepGoing`, when set, is asked before each page; false ends the walk
// with the matches found so far.
std::vector<TextMatch> findMatches(qvxFile& file, const TextMatcher& matcher, std::int32_t first,
                                   std::int32_t last, const std::function<bool()>& keepGoing = {});

} // namespace qof::reportfile
