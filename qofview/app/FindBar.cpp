#include "qofview/app/FindBar.h"

#include "qofview/app/TextTable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace qof::app {

FindBar::FindBar(std::int16_t lingua, QWidget* parent)
    : QWidget(parent), m_caption(new QLabel(Texto(TxtLocalizar, lingua), this)),
      m_edit(new QLineEdit(this)), m_status(new QLabel(this)) {
    setObjectName(QStringLiteral("findBar"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 3, 6, 3);
    m_caption->setBuddy(m_edit);
    m_edit->setObjectName(QStringLiteral("findText"));
    m_edit->setClearButtonEnabled(true);
    m_edit->setMinimumWidth(200);
    m_edit->setMaximumWidth(320);
    m_status->setObjectName(QStringLiteral("findStatus"));
    layout->addWidget(m_caption);
    layout->addWidget(m_edit);
    layout->addWidget(m_status, 1);
    hide();
}

int FindBar::barHeight() const {
    return sizeHint().height();
}

} // namespace qof::app
