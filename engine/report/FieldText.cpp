#include "engine/report/FieldText.h"

#include "platform/text/NumberText.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QString>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <vector>

namespace qof::report {
namespace {

Q_LOGGING_CATEGORY(lcText, "qof.report.text", QtWarningMsg)

// No label line holds more characters than this; a longer value is cut before it is measured,
// so that a hostile value costs no more than a full line.
constexpr qsizetype kMostUnits = 4096;

// Grapheme boundaries of `line`, 0 and its length included.
std::vector<qsizetype> boundaries(const QString& line) {
    std::vector<qsizetype> at{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, line);
    while (finder.toNextBoundary() > 0) {
        at.push_back(finder.position());
    }
    if (at.back() != line.size()) {
        at.push_back(line.size());
    }
    return at;
}

QString fitLine(const QFontMetricsF& metrics, QString line, double width) {
    if (line.size() > kMostUnits) {
        line.truncate(kMostUnits);
    }
    if (metrics.horizontalAdvance(line) <= width) {
        return line;
    }
    // The longest start that fits: widths grow with the number of characters kept.
    const std::vector<qsizetype> at = boundaries(line);
    std::size_t low = 0, high = at.size() - 1; // at[low] fits, at[high] does not
    while (high - low > 1) {
        const std::size_t middle = low + (high - low) / 2;
        if (metrics.horizontalAdvance(line.left(at[middle])) <= width) {
            low = middle;
        } else {
            high = middle;
        }
    }
    line.truncate(at[low]);
    while (!line.isEmpty() && line.back() == QLatin1Char(' ')) {
        line.chop(1);
    }
    return line;
}

} // namespace

std::u16string fitFieldText(const FieldFont& font, const std::u16string& text, double width,
                            double height) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        qCInfo(lcText) << "no GUI application: field texts are not measured";
        return text;
    }
    QFont qfont(QString::fromStdString(font.name));
    // Twips: 20 a point.
    qfont.setPixelSize(std::max(1, 20 * static_cast<int>(text::toInt16HalfEven(font.size))));
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    const QFontMetricsF metrics(qfont);

    QString all = QString::fromStdU16String(text);
    all.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    all.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    all.replace(QLatin1Char('\t'), QLatin1Char(' '));
    const QStringList lines = all.split(QLatin1Char('\n'));
    QStringList kept;
    for (const QString& line : lines) {
        if (metrics.height() * static_cast<double>(kept.size() + 1) > height) {
            break;
        }
        kept << fitLine(metrics, line, width);
    }
    while (!kept.isEmpty() && kept.back().isEmpty()) {
        kept.removeLast();
    }
    return kept.join(QStringLiteral("\r\n")).toStdU16String();
}

} // namespace qof::report
