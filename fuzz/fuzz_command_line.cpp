// Feeds arbitrary text (UTF-8) to the viewer's command-line parser, the open dialog's filter
// conversion and the zoom and page entry readers; the first byte picks the locale's language.
#include "qofview/app/CommandLine.h"
#include "qofview/app/NumberEntry.h"
#include "qofview/app/OpenDialogFilter.h"
#include "qofview/app/ZoomLayout.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const auto lingua = static_cast<std::int16_t>(data[0] & 1);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1),
                                           static_cast<qsizetype>(size - 1));
    const qof::app::CommandLine parsed =
        qof::app::ParseCommandLine(text.split(QChar(u' ')), lingua);
    if (parsed.lingua < 0 || parsed.lingua > 3 || parsed.fileName.size() > text.size()) {
        __builtin_trap();
    }
    const std::int16_t zoom = qof::app::typedZoom(text);
    if (zoom < 10 || zoom > 800) {
        __builtin_trap();
    }
    for (const qof::app::FilterPair& pair : qof::app::FilterPairs(qof::app::BuildFilter(text))) {
        if (pair.description.contains(QChar(u'|')) || pair.pattern.contains(QChar(u':'))) {
            __builtin_trap();
        }
    }
    qof::app::steppedZoom(text, lingua == 1, static_cast<int>(text.size()));
    qof::app::leadingInt32(text);
    return 0;
}
