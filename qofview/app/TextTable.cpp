#include "qofview/app/TextTable.h"

#include <array>

namespace qof::app {
namespace {

struct TextGroup {
    int base;
    std::array<const char*, 4> textos; // Portuguese, English, Spanish, French (UTF-8)
};

constexpr TextGroup kTabela[] = {
    {2000, {"Arquivo QOF|*.qof", "QOF File|*.qof", "Archivo QOF|*.qof", "Fichier QOF|*.qof"}},
    {2010, {"Página anterior", "Previous Page", "Página anterior", "Página Antérieure"}},
    {2020, {"Próxima página", "Next Page", "Próxima página", "Prochaine Page"}},
    {2030, {"Última página", "Last Page", "Última página", "Dernière Page"}},
    {2040, {"Primeira página", "First Page", "Primeira página", "Première Page"}},
    {2050, {"Imprimir", "Print", "Imprimir", "Imprimer"}},
    {2060, {"Cancelar", "Cancel", "Cancelar", "Annuler"}},
    {2070, {"Salvar em Arquivo", "Save to File", "Salvar en Archivo", "Sauvegarder en Fichier"}},
    {2080, {"Pg.", "Fit", "Pg.", "Pg."}},
    {2090, {"Zoom", "Zoom", "Zoom", "Zoom"}},
    {2100,
     {"Configurar Impressão", "Print Setup", "Disposición de la Impresión",
      "Configuration D'Impression"}},
    {2110, {"Páginas", "Pages", "Páginas", "Pages"}},
    {2120, {"Impressora", "Printer", "Impresora", "Imprimante"}},
    {2130, {"a", "to", "a", "à"}},
    {2140, {"Cópias:", "Copies:", "Cópias:", "Copies:"}},
    {2150, {"Cancela a Impressão", "Cancel Print", "Cancela la Impresión", "Annuler Impression"}},
    {2160,
     {"Imprimindo... Aguarde.", "Printing... Please, Wait.", "A Imprimir... Aguarde.",
      "À Imprimer... Attendez."}},
    {2170,
     {"Imprimindo... Página ", "Printing... Page ", "A Imprimir... Página ",
      "À Imprimer... Page "}},
    {2180, {"Todas", "All", "Todas", "Toutes"}},
    {2190, {"Tamanho do Papel", "Paper Size", "Tamaño del Papel", "Format Papier"}},
    {2200, {"Origem do Papel", "Paper Bin", "Compartimiento de Papel", "Casier de Papier"}},
    {2210, {"Seleção", "Selection", "Selección", "Choix"}},
    {2220, {"De", "From", "De", "De"}},
    {2230, {"Cor", "Color", "Color", "Couleur"}},
    {2240, {"Branco e Preto", "Black and White", "Blanco e Negro", "Blanc e Noir"}},
    {2250, {"Colorido", "Color", "Coloreado", "Coloré"}},
    {2260, {"Orientação", "Orientation", "Orientación", "Orientation"}},
    {2270, {"Retrato", "Portrait", "Retrato", "Portrait"}},
    {2280, {"Paisagem", "Landscape", "Paisaje", "Paysage"}},
    {2290, {"Resolução", "Resolution", "Resolución", "Résolution"}},
    {2300, {"Alta", "High", "Alta", "Haut"}},
    {2310, {"Normal", "Normal", "Normal", "Normal"}},
    {2320, {"Rascunho", "Draft", "Bosquejo", "Ébauche"}},
    {2330, {"Personalizada", "Custom", "Personalizada", "Personnalisé"}},
    {2340, {"Abrir Arquivo", "Open File", "Abrir Archivo", "Ouvrez la Fichier"}},
    {2350, {"Arquivos QOF", "QOF Files", "Archivos QOF", "Fichiers QOF"}},
    {2360, {"Fechar", "Close", "Cerrar", "Fermer"}},
    // Texts of this system alone: a machine without print queues, a report rewritten while open,
    // find, the page's context menu, Save as and Properties.
    {2370,
     {"Nenhuma impressora está instalada.", "No printer is installed.",
      "No hay ninguna impresora instalada.", "Aucune imprimante n'est installée."}},
    {2380,
     {"O arquivo foi alterado e recarregado.", "The file changed and was reloaded.",
      "El archivo cambió y se volvió a cargar.", "Le fichier a changé et a été rechargé."}},
    {2390,
     {"Abrir &somente para leitura", "Open as &read-only", "Abrir como de &sólo lectura",
      "Ouvrir en &lecture seule"}},
    {2400, {"Localizar:", "Find:", "Buscar:", "Rechercher :"}},
    {2410, {"%1 de %2", "%1 of %2", "%1 de %2", "%1 sur %2"}},
    {2420, {"Não encontrado", "Not found", "No encontrado", "Introuvable"}},
    {2430, {"Localizar...", "Find...", "Buscar...", "Rechercher..."}},
    {2440, {"Copiar", "Copy", "Copiar", "Copier"}},
    {2450, {"Selecionar tudo", "Select All", "Seleccionar todo", "Tout sélectionner"}},
    {2460, {"Página inteira", "Fit Page", "Página completa", "Page entière"}},
    {2470, {"Largura da página", "Fit Width", "Ancho de página", "Pleine largeur"}},
    {2480, {"Salvar como...", "Save As...", "Guardar como...", "Enregistrer sous..."}},
    {2490, {"Propriedades", "Properties", "Propiedades", "Propriétés"}},
    {2500,
     {"Documento PDF (*.pdf)", "PDF Document (*.pdf)", "Documento PDF (*.pdf)",
      "Document PDF (*.pdf)"}},
    {2510,
     {"Página HTML (*.html *.htm)", "HTML Page (*.html *.htm)", "Página HTML (*.html *.htm)",
      "Page HTML (*.html *.htm)"}},
    {2520,
     {"Pasta de trabalho (*.xlsx)", "Workbook (*.xlsx)", "Libro de trabajo (*.xlsx)",
      "Classeur (*.xlsx)"}},
    {2530,
     {"Salvando... Página ", "Saving... Page ", "Guardando... Página ", "Enregistrement... Page "}},
    {2540,
     {"Não foi possível salvar o arquivo: %1", "The file could not be saved: %1",
      "No se pudo guardar el archivo: %1", "Le fichier n'a pas pu être enregistré : %1"}},
    {2550, {"Papel", "Paper", "Papel", "Papier"}},
    {2560, {"Margens", "Margins", "Márgenes", "Marges"}},
    {2570, {"Páginas", "Pages", "Páginas", "Pages"}},
    {2580, {"Impressora", "Printer", "Impresora", "Imprimante"}},
    {2590, {"Tamanho do arquivo", "File size", "Tamaño del archivo", "Taille du fichier"}},
    {2600, {"%1 bytes", "%1 bytes", "%1 bytes", "%1 octets"}},
    {2610,
     {"O arquivo foi alterado, mas não pôde ser aberto; as páginas anteriores continuam à vista.",
      "The file changed but could not be opened; the previous pages stay on view.",
      "El archivo cambió pero no se pudo abrir; las páginas anteriores siguen a la vista.",
      "Le fichier a changé mais n'a pas pu être ouvert ; les pages précédentes restent "
      "affichées."}},
    {2620,
     {"esquerda %1, superior %2, direita %3, inferior %4", "left %1, top %2, right %3, bottom %4",
      "izquierdo %1, superior %2, derecho %3, inferior %4",
      "gauche %1, haut %2, droite %3, bas %4"}},
    {2630, {"%1:", "%1:", "%1:", "%1 :"}},
};

} // namespace

QString Texto(int identificador) {
    const int base = identificador - identificador % 10;
    const int lingua = identificador % 10;
    if (identificador < 0 || lingua > LinguaFrances) {
        return {};
    }
    for (const TextGroup& grupo : kTabela) {
        if (grupo.base == base) {
            return QString::fromUtf8(grupo.textos[static_cast<std::size_t>(lingua)]);
        }
    }
    return {};
}

} // namespace qof::app
