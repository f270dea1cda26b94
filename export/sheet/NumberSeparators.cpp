#include "export/sheet/NumberSeparators.h"

#include "platform/text/UserNumberSeparators.h"

namespace qof::sheet {

NumberSeparators NumberSeparators::fromUserLocale() {
    const text::UserNumberSeparators user = text::userNumberSeparators();
    return {user.decimal1252, user.thousands1252};
}

} // namespace qof::sheet
