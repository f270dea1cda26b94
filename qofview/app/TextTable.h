// The interface texts of the viewer program: captions, tool tips and messages in four languages.
//
// Every text has a base identifier (a multiple of 10 from 2000 to 2620); the text of base B in
// language L is the entry with identifier B + L.
#pragma once

#include <QString>
#include <cstdint>

namespace qof::app {

// Interface language index, chosen once before the viewer window loads.
enum Lingua : std::int16_t {
    LinguaPortugues = 0,
    LinguaIngles = 1,
    LinguaEspanhol = 2,
    LinguaFrances = 3,
};

// Base identifiers of the text table.
enum TextoBase : int {
    TxtFiltroArquivo = 2000,
    TxtPaginaAnterior = 2010,
    TxtProximaPagina = 2020,
    TxtUltimaPagina = 2030,
    TxtPrimeiraPagina = 2040,
    TxtImprimir = 2050,
    TxtCancelar = 2060,
    TxtSalvarArquivo = 2070,
    TxtZoomLargura = 2080,
    TxtZoom = 2090,
    TxtConfigurarImpressao = 2100,
    TxtPaginas = 2110,
    TxtImpressora = 2120,
    TxtAte = 2130,
    TxtCopias = 2140,
    TxtCancelaImpressao = 2150,
    TxtImprimindoAguarde = 2160,
    TxtImprimindoPagina = 2170,
    TxtTodas = 2180,
    TxtTamanhoPapel = 2190,
    TxtOrigemPapel = 2200,
    TxtSelecao = 2210,
    TxtDe = 2220,
    TxtCor = 2230,
    TxtBrancoPreto = 2240,
    TxtColorido = 2250,
    TxtOrientacao = 2260,
    TxtRetrato = 2270,
    TxtPaisagem = 2280,
    TxtResolucao = 2290,
    TxtAlta = 2300,
    TxtNormal = 2310,
    TxtRascunho = 2320,
    TxtPersonalizada = 2330,
    TxtAbrirArquivo = 2340,
    TxtTituloJanela = 2350,
    TxtFechar = 2360,
    TxtNenhumaImpressora = 2370,
    TxtArquivoRecarregado = 2380,
    TxtSomenteLeitura = 2390, // the open dialog's read-only box
    // The find bar, the page's context menu, Save as and Properties.
    TxtLocalizar = 2400,     // the find bar's label
    TxtOcorrencia = 2410,    // "%1 of %2": the match shown and how many there are
    TxtNaoEncontrado = 2420, // no match
    TxtMenuLocalizar = 2430,
    TxtMenuCopiar = 2440,
    TxtMenuSelecionarTudo = 2450,
    TxtMenuAjustarPagina = 2460,
    TxtMenuAjustarLargura = 2470,
    TxtMenuSalvarComo = 2480,
    TxtMenuPropriedades = 2490,
    TxtFiltroPdf = 2500,
    TxtFiltroHtml = 2510,
    TxtFiltroPasta = 2520,
    TxtSalvandoPagina = 2530, // prefix of the save's progress line, as 2170 for printing
    TxtFalhaSalvar = 2540,    // "%1": why the file could not be saved
    TxtPropPapel = 2550,      // Properties: row captions
    TxtPropMargens = 2560,
    TxtPropPaginas = 2570,
    TxtPropImpressora = 2580,
    TxtPropTamanho = 2590,
    TxtPropBytes = 2600,         // "%1 bytes"
    TxtArquivoIncompleto = 2610, // a rewritten report that does not open: old pages kept
    TxtPropMargensLados = 2620,  // "left %1, top %2, right %3, bottom %4"
    TxtRotulo = 2630,            // "%1:", a caption before its value (French spaces the colon)
};

// The text with the given identifier (base + language index); empty for an unknown identifier.
QString Texto(int identificador);

// The text of `base` in `lingua`.
inline QString Texto(TextoBase base, std::int16_t lingua) {
    return Texto(static_cast<int>(base) + lingua);
}

} // namespace qof::app
