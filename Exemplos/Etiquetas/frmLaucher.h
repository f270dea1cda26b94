// The launcher: a page about the example and the button that opens the label configuration.
#pragma once

#include "Exemplos/Etiquetas/frmConfEtiqueta.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace qof::etiquetas {

class frmLaucher : public QWidget {
    Q_OBJECT
public:
    // `pasta`: the program's folder, where the page and (one level up) the database are.
    explicit frmLaucher(const QString& pasta, QWidget* parent = nullptr);

    QTextBrowser* wb = nullptr;
    QPushButton* cmd = nullptr;

    // The open configuration window, if any (owned by this window).
    frmConfEtiqueta* configuracao() const { return m_configuracao; }

private:
    void Form_Load();
    void cmd_Click();

    QString m_pasta;
    QPointer<frmConfEtiqueta> m_configuracao;
};

} // namespace qof::etiquetas
