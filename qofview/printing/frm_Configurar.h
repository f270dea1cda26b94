// The print setup dialog: a thin window over ConfiguracaoImpressao, which holds the properties,
// the controls' state and the steps. Modeless and owned by the viewer; the viewer waits for it
// in LoopEspera.
#pragma once

#include "qofview/printing/ConfiguracaoImpressao.h"

#include <QDialog>
#include <array>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qof::viewerprinting {

class frm_Configurar : public QDialog {
    Q_OBJECT

public:
    frm_Configurar(qof::printing::Printers& printers,
                   const qof::printing::PrinterCapabilities& spooler, QWidget* owner = nullptr);

    // The public properties, set before Carregar and read after Ok.
    ConfiguracaoImpressao& Dados() { return m_dados; }

    // The load step: captions in LinguaInterface, centred, lists filled from the printer.
    void Carregar();
    // Returns when Ok or Cancelar ended the dialog, processing window events meanwhile.
    void LoopEspera();
    bool PrinterExists(const std::string& name) const { return m_dados.PrinterExists(name); }
    void LoadPapers();

    QLabel* lbl_Impressora = nullptr;
    QLabel* lbl_Papel = nullptr;
    QLabel* lbl_Bandeja = nullptr;
    QLabel* lbl_To = nullptr;
    QLabel* lbl_Dpi = nullptr;
    QLabel* lbl_Copias = nullptr;
    QComboBox* cmb_Printers = nullptr;
    QComboBox* cmb_PrinterPapers = nullptr;
    QComboBox* cmb_PrinterBins = nullptr;
    QGroupBox* fra_Paginas = nullptr;
    std::array<QRadioButton*, 3> opt_Pagina{};
    QLineEdit* txt_PaginaDe = nullptr;
    QLineEdit* txt_PaginaAte = nullptr;
    QLineEdit* txt_Selecao = nullptr;
    QGroupBox* fra_Cores = nullptr;
    std::array<QLabel*, 2> img_Cor{};
    std::array<QRadioButton*, 2> opt_Cor{};
    QGroupBox* fra_Orientacao = nullptr;
    std::array<QLabel*, 2> img_Orientacao{};
    std::array<QRadioButton*, 2> opt_Orientacao{};
    QGroupBox* fra_Qualidade = nullptr;
    std::array<QRadioButton*, 4> opt_Qualidade{};
    QLineEdit* txt_Dpi = nullptr;
    QLineEdit* txt_Copias = nullptr;
    QPushButton* cmd_Ok = nullptr;
    QPushButton* cmd_Cancela = nullptr;

public slots:
    void accept() override; // Ok, Enter
    void reject() override; // Cancelar, Esc, the close control

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void criarControles();
    void mostrar();   // the model's state into the controls
    void lerTextos(); // the text boxes into the model
    void terminar(bool ok);

    ConfiguracaoImpressao m_dados;
    QButtonGroup* m_pagina = nullptr;
    QButtonGroup* m_cor = nullptr;
    QButtonGroup* m_orientacao = nullptr;
    QButtonGroup* m_qualidade = nullptr;
    bool m_waitDone = true;
};

} // namespace qof::viewerprinting
