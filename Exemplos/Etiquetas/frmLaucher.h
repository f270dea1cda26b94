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
    // `fabrica`: handed to the configuration window (default: the real report form).
    explicit frmLaucher(const QString& pasta, QWidget* parent = nullptr,
                        frmConfEtiqueta::FabricaRelatorio fabrica = {});

    QTextBrowser* wb = nullptr;
    QPushButton* cmd = nullptr;

    // The open configuration window, if any (owned by this window).
    frmConfEtiqueta* configuracao() const { return m_configuracao; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void cmd_Click();
    void aoTerminarExecucao();

    QString m_pasta;
    frmConfEtiqueta::FabricaRelatorio m_fabrica;
    QPointer<frmConfEtiqueta> m_configuracao;
    // Closed while a run was in progress: closes when the run ends.
    bool m_fecharAoTerminar = false;
};

} // namespace qof::etiquetas
