#include "engine/report/FieldText.h"

#include "platform/text/NumberText.h"

#include <QFont>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QString>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <utility>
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

// A line whose characters' own advances add up to no more than this share of the width fits
// whatever kerning does to it.
constexpr double kSureShare = 0.98;

} // namespace

QString FieldTextFitter::fitLine(Measures& measures, QString line, double width) {
    if (line.size() > kMostUnits) {
        line.truncate(kMostUnits);
    }
    const QFontMetricsF& metrics = measures.metrics;
    double bound = 0;
    for (const QChar c : std::as_const(line)) {
        if (c.unicode() >= measures.latin.size()) {
            bound = width; // not known: lay the line out
            break;
        }
        double& advance = measures.latin[c.unicode()];
        if (advance < 0) {
            advance = metrics.horizontalAdvance(c);
        }
        bound += advance;
    }
    if (bound <= width * kSureShare || metrics.horizontalAdvance(line) <= width) {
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

FieldTextFitter::Measures& FieldTextFitter::measures(const FieldFont& font) {
    const int points = text::toInt16HalfEven(font.size);
    FontKey key{font.name, points, font.bold, font.italic};
    auto it = m_measures.find(key);
    if (it == m_measures.end()) {
        QFont qfont(QString::fromStdString(font.name));
        // Twips: 20 a point.
        qfont.setPixelSize(std::max(1, 20 * points));
        qfont.setBold(font.bold);
        qfont.setItalic(font.italic);
        Measures fresh{QFontMetricsF(qfont), {}};
        fresh.latin.fill(-1);
        it = m_measures.emplace(std::move(key), std::move(fresh)).first;
    }
    return it->second;
}

std::u16string FieldTextFitter::fit(const FieldFont& font, const std::u16string& text, double width,
                                    double height) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        qCInfo(lcText) << "no GUI application: field texts are not measured";
        return text;
    }
    Measures& fontMeasures = measures(font);
    const double lineHeight = fontMeasures.metrics.height();
    if (lineHeight > height) {
        return {};
    }
    QString all = QString::fromStdU16String(text);
    if (all.contains(QLatin1Char('\r')) || all.contains(QLatin1Char('\n'))) {
        all.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        all.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    }
    all.replace(QLatin1Char('\t'), QLatin1Char(' '));
    const QStringList lines = all.split(QLatin1Char('\n'));
    QStringList kept;
    for (const QString& line : lines) {
        if (lineHeight * static_cast<double>(kept.size() + 1) > height) {
            break;
        }
        kept << fitLine(fontMeasures, line, width);
    }
    while (!kept.isEmpty() && kept.back().isEmpty()) {
        kept.removeLast();
    }
    return kept.join(QStringLiteral("\r\n")).toStdU16String();
}

} // namespace qof::report
