#include "qofview/app/PageNavigation.h"

namespace qof::app {

void PageNavigation::reset(std::int32_t startPage, std::int32_t endPage) {
    start_ = startPage;
    end_ = endPage;
    current_ = startPage;
    shown_ = startPage;
}

bool PageNavigation::markShown() {
    if (shown_ == current_) {
        return false;
    }
    shown_ = current_;
    return true;
}

bool PageNavigation::previous() {
    if (current_ <= 1) {
        return false;
    }
    --current_;
    return true;
}

bool PageNavigation::next() {
    if (current_ >= end_) {
        return false;
    }
    ++current_;
    return true;
}

bool PageNavigation::goTo(std::int32_t page) {
    if (page <= 0 || page < start_ || page > end_) {
        return false;
    }
    current_ = page;
    return true;
}

QString PageNavigation::label() const {
    return QString::number(current_) + QLatin1Char('/') + QString::number(end_);
}

QString pageEntryText(const QString& label) {
    const qsizetype slash = label.indexOf(QLatin1Char('/'));
    return slash < 0 ? label : label.left(slash);
}

} // namespace qof::app
