// The print progress window: the report's name, the animated printer, the progress line and
// "Cancelar". Imprimir runs the print run (PrintRun) and gives way to the window
// system after every page, so that "Cancelar", Esc and close attempts reach it. The viewer owns
// it, shows it for each run and hides it after.
#pragma once

#include "qofview/printing/PrintRun.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace qof::viewerprinting {

class ctk_AnmPrn;

class frm_Impressao : public QDialog {
    Q_OBJECT

public:
    explicit frm_Impressao(QWidget* owner = nullptr);

    void setArquivo(PrintableReport* arquivo) { m_run.setArquivo(arquivo); }
    void setPageIni(std::int32_t page) { m_run.setPageIni(page); }
    void setPageFin(std::int32_t page) { m_run.setPageFin(page); }
    void setCopies(std::int32_t copies) { m_run.setCopies(copies); }
    void setCancelar(bool cancelar) { m_run.setCancelar(cancelar); }
    bool EmAndamento() const { return m_run.EmAndamento(); }
    void setLinguaInterface(std::int16_t lingua);
    void setTitulo(const QString& nomeArquivo);

    FimImpressao Imprimir(qof::printing::PrinterDevice& printer, const std::string& documentName);
    // The failure that ended the last run with FimImpressao::Falhou.
    const std::string& erro() const { return m_run.erro(); }

    QLabel* lbl_Titulo = nullptr;
    QLabel* lbl_Msg = nullptr;
    QPushButton* cmd_Cancela = nullptr;
    ctk_AnmPrn* Anm_Impressora = nullptr;

public slots:
    void reject() override; // Esc and "Cancelar"

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    PrintRun m_run;
    QString m_tag; // prefix of the progress line
};

} // namespace qof::viewerprinting
