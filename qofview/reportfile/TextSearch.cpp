#include "qofview/reportfile/TextSearch.h"

#include "platform/database/Collation.h"
#include "platform/text/Windows1252.h"
#include "qofview/reportfile/qvxFile.h"

#include <QString>
#include <algorithm>

namespace qof::reportfile {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

std::string collapseBlanks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    bool blank = false;
    for (const char c : text) {
        if (isBlank(c)) {
            blank = !out.empty();
            continue;
        }
        if (blank) {
            out += ' ';
            blank = false;
        }
        out += c;
    }
    return out;
}

// What the Portuguese folding leaves of other scripts (Greek, Cyrillic): their letters in lower
// case without their accents, so that "ΕΛΛΑΔΑ" finds "Ελλάδα" as "AGUA" finds "Água". Texts
// that the Portuguese folding made ASCII, most of a report's, skip it.
std::string foldOtherScripts(std::string folded) {
    if (std::all_of(folded.begin(), folded.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        return folded;
    }
    const QString decomposed =
        QString::fromStdString(folded).normalized(QString::NormalizationForm_D);
    QString bare;
    bare.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing) {
            bare += c;
        }
    }
    return bare.toCaseFolded().toStdString();
}

} // namespace

std::string foldForSearch(std::u16string_view text) {
    return collapseBlanks(foldOtherScripts(database::foldPortuguese(text::utf16ToUtf8(text))));
}

TextMatcher::TextMatcher(std::u16string_view words) : m_folded(foldForSearch(words)) {}

bool TextMatcher::matches(std::u16string_view text) const {
    return !m_folded.empty() && foldForSearch(text).find(m_folded) != std::string::npos;
}

std::vector<TextMatch> findMatches(qvxFile& file, const TextMatcher& matcher, std::int32_t first,
                                   std::int32_t last, const std::function<bool()>& keepGoing) {
    std::vector<TextMatch> matches;
    if (matcher.empty() || !file.Ready()) {
        return matches;
    }
    first = std::max(first, file.StartPage());
    last = std::min(last, file.EndPage());
    for (std::int32_t page = first; page <= last; ++page) {
        if (keepGoing && !keepGoing()) {
            break;
        }
        std::vector<TextPiece> pieces = pageText(file, page);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (matcher.matches(pieces[i].Text)) {
                matches.push_back({page, i, std::move(pieces[i])});
            }
        }
    }
    return matches;
}

} // namespace qof::reportfile
