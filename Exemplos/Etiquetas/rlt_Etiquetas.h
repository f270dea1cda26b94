// The label report form: carries the report engine's main control, the detail section (one
// label) and its three fields, and drives one run per Config. Never shown.
#pragma once

#include "engine/report/ReportMain.h"
#include "engine/report/ReportSection.h"

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace qof::database {
class Recordset;
} // namespace qof::database

namespace qof::etiquetas {

class PassoEtiquetas;

class rlt_Etiquetas : public QWidget {
    Q_OBJECT
public:
    // `pasta`: the program's folder. `saida`: where the report goes (not owned; null: the
    // viewer and the spooler). `parent`: the window its message boxes belong to; the form
    // stays hidden inside it.
    explicit rlt_Etiquetas(const QString& pasta, qof::report::ReportOutput* saida = nullptr,
                           QWidget* parent = nullptr);
    ~rlt_Etiquetas() override;

    // Label geometry, millimetres as typed.
    void setAltura(double mm);
    void setLargura(double mm);
    void setMargemSuperior(double mm);
    void setMargemInferior(double mm);
    void setMargemEsquerda(double mm);
    // Labels per row (0..255: the engine keeps a byte).
    void setColunas(std::int16_t colunas);
    // Row and column (from 1) of the first sheet that receive the first record.
    void setLinhaInicio(std::int16_t linha);
    void setColunaInicio(std::int16_t coluna);
    // The sheet: its paper (the engine's page code, 9 A4, 1 Letter) and the gaps between two
    // labels of a row and between two rows, millimetres. Defaults: A4, no gaps.
    void setPapel(std::int32_t codigo);
    void setEspacoHorizontal(double mm);
    void setEspacoVertical(double mm);

    // Places the fields, opens the data, runs the report and returns when the run is over;
    // afterwards the data is closed and the form is spent (its owner deletes it). A database
    // failure is shown in an error box and nothing runs.
    void Config();
    // One sheet of the outlines of the labels of this geometry, numbered, without data: held
    // against a sheet of labels it shows whether the printer meets them. Previewed or printed
    // as the engine's Visualizar says; the form is spent afterwards, as after Config.
    void ImprimirContornos();

    qof::report::ReportMain& Relatorio() { return m_relatorio; }
    qof::report::ReportSection& Det() { return m_det; }
    qof::report::ReportField& rpfDet(std::size_t index) { return m_det.field(index); }

    // The message box of an error number of the engine (Erro) or of the program.
    void MostraErro(std::int32_t numero);

    // Blank labels still to produce in the current run (for the tests and the events).
    std::int16_t EtiquetasPular() const;

private:
    class Eventos;

    void ConfiguraCampos();
    // The settings every run takes over what was set before: label mode, one copy, the gaps.
    void preparaExecucao();
    // After a printer run that reached the spooler: the printer and the pages sent.
    void informaEnvio();

    QString m_pasta;
    qof::report::ReportMain m_relatorio;
    qof::report::ReportSection m_det;
    std::unique_ptr<Eventos> m_eventos;
    std::unique_ptr<qof::database::Recordset> Registros;
    std::unique_ptr<PassoEtiquetas> m_passo;
    std::string Conexao;
    std::int16_t m_linhaInicio = 0;
    std::int16_t m_colunaInicio = 0;
    std::int16_t m_etiquetasPular = 0;
    double m_espacoHorizontal = 0; // mm
    double m_espacoVertical = 0;
};

} // namespace qof::etiquetas
