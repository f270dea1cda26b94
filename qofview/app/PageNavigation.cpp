#include "qofview/app/PageNavigation.h"

namespace qof::app {

void PageNavigation::reset(std::int32_t startPage, std::int32_t endPage) {
    m_start = startPage;
    m_end = endPage;
    m_current = startPage;
    m_shown = startPage;
}

bool PageNavigation::markShown() {
    if (m_shown == m_current) {
        return false;
    }
    m_shown = m_current;
    return true;
}

bool PageNavigation::previous() {
    if (m_current <= 1) {
        return false;
    }
    --m_current;
    return true;
}

bool PageNavigation::next() {
    if (m_current >= m_end) {
        return false;
    }
    ++m_current;
    return true;
}

bool PageNavigation::goTo(std::int32_t page) {
    if (page <= 0 || page < m_start || page > m_end) {
        return false;
    }
    m_current = page;
    return true;
}

QString PageNavigation::label() const {
    return QString::number(m_current) + QLatin1Char('/') + QString::number(m_end);
}

QString pageEntryText(const QString& label) {
    const qsizetype slash = label.indexOf(QLatin1Char('/'));
    return slash < 0 ? label : label.left(slash);
}

} // namespace qof::app
