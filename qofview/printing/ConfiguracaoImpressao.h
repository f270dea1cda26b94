// The print setup dialog's state and steps, apart from its window: the public properties the
// viewer sets and reads, the state of every control, and the steps that fill the lists from the
// selected printer's driver and turn the user's choices into results. frm_Configurar shows this
// state and hands the user's edits back. Printer and spooler calls that fail are skipped.
#pragma once

#include "platform/printing/PrinterCapabilities.h"
#include "platform/printing/Printers.h"

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

namespace qof::viewerprinting {

struct EntradaLista {
    QString texto;
    std::int32_t codigo = 0;
};

// Indices of the option groups; Nenhuma: no option of the group is set.
enum OpcaoPagina : int { PaginaNenhuma = -1, PaginaTodas = 0, PaginaDe = 1, PaginaSelecao = 2 };
enum OpcaoQualidade : int {
    QualidadeNenhuma = -1,
    QualidadeAlta = 0,
    QualidadeNormal = 1,
    QualidadeRascunho = 2,
    QualidadePersonalizada = 3,
};
enum OpcaoCor : int { CorNenhuma = -1, CorBrancoPreto = 0, CorColorido = 1 };
enum OpcaoOrientacao : int {
    OrientacaoNenhuma = -1,
    OrientacaoRetrato = 0,
    OrientacaoPaisagem = 1
};

// The leading number of a text the user typed, rounded halves to even; 0 without one.
double ValorNumerico(const QString& texto);

// A name from a capability buffer, cut at its first NUL (a piece without one is taken whole).
std::string StripNull(const std::string& piece);

class ConfiguracaoImpressao {
public:
    ConfiguracaoImpressao(qof::printing::Printers& printers,
                          const qof::printing::PrinterCapabilities& spooler);

    // Public properties: in = set before Load, out = read after Ok.
    std::string DeviceName;        // in/out
    std::string DevicePort;        // in; the selected printer's port
    std::int32_t PaperSize = 0;    // in/out
    std::int32_t PaperBin = 0;     // in/out; 7 in: preselect the driver's default source
    std::int32_t Orientation = 0;  // in/out; 1 portrait, 2 landscape
    std::int32_t ColorMode = 0;    // in/out; 0 in: the driver's current setting
    std::int32_t PrintQuality = 0; // in/out; 0 in: the driver's current setting
    std::int32_t PageFrom = 0;     // in/out
    std::int32_t PageTo = 0;       // in/out; 0 no upper limit
    std::int16_t Copies = 0;       // in/out
    bool UseDefaultPaper = false;  // in/out
    std::int16_t MaxCopies = 0;    // in; <= 0 no limit
    std::int16_t LinguaInterface = 0;
    bool ResultOk = false; // out

    // Enables the page frame with its three options (all enabled until Load disables Seleção).
    void setPageSelection(bool enabled);

    // The load step: page range, copies, then the printer list, whose selection fills the rest.
    void Load();
    void LoadPrinters();
    // The printer at list position `index` becomes the selection (by the user or by code).
    void SelectPrinter(int index);
    void ReadDeviceDefaults();
    void SelectOrientation();
    void LoadPapers();
    void LoadBins();
    void LoadResolutions();
    void SelectQuality(std::int32_t deviceQuality);
    void SortResolutions();
    void SelectColor(std::int32_t deviceColor);
    std::vector<std::int16_t> GetCapabilityCodes(qof::printing::Capability capability) const;
    std::vector<std::string> GetCapabilityNames(qof::printing::Capability capability,
                                                int width) const;
    bool PrinterExists(const std::string& name) const;

    std::int32_t ValidDpi() const;
    std::int16_t ValidCopies() const;
    // Leaving txt_Dpi / txt_Copias replaces the text with the valid value.
    void DpiLeft();
    void CopiasLeft();
    // A change of either page box selects "De".
    void PaginaTextoAlterado();

    void Ok();
    void Cancelar();

    // Control state, shown by the window. List positions are indices, -1 without selection.
    std::vector<std::string> impressoras;
    int impressoraSelecionada = -1;
    std::vector<EntradaLista> papeis;
    int papelSelecionado = -1;
    std::vector<EntradaLista> bandejas;
    int bandejaSelecionada = -1;
    OpcaoPagina pagina = PaginaNenhuma;
    bool paginasHabilitadas = true;
    bool selecaoHabilitada = true;
    QString paginaDe;
    QString paginaAte;
    OpcaoCor cor = CorNenhuma;
    OpcaoOrientacao orientacao = OrientacaoNenhuma;
    OpcaoQualidade qualidade = QualidadeNenhuma;
    QString dpi;
    QString copias;

    // Private state of the instance, readable for the window and for tests.
    const std::vector<std::int32_t>& Resolutions() const { return m_resolutions; }
    std::int16_t DpiLow() const { return m_dpiLow; }
    std::int16_t DpiMiddle() const { return m_dpiMiddle; }
    std::int16_t DpiHigh() const { return m_dpiHigh; }
    std::int16_t DeviceColor() const { return m_deviceColor; }
    std::int16_t DeviceQuality() const { return m_deviceQuality; }
    std::int16_t DeviceBin() const { return m_deviceBin; }
    std::int16_t DevicePaper() const { return m_devicePaper; }

private:
    void fillList(std::vector<EntradaLista>& list, qof::printing::Capability names, int width,
                  qof::printing::Capability codes);

    qof::printing::Printers& m_printers;
    const qof::printing::PrinterCapabilities& m_spooler;
    std::vector<std::int32_t> m_resolutions;
    std::int16_t m_dpiLow = 0;
    std::int16_t m_dpiMiddle = 0;
    std::int16_t m_dpiHigh = 0;
    std::int16_t m_deviceColor = 0;
    std::int16_t m_deviceQuality = 0;
    std::int16_t m_deviceBin = 0;
    std::int16_t m_devicePaper = 0;
};

} // namespace qof::viewerprinting
