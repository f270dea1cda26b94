// The label configuration window: a model from the sample database, its geometry in
// millimetres, where printing begins on the first sheet, and "Imprimir". Modeless, owned by
// the launcher; closing it unloads it (it deletes itself).
#pragma once

#include "Exemplos/Etiquetas/Modelos.h"
#include "Exemplos/Etiquetas/ValidaCampo.h"

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qof::etiquetas {

class rlt_Etiquetas;

class frmConfEtiqueta : public QWidget {
    Q_OBJECT
public:
    // Makes the report form for one "Imprimir" as a hidden child of `pai` (the window, so that
    // its message boxes centre on it); the default makes an rlt_Etiquetas on `pasta`.
    using FabricaRelatorio = std::function<std::unique_ptr<rlt_Etiquetas>(QWidget* pai)>;

    // `pasta`: the program's folder (the database is in the folder above it).
    frmConfEtiqueta(const QString& pasta, QWidget* owner, FabricaRelatorio fabrica = {});
    ~frmConfEtiqueta() override;

    QComboBox* cmbModelo = nullptr;
    QLineEdit* txtLinIni = nullptr;
    QLineEdit* txtColIni = nullptr;
    QCheckBox* chkVisualizar = nullptr;
    QPushButton* cmdImprimir = nullptr;
    QLineEdit* txtAltura = nullptr;
    QLineEdit* txtLargura = nullptr;
    QLineEdit* txtMSup = nullptr;
    QLineEdit* txtMInf = nullptr;
    QLineEdit* txtMEsq = nullptr;
    QLineEdit* txtColunas = nullptr;
    std::array<QLabel*, 15> lbl{};
    // Beside "Imprimir": one sheet of the chosen model's label outlines, previewed or printed
    // as "Imprimir" would, to check a printer against a sheet of labels before printing them.
    QPushButton* cmdTeste = nullptr;

    // The models listed, entry i of cmbModelo for record i.
    const std::vector<Modelo>& modelos() const { return Modelos; }

    // A run of "Imprimir" is in progress (the viewer or the spooler works).
    bool emExecucao() const { return m_emExecucao; }

signals:
    // A run of "Imprimir" has ended.
    void execucaoTerminada();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void criarControles();
    QLineEdit* caixa(const char* nome, int left, int top, int width, const QString& texto);
    void Form_Load();
    void cmbModelo_Click();
    void cmdImprimir_Click();
    void cmdTeste_Click();
    // The report form set up from the boxes and the chosen model, or null (a message said why)
    // when a run is in progress or the boxes hold no usable geometry.
    std::unique_ptr<rlt_Etiquetas> preparaRelatorio();
    // Runs `executar` on a prepared report form, with the window's in-progress state.
    void executa(const std::function<void(rlt_Etiquetas&)>& executar);
    void Form_Unload();

    QString m_pasta;
    FabricaRelatorio m_fabrica;
    std::vector<Modelo> Modelos;
    // The sheet of the chosen model (paper and gaps, not in the boxes); A4 without gaps when
    // no model is chosen.
    Modelo m_folha;
    // A run is in progress (the engine keeps the event loop going while the viewer or the
    // spooler works): a second "Imprimir" is refused and closing waits for the run's end.
    bool m_emExecucao = false;
    bool m_fecharAoTerminar = false;
};

} // namespace qof::etiquetas
