#include "qofview/printing/ConfiguracaoImpressao.h"

#include "platform/text/NumberText.h"

#include <algorithm>
#include <limits>

namespace qof::viewerprinting {

using qof::printing::bestEffort;
using qof::printing::Capability;

namespace {

constexpr int kLarguraPapel = 64;   // characters per paper name
constexpr int kLarguraBandeja = 24; // characters per paper-source name
constexpr std::int32_t kBandejaAutomatica = 7;

template <typename Int> bool cabe(double value) {
    return value >= std::numeric_limits<Int>::min() && value <= std::numeric_limits<Int>::max();
}

// Rounded to 32 bits; 0 when it does not fit.
std::int32_t inteiro32(double value) {
    return cabe<std::int32_t>(value) ? static_cast<std::int32_t>(value) : 0;
}

QString decimal(std::int32_t value) {
    return QString::number(value);
}

} // namespace

double ValorNumerico(const QString& texto) {
    return qof::text::roundHalfEven(qof::text::leadingNumber(texto.toStdU16String()));
}

std::string StripNull(const std::string& piece) {
    return piece.substr(0, piece.find('\0'));
}

ConfiguracaoImpressao::ConfiguracaoImpressao(qof::printing::Printers& printers,
                                             const qof::printing::PrinterCapabilities& spooler)
    : m_printers(printers), m_spooler(spooler) {}

void ConfiguracaoImpressao::setPageSelection(bool enabled) {
    paginasHabilitadas = enabled;
    selecaoHabilitada = enabled;
}

void ConfiguracaoImpressao::Load() {
    if ((PageFrom != 0 && PageFrom != 1) || PageTo != 0) {
        pagina = PaginaDe;
        paginaDe = PageFrom != 0 ? decimal(PageFrom) : QString();
        paginaAte = PageTo != 0 ? decimal(PageTo) : QString();
    } else {
        pagina = PaginaTodas;
    }
    selecaoHabilitada = false;
    if (Copies <= 0) {
        copias = QStringLiteral("1");
    } else {
        copias = decimal(Copies);
        CopiasLeft();
    }
    LoadPrinters();
}

void ConfiguracaoImpressao::LoadPrinters() {
    std::string procurada = DeviceName;
    if (procurada.empty()) {
        bestEffort([&] { procurada = m_printers.current().deviceName(); });
    }
    impressoras.clear();
    int selecionada = -1;
    int total = 0;
    bestEffort([&] { total = m_printers.count(); });
    for (int i = 0; i < total; ++i) {
        std::string nome;
        // A failing entry keeps its place, so that position k stays entry k of the list.
        bestEffort([&] { nome = m_printers.entry(i).deviceName; });
        impressoras.push_back(nome);
        if (nome == procurada) {
            selecionada = i;
        }
    }
    impressoraSelecionada = -1;
    if (selecionada < 0 && !impressoras.empty()) {
        selecionada = 0;
    }
    if (selecionada >= 0) {
        SelectPrinter(selecionada);
    }
}

void ConfiguracaoImpressao::SelectPrinter(int index) {
    if (index < 0 || index >= static_cast<int>(impressoras.size())) {
        return;
    }
    impressoraSelecionada = index;
    bestEffort([&] {
        const qof::printing::PrinterEntry entry = m_printers.entry(index);
        DeviceName = entry.deviceName;
        DevicePort = entry.port;
    });
    ReadDeviceDefaults();
    SelectOrientation();
    LoadPapers();
    LoadBins();
    LoadResolutions();
    SelectQuality(m_deviceQuality);
    SelectColor(m_deviceColor);
}

void ConfiguracaoImpressao::ReadDeviceDefaults() {
    const std::optional<qof::printing::DeviceSettings> settings =
        m_spooler.deviceSettings(DeviceName);
    if (!settings) {
        return;
    }
    m_deviceColor = static_cast<std::int16_t>(settings->colorMode & 0xFF);
    m_deviceBin = settings->paperSource;
    m_deviceQuality = settings->printQuality;
    m_devicePaper = settings->paperSize;
}

void ConfiguracaoImpressao::SelectOrientation() {
    const bool temPaisagem = m_spooler.count(DeviceName, DevicePort, Capability::Orientation) != 0;
    orientacao = temPaisagem && Orientation != 1 ? OrientacaoPaisagem : OrientacaoRetrato;
}

std::vector<std::int16_t> ConfiguracaoImpressao::GetCapabilityCodes(Capability capability) const {
    const int n = m_spooler.count(DeviceName, DevicePort, capability);
    if (n <= 0) {
        return {};
    }
    std::vector<std::int16_t> codes = m_spooler.codes(DeviceName, DevicePort, capability);
    codes.resize(static_cast<std::size_t>(n), 0);
    return codes;
}

std::vector<std::string> ConfiguracaoImpressao::GetCapabilityNames(Capability capability,
                                                                   int width) const {
    const int n = m_spooler.count(DeviceName, DevicePort, capability);
    if (n <= 0 || width <= 0) {
        return {};
    }
    const auto w = static_cast<std::size_t>(width);
    std::string buffer(static_cast<std::size_t>(n) * w, '\0');
    const std::string answer = m_spooler.names(DeviceName, DevicePort, capability, width);
    buffer.replace(0, std::min(answer.size(), buffer.size()), answer, 0, buffer.size());
    std::vector<std::string> names;
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
        names.push_back(StripNull(buffer.substr(i * w, w)));
    }
    return names;
}

void ConfiguracaoImpressao::fillList(std::vector<EntradaLista>& list, Capability namesCapability,
                                     int width, Capability codesCapability) {
    const std::vector<std::string> names = GetCapabilityNames(namesCapability, width);
    const std::vector<std::int16_t> codes = GetCapabilityCodes(codesCapability);
    list.clear();
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // A driver may name fewer entries than it has codes: those stay without a name.
        const std::string name = i < names.size() ? names[i] : std::string();
        list.push_back(
            {QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())), codes[i]});
    }
}

void ConfiguracaoImpressao::LoadPapers() {
    fillList(papeis, Capability::PaperNames, kLarguraPapel, Capability::PaperCodes);
    papelSelecionado = -1;
    for (std::size_t i = 0; i < papeis.size(); ++i) {
        if (papeis[i].codigo == PaperSize) {
            papelSelecionado = static_cast<int>(i);
        }
    }
    if (papelSelecionado < 0 && !papeis.empty()) {
        papelSelecionado = 0;
    }
}

void ConfiguracaoImpressao::LoadBins() {
    fillList(bandejas, Capability::PaperSourceNames, kLarguraBandeja, Capability::PaperSourceCodes);
    const std::int32_t procurada = PaperBin == kBandejaAutomatica ? m_deviceBin : PaperBin;
    bandejaSelecionada = -1;
    for (std::size_t i = 0; i < bandejas.size() && bandejaSelecionada < 0; ++i) {
        if (bandejas[i].codigo == procurada) {
            bandejaSelecionada = static_cast<int>(i);
        }
    }
}

void ConfiguracaoImpressao::LoadResolutions() {
    m_resolutions.clear();
    const auto n =
        static_cast<std::int16_t>(m_spooler.count(DeviceName, DevicePort, Capability::Resolutions));
    if (n <= 0) {
        return;
    }
    std::vector<std::int32_t> values = m_spooler.resolutions(DeviceName, DevicePort);
    values.resize(2 * static_cast<std::size_t>(n), 0);
    for (std::size_t k = 0; k < static_cast<std::size_t>(n); ++k) {
        m_resolutions.push_back(values[2 * k]);
    }
}

void ConfiguracaoImpressao::SortResolutions() {
    // The dialog's exchange sort (each place takes the smallest of the rest) leaves plain
    // numbers in rising order, which std::sort gives without its quadratic cost.
    std::sort(m_resolutions.begin(), m_resolutions.end());
}

void ConfiguracaoImpressao::SelectQuality(std::int32_t p) {
    const std::size_t n = m_resolutions.size();
    if (n == 0) {
        m_dpiLow = m_dpiMiddle = m_dpiHigh = static_cast<std::int16_t>(p);
    } else if (n <= 2) {
        m_dpiLow = static_cast<std::int16_t>(m_resolutions.front());
        m_dpiHigh = static_cast<std::int16_t>(m_resolutions.back());
        m_dpiMiddle = m_dpiLow == m_dpiHigh
                          ? m_dpiLow
                          : static_cast<std::int16_t>((m_dpiHigh - m_dpiLow) / 2 + m_dpiLow);
    } else {
        SortResolutions();
        m_dpiLow = static_cast<std::int16_t>(m_resolutions.front());
        m_dpiHigh = static_cast<std::int16_t>(m_resolutions.back());
        m_dpiMiddle = static_cast<std::int16_t>(m_resolutions[n / 2]);
    }

    if (PrintQuality < 0) {
        switch (PrintQuality) {
        case -4:
            qualidade = QualidadeAlta;
            break;
        case -3:
            qualidade = QualidadeNormal;
            break;
        case -2:
        case -1:
            qualidade = QualidadeRascunho;
            break;
        default:
            qualidade = QualidadeNenhuma;
        }
        return;
    }
    const std::int32_t q = PrintQuality != 0 ? PrintQuality : p;
    if (q == m_dpiHigh) {
        qualidade = QualidadeAlta;
    } else if (q == m_dpiMiddle) {
        qualidade = QualidadeNormal;
    } else if (q == m_dpiLow) {
        qualidade = QualidadeRascunho;
    } else {
        qualidade = QualidadePersonalizada;
        dpi = decimal(q);
        DpiLeft();
    }
}

void ConfiguracaoImpressao::SelectColor(std::int32_t p) {
    const std::int32_t c = ColorMode != 0 ? ColorMode : p;
    cor = c == 1 ? CorBrancoPreto : c == 2 ? CorColorido : CorNenhuma;
}

bool ConfiguracaoImpressao::PrinterExists(const std::string& name) const {
    int total = 0;
    bestEffort([&] { total = m_printers.count(); });
    for (int i = 0; i < total; ++i) {
        bool found = false;
        bestEffort([&] { found = m_printers.entry(i).deviceName == name; });
        if (found) {
            return true;
        }
    }
    return false;
}

std::int32_t ConfiguracaoImpressao::ValidDpi() const {
    const std::int32_t v = inteiro32(ValorNumerico(dpi));
    if (m_resolutions.empty()) {
        return 0;
    }
    if (v > m_dpiHigh) {
        return m_dpiHigh;
    }
    if (v < m_dpiLow) {
        return m_dpiLow;
    }
    return v;
}

std::int16_t ConfiguracaoImpressao::ValidCopies() const {
    const double v = ValorNumerico(copias);
    if (!cabe<std::int16_t>(v) || v == 0) {
        return 1;
    }
    if (MaxCopies > 0 && v > MaxCopies) {
        return MaxCopies;
    }
    return static_cast<std::int16_t>(v);
}

void ConfiguracaoImpressao::DpiLeft() {
    dpi = decimal(ValidDpi());
}

void ConfiguracaoImpressao::CopiasLeft() {
    copias = decimal(ValidCopies());
}

void ConfiguracaoImpressao::PaginaTextoAlterado() {
    if (pagina != PaginaDe) {
        pagina = PaginaDe;
    }
}

void ConfiguracaoImpressao::Ok() {
    if (cor == CorBrancoPreto) {
        ColorMode = 1;
    } else if (cor == CorColorido) {
        ColorMode = 2;
    }
    if (orientacao == OrientacaoRetrato) {
        Orientation = 1;
    } else if (orientacao == OrientacaoPaisagem) {
        Orientation = 2;
    }

    std::int32_t a = 0;
    if (qualidade == QualidadePersonalizada) {
        a = static_cast<std::int16_t>(ValidDpi());
    } else if (!m_resolutions.empty()) {
        a = qualidade == QualidadeAlta       ? m_dpiHigh
            : qualidade == QualidadeNormal   ? m_dpiMiddle
            : qualidade == QualidadeRascunho ? m_dpiLow
                                             : 0;
    } else {
        a = qualidade == QualidadeAlta       ? -4
            : qualidade == QualidadeNormal   ? -3
            : qualidade == QualidadeRascunho ? -1
                                             : 0;
    }
    if (a != m_deviceQuality) {
        PrintQuality = a;
    }

    if (papelSelecionado >= 0) {
        PaperSize = papeis[static_cast<std::size_t>(papelSelecionado)].codigo;
        if (PaperSize != m_devicePaper && UseDefaultPaper) {
            UseDefaultPaper = false;
        }
    }
    if (bandejaSelecionada >= 0) {
        const std::int32_t code = bandejas[static_cast<std::size_t>(bandejaSelecionada)].codigo;
        if (code != m_deviceBin) {
            PaperBin = code;
        }
    }

    if (pagina == PaginaDe) {
        PageFrom = qof::text::toInt32HalfEven(ValorNumerico(paginaDe));
        PageTo = qof::text::toInt32HalfEven(ValorNumerico(paginaAte));
    } else {
        PageFrom = 0;
        PageTo = 0;
    }
    Copies = ValidCopies();
    ResultOk = true;
}

void ConfiguracaoImpressao::Cancelar() {
    ResultOk = false;
}

} // namespace qof::viewerprinting
