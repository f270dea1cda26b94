#include "platform/text/UserNumberSeparators.h"

#include "platform/text/Windows1252.h"

#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <langinfo.h>
#include <locale.h>

namespace qof::text {
namespace {

// The locale name LC_NUMERIC takes from the environment, by the usual precedence.
std::string numericLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return "C";
}

// One separator, from the locale's multibyte text to one Windows-1252 character.
std::string toWindows1252(const char* text, locale_t locale) {
    const locale_t previous = uselocale(locale);
    std::u16string wide;
    std::mbstate_t state{};
    const char* end = text + std::strlen(text);
    while (text < end) {
        wchar_t c = 0;
        const std::size_t used =
            std::mbrtowc(&c, text, static_cast<std::size_t>(end - text), &state);
        if (used == 0 || used > static_cast<std::size_t>(end - text)) {
            break;
        }
        wide += c > 0xFFFF ? u'\uFFFD' : static_cast<char16_t>(c);
        text += used;
    }
    uselocale(previous);
    return encodeWindows1252(wide.substr(0, 1), '\xA0');
}

} // namespace

UserNumberSeparators userNumberSeparators() {
    UserNumberSeparators separators;
    // The character classes come from the same name, so the separators decode in its codeset.
    const locale_t locale =
        newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, numericLocaleName().c_str(), locale_t{});
    if (locale != locale_t{}) {
        const std::string decimal = toWindows1252(nl_langinfo_l(RADIXCHAR, locale), locale);
        separators.thousands1252 = toWindows1252(nl_langinfo_l(THOUSEP, locale), locale);
        if (!decimal.empty()) {
            separators.decimal1252 = decimal;
        }
        freelocale(locale);
    }
    separators.decimalUtf8 = windows1252ToUtf8(separators.decimal1252);
    separators.thousandsUtf8 = windows1252ToUtf8(separators.thousands1252);
    return separators;
}

} // namespace qof::text
