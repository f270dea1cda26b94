#include "qofview/printing/ConfiguracaoImpressao.h"

#include "platform/printing/MemoryCapabilities.h"
#include "platform/printing/MemoryPrinters.h"

#include <gtest/gtest.h>

namespace qof::viewerprinting {
namespace {

using qof::printing::DeviceSettings;
using qof::printing::MemoryDriver;

qof::printing::MemoryPrinters officeAndLaser() {
    qof::printing::MemoryPrinters printers;
    printers.add("Office", "port:0");
    printers.add("Laser", "port:1");
    return printers;
}

class Configuracao : public ::testing::Test {
protected:
    Configuracao() {
        MemoryDriver laser;
        laser.paperCodes = {1, 9, 5};
        laser.paperNames = {"Letter", "A4", "Legal"};
        laser.sourceCodes = {7, 257, 4};
        laser.sourceNames = {"Auto", "Tray 1", "Manual"};
        laser.resolutions = {{150, 150}, {300, 300}, {600, 600}};
        laser.settings = DeviceSettings{2, 257, 600, 9};
        spooler.setDriver("Laser", laser);
        spooler.setDriver("Office", laser);
    }

    // The dialog as the viewer opens it, for printer `device`.
    ConfiguracaoImpressao& aberta(const std::string& device = "Laser") {
        dialog.DeviceName = device;
        dialog.Orientation = 1;
        dialog.PaperBin = 7;
        dialog.PaperSize = 9;
        dialog.Copies = 1;
        dialog.Load();
        return dialog;
    }

    void resolucoes(std::vector<std::pair<std::int32_t, std::int32_t>> list, std::int16_t q) {
        MemoryDriver driver;
        driver.resolutions = std::move(list);
        driver.settings = DeviceSettings{2, 7, q, 9};
        spooler.setDriver("Laser", driver);
    }

    qof::printing::MemoryPrinters printers = officeAndLaser();
    qof::printing::MemoryCapabilities spooler;
    ConfiguracaoImpressao dialog{printers, spooler};
};

TEST_F(Configuracao, PageRangeIsPreselectedFromTheCallersPages) {
    const struct {
        std::int32_t from, to;
        OpcaoPagina option;
        const char *de, *ate;
    } cases[] = {
        {0, 0, PaginaTodas, "", ""}, {1, 0, PaginaTodas, "", ""}, {3, 0, PaginaDe, "3", ""},
        {0, 9, PaginaDe, "", "9"},   {2, 5, PaginaDe, "2", "5"},
    };
    for (const auto& c : cases) {
        ConfiguracaoImpressao d{printers, spooler};
        d.PageFrom = c.from;
        d.PageTo = c.to;
        d.Load();
        EXPECT_EQ(d.pagina, c.option) << c.from << "-" << c.to;
        EXPECT_EQ(d.paginaDe, QString(c.de)) << c.from << "-" << c.to;
        EXPECT_EQ(d.paginaAte, QString(c.ate)) << c.from << "-" << c.to;
        EXPECT_FALSE(d.selecaoHabilitada);
    }
}

TEST_F(Configuracao, PrinterSelectionFillsTheDriversLists) {
    aberta("Laser");
    EXPECT_EQ(dialog.impressoras, (std::vector<std::string>{"Office", "Laser"}));
    EXPECT_EQ(dialog.impressoraSelecionada, 1);
    EXPECT_EQ(dialog.DevicePort, "port:1");
    ASSERT_EQ(dialog.papeis.size(), 3u);
    EXPECT_EQ(dialog.papeis[1].texto, "A4");
    EXPECT_EQ(dialog.papelSelecionado, 1);
    // PaperBin 7: the driver's own default source is preselected.
    EXPECT_EQ(dialog.bandejaSelecionada, 1);
    EXPECT_EQ(dialog.qualidade, QualidadeAlta);
    EXPECT_EQ(dialog.cor, CorColorido);
    EXPECT_EQ(dialog.orientacao, OrientacaoRetrato);
}

TEST_F(Configuracao, UnknownOrMiscasedPrinterSelectsTheFirst) {
    for (const char* name : {"Nowhere", "laser"}) {
        ConfiguracaoImpressao d{printers, spooler};
        d.DeviceName = name;
        d.Load();
        EXPECT_EQ(d.impressoraSelecionada, 0) << name;
        EXPECT_EQ(d.DeviceName, "Office") << name;
    }
    ConfiguracaoImpressao current{printers, spooler};
    current.Load();
    EXPECT_EQ(current.DeviceName, "Office");
    EXPECT_TRUE(dialog.PrinterExists("Laser"));
    EXPECT_FALSE(dialog.PrinterExists("laser"));
}

TEST_F(Configuracao, NoPrinterInstalledLeavesEverythingEmpty) {
    qof::printing::MemoryPrinters none;
    ConfiguracaoImpressao d{none, spooler};
    d.DeviceName = "Laser";
    d.Load();
    EXPECT_TRUE(d.impressoras.empty());
    EXPECT_TRUE(d.papeis.empty());
    EXPECT_EQ(d.DeviceName, "Laser");
    EXPECT_EQ(d.qualidade, QualidadeNenhuma);
}

TEST_F(Configuracao, PrinterThatCannotBeOpenedKeepsTheDeviceValues) {
    aberta("Laser");
    MemoryDriver closed;
    closed.paperCodes = {9};
    closed.paperNames = {"A4"};
    spooler.setDriver("Office", closed);
    dialog.SelectPrinter(0);
    EXPECT_EQ(dialog.DeviceQuality(), 600);
    EXPECT_EQ(dialog.DeviceBin(), 257);
    EXPECT_EQ(dialog.DeviceColor(), 2);
    EXPECT_EQ(dialog.papeis.size(), 1u);
}

TEST_F(Configuracao, ResolutionLevels) {
    const struct {
        std::vector<std::pair<std::int32_t, std::int32_t>> list;
        std::int16_t low, middle, high;
    } cases[] = {
        {{}, 600, 600, 600},
        {{{300, 300}, {600, 600}}, 300, 450, 600},
        {{{600, 600}, {300, 300}, {150, 150}}, 150, 300, 600},
        {{{150, 150}, {300, 300}, {600, 600}, {1200, 1200}}, 150, 600, 1200},
        {{{600, 600}, {300, 300}}, 600, 450, 300}, // two are taken in the driver's order
        {{{300, 300}, {300, 300}}, 300, 300, 300},
    };
    for (const auto& c : cases) {
        resolucoes(c.list, 600);
        ConfiguracaoImpressao d{printers, spooler};
        d.DeviceName = "Laser";
        d.Load();
        EXPECT_EQ(d.DpiLow(), c.low) << c.list.size();
        EXPECT_EQ(d.DpiMiddle(), c.middle) << c.list.size();
        EXPECT_EQ(d.DpiHigh(), c.high) << c.list.size();
    }
}

// Three or more resolutions are kept in rising order, repeats included, however the driver
// lists them; the middle level is the one halfway along that order.
TEST_F(Configuracao, ResolutionsAreSortedUpwards) {
    resolucoes(
        {{600, 600}, {150, 150}, {1200, 1200}, {300, 300}, {150, 150}, {2400, 2400}, {300, 300}},
        600);
    ConfiguracaoImpressao d{printers, spooler};
    d.DeviceName = "Laser";
    d.Load();
    EXPECT_EQ(d.Resolutions(), (std::vector<std::int32_t>{150, 150, 300, 300, 600, 1200, 2400}));
    EXPECT_EQ(d.DpiMiddle(), 300);

    // A long list in falling order with every value twice.
    std::vector<std::pair<std::int32_t, std::int32_t>> falling;
    std::vector<std::int32_t> rising;
    for (std::int32_t dpi = 3000; dpi > 0; --dpi) {
        falling.insert(falling.end(), 2, {dpi, dpi});
        rising.insert(rising.begin(), 2, dpi);
    }
    resolucoes(falling, 600);
    ConfiguracaoImpressao many{printers, spooler};
    many.DeviceName = "Laser";
    many.Load();
    EXPECT_EQ(many.Resolutions(), rising);
    EXPECT_EQ(many.DpiLow(), 1);
    EXPECT_EQ(many.DpiMiddle(), 1501);
    EXPECT_EQ(many.DpiHigh(), 3000);
}

TEST_F(Configuracao, QualityPreselection) {
    const struct {
        std::int32_t printQuality;
        OpcaoQualidade option;
        const char* dpi;
    } cases[] = {
        {0, QualidadeAlta, ""},
        {150, QualidadeRascunho, ""},
        {300, QualidadeNormal, ""},
        {-4, QualidadeAlta, ""},
        {-3, QualidadeNormal, ""},
        {-2, QualidadeRascunho, ""},
        {-1, QualidadeRascunho, ""},
        {-7, QualidadeNenhuma, ""},
        {450, QualidadePersonalizada, "450"},
        {5000, QualidadePersonalizada, "600"},
    };
    for (const auto& c : cases) {
        ConfiguracaoImpressao d{printers, spooler};
        d.DeviceName = "Laser";
        d.PrintQuality = c.printQuality;
        d.Load();
        EXPECT_EQ(d.qualidade, c.option) << c.printQuality;
        EXPECT_EQ(d.dpi, QString(c.dpi)) << c.printQuality;
    }
}

TEST_F(Configuracao, CustomDpiIsKeptWithinTheDriversResolutions) {
    aberta();
    for (const auto& [typed, valid] : std::vector<std::pair<QString, std::int32_t>>{
             {"5000", 600}, {"abc", 150}, {"450", 450}, {"", 150}, {"99999999999", 150}}) {
        dialog.dpi = typed;
        EXPECT_EQ(dialog.ValidDpi(), valid) << typed.toStdString();
    }
    dialog.dpi = "5000";
    dialog.DpiLeft();
    EXPECT_EQ(dialog.dpi, "600");

    resolucoes({}, 600);
    ConfiguracaoImpressao empty{printers, spooler};
    empty.DeviceName = "Laser";
    empty.Load();
    empty.dpi = "300";
    EXPECT_EQ(empty.ValidDpi(), 0);
}

TEST_F(Configuracao, OkTurnsTheQualityOptionIntoAValue) {
    // The driver's own quality keeps the caller's value.
    aberta().Ok();
    EXPECT_EQ(dialog.PrintQuality, 0);

    const struct {
        bool withResolutions;
        OpcaoQualidade option;
        const char* dpi;
        std::int32_t expected;
    } cases[] = {
        {true, QualidadeRascunho, "", 150},
        {true, QualidadeNormal, "", 300},
        {true, QualidadePersonalizada, "450", 450},
        {true, QualidadeNenhuma, "", 0},
        {false, QualidadeAlta, "", -4},
        {false, QualidadeNormal, "", -3},
        {false, QualidadeRascunho, "", -1},
        {false, QualidadeNenhuma, "", 0},
    };
    for (const auto& c : cases) {
        if (c.withResolutions) {
            resolucoes({{150, 150}, {300, 300}, {600, 600}}, 600);
        } else {
            resolucoes({}, 600);
        }
        ConfiguracaoImpressao d{printers, spooler};
        d.DeviceName = "Laser";
        d.Load();
        d.qualidade = c.option;
        d.dpi = c.dpi;
        d.Ok();
        EXPECT_EQ(d.PrintQuality, c.expected) << c.withResolutions << " " << c.option;
    }
}

TEST_F(Configuracao, NoResolutionsAndAlta) {
    // With no resolutions the driver's -4 ("high") quality is the device's: Ok with "Alta"
    // then leaves the caller's value.
    resolucoes({}, -4);
    aberta();
    EXPECT_EQ(dialog.qualidade, QualidadeAlta);
    dialog.Ok();
    EXPECT_EQ(dialog.PrintQuality, 0);
}

TEST_F(Configuracao, CopiesAreValidated) {
    const struct {
        const char* typed;
        std::int16_t max;
        std::int16_t valid;
    } cases[] = {
        {"0", 0, 1},   {"abc", 0, 1}, {"40000", 0, 1}, {"2.5", 0, 2},
        {"3.5", 0, 4}, {"-3", 0, -3}, {"9", 5, 5},     {"4", 5, 4},
    };
    for (const auto& c : cases) {
        dialog.MaxCopies = c.max;
        dialog.copias = c.typed;
        EXPECT_EQ(dialog.ValidCopies(), c.valid) << c.typed;
    }
    ConfiguracaoImpressao d{printers, spooler};
    d.Copies = 0;
    d.Load();
    EXPECT_EQ(d.copias, "1");
    ConfiguracaoImpressao limited{printers, spooler};
    limited.Copies = 9;
    limited.MaxCopies = 5;
    limited.Load();
    EXPECT_EQ(limited.copias, "5");
    limited.Ok();
    EXPECT_EQ(limited.Copies, 5);
}

TEST_F(Configuracao, PaperSourceResults) {
    aberta().Ok();
    EXPECT_EQ(dialog.PaperBin, 7); // the driver's default unchanged

    aberta().bandejaSelecionada = 2;
    dialog.Ok();
    EXPECT_EQ(dialog.PaperBin, 4);

    ConfiguracaoImpressao unlisted{printers, spooler};
    unlisted.DeviceName = "Laser";
    unlisted.PaperBin = 99;
    unlisted.Load();
    EXPECT_EQ(unlisted.bandejaSelecionada, -1);
    unlisted.Ok();
    EXPECT_EQ(unlisted.PaperBin, 99);
}

TEST_F(Configuracao, PaperResultAndDefaultPaper) {
    aberta();
    dialog.UseDefaultPaper = true;
    dialog.Ok();
    EXPECT_EQ(dialog.PaperSize, 9);
    EXPECT_TRUE(dialog.UseDefaultPaper); // the driver's own paper

    dialog.papelSelecionado = 0;
    dialog.Ok();
    EXPECT_EQ(dialog.PaperSize, 1);
    EXPECT_FALSE(dialog.UseDefaultPaper);

    ConfiguracaoImpressao unknown{printers, spooler};
    unknown.DeviceName = "Laser";
    unknown.PaperSize = 256;
    unknown.Load();
    EXPECT_EQ(unknown.papelSelecionado, 0); // not listed: the first paper
}

TEST_F(Configuracao, ColourAndOrientation) {
    MemoryDriver odd;
    odd.settings = DeviceSettings{3, 7, 300, 9};
    odd.landscapeRotation = 0;
    spooler.setDriver("Office", odd);
    ConfiguracaoImpressao d{printers, spooler};
    d.DeviceName = "Office";
    d.Orientation = 2;
    d.Load();
    EXPECT_EQ(d.cor, CorNenhuma);
    EXPECT_EQ(d.orientacao, OrientacaoRetrato); // no landscape on this driver
    d.Ok();
    EXPECT_EQ(d.ColorMode, 0);
    EXPECT_EQ(d.Orientation, 1);

    ConfiguracaoImpressao forced{printers, spooler};
    forced.DeviceName = "Laser";
    forced.ColorMode = 1;
    forced.Orientation = 2;
    forced.Load();
    EXPECT_EQ(forced.cor, CorBrancoPreto);
    EXPECT_EQ(forced.orientacao, OrientacaoPaisagem);
}

TEST_F(Configuracao, PageResults) {
    aberta();
    dialog.paginaDe = "4";
    dialog.PaginaTextoAlterado();
    EXPECT_EQ(dialog.pagina, PaginaDe);
    dialog.paginaAte = "abc";
    dialog.Ok();
    EXPECT_EQ(dialog.PageFrom, 4);
    EXPECT_EQ(dialog.PageTo, 0);

    dialog.setPageSelection(true);
    EXPECT_TRUE(dialog.selecaoHabilitada);
    dialog.pagina = PaginaSelecao;
    dialog.Ok();
    EXPECT_EQ(dialog.PageFrom, 0);
    EXPECT_EQ(dialog.PageTo, 0);
    EXPECT_TRUE(dialog.ResultOk);
    dialog.Cancelar();
    EXPECT_FALSE(dialog.ResultOk);
}

TEST_F(Configuracao, CapabilityNamesAreCutAtTheirWidth) {
    MemoryDriver driver;
    driver.paperCodes = {9, 1, 256};
    driver.paperNames = {"A4", std::string(70, 'x')}; // one name fewer than codes
    spooler.setDriver("Laser", driver);
    aberta();
    ASSERT_EQ(dialog.papeis.size(), 3u);
    EXPECT_EQ(dialog.papeis[1].texto, QString(64, 'x'));
    EXPECT_EQ(dialog.papeis[2].texto, "");
    EXPECT_EQ(StripNull(std::string("Tray\0\0", 6)), "Tray");
    EXPECT_EQ(StripNull("Whole"), "Whole");
}

} // namespace
} // namespace qof::viewerprinting
