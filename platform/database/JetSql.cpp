#include "platform/database/JetSql.h"

#include <algorithm>
#include <cctype>

namespace qof::database {

namespace {

bool isWordStart(unsigned char c) {
    return std::isalpha(c) != 0 || c == '_' || c >= 0x80;
}
bool isWordPart(unsigned char c) {
    return isWordStart(c) || std::isdigit(c) != 0 || c == '$';
}

bool equalsWord(std::string_view word, std::string_view keyword) {
    return std::equal(word.begin(), word.end(), keyword.begin(), keyword.end(), [](char a, char b) {
        return std::toupper(static_cast<unsigned char>(a)) == b;
    });
}

// The end of the literal, quoted name or comment that starts at `pos`, or `pos` when none does.
// An unterminated one runs to the end of the text.
std::size_t skipQuoted(std::string_view sql, std::size_t pos) {
    const char c = sql[pos];
    if (c == '\'' || c == '"' || c == '`' || c == '[') {
        const char close = c == '[' ? ']' : c;
        std::size_t end = pos + 1;
        while (end < sql.size()) {
            if (sql[end] == close) {
                // A doubled quote stands for one inside the literal ("[...]" has no escape).
                if (close != ']' && end + 1 < sql.size() && sql[end + 1] == close) {
                    end += 2;
                    continue;
                }
                return end + 1;
            }
            ++end;
        }
        return sql.size();
    }
    if (c == '-' && pos + 1 < sql.size() && sql[pos + 1] == '-') {
        const std::size_t end = sql.find('\n', pos);
        return end == std::string_view::npos ? sql.size() : end + 1;
    }
    if (c == '/' && pos + 1 < sql.size() && sql[pos + 1] == '*') {
        const std::size_t end = sql.find("*/", pos + 2);
        return end == std::string_view::npos ? sql.size() : end + 2;
    }
    return pos;
}

// The word that follows `pos`, past blanks and comments; empty when something else follows.
std::string_view nextWord(std::string_view sql, std::size_t pos) {
    while (pos < sql.size()) {
        if (std::isspace(static_cast<unsigned char>(sql[pos])) != 0) {
            ++pos;
            continue;
        }
        const std::size_t skipped = skipQuoted(sql, pos);
        if (skipped != pos && sql[pos] != '\'' && sql[pos] != '"' && sql[pos] != '`' &&
            sql[pos] != '[') {
            pos = skipped; // a comment
            continue;
        }
        break;
    }
    std::size_t end = pos;
    while (end < sql.size() && isWordPart(static_cast<unsigned char>(sql[end]))) {
        ++end;
    }
    return pos < sql.size() && isWordStart(static_cast<unsigned char>(sql[pos]))
               ? sql.substr(pos, end - pos)
               : std::string_view{};
}

} // namespace

std::string quoteJetNames(std::string_view sql) {
    std::string out;
    out.reserve(sql.size() + 8);
    std::string_view previousWord; // the last word copied, upper or lower case as written
    std::size_t pos = 0;
    while (pos < sql.size()) {
        const auto c = static_cast<unsigned char>(sql[pos]);
        const std::size_t skipped = skipQuoted(sql, pos);
        if (skipped != pos) {
            out.append(sql.substr(pos, skipped - pos));
            if (c != '-' && c != '/') {
                previousWord = {};
            }
            pos = skipped;
            continue;
        }
        if (std::isdigit(c) != 0 || c == ':' || c == '@' || c == '$' || c == '?' ||
            (c == '.' && pos + 1 < sql.size() && std::isdigit(sql[pos + 1]) != 0)) {
            // Numbers (1e5, 0x1F) and parameter names (:Index) are copied whole.
            std::size_t end = pos + 1;
            while (end < sql.size() &&
                   (isWordPart(static_cast<unsigned char>(sql[end])) || sql[end] == '.')) {
                ++end;
            }
            out.append(sql.substr(pos, end - pos));
            previousWord = {};
            pos = end;
            continue;
        }
        if (!isWordStart(c)) {
            out += static_cast<char>(c);
            if (std::isspace(c) == 0) {
                previousWord = {};
            }
            ++pos;
            continue;
        }
        std::size_t end = pos;
        while (end < sql.size() && isWordPart(static_cast<unsigned char>(sql[end]))) {
            ++end;
        }
        const std::string_view word = sql.substr(pos, end - pos);
        bool quote = false;
        if (equalsWord(word, "LEFT") || equalsWord(word, "RIGHT")) {
            const std::string_view following = nextWord(sql, end);
            quote = !equalsWord(following, "JOIN") && !equalsWord(following, "OUTER");
        } else if (equalsWord(word, "INDEX")) {
            quote = !equalsWord(previousWord, "CREATE") && !equalsWord(previousWord, "UNIQUE") &&
                    !equalsWord(previousWord, "DROP");
        }
        if (quote) {
            out += '"';
            out.append(word);
            out += '"';
        } else {
            out.append(word);
        }
        previousWord = word;
        pos = end;
    }
    return out;
}

} // namespace qof::database
