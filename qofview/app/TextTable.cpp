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
    // Texts of this system alone: a machine without print queues, a report rewritten while open.
    {2370,
     {"Nenhuma impressora está instalada.", "No printer is installed.",
      "No hay ninguna impresora instalada.", "Aucune imprimante n'est installée."}},
    {2380,
     {"O arquivo foi alterado e recarregado.", "The file changed and was reloaded.",
      "El archivo cambió y se volvió a cargar.", "Le fichier a changé et a été rechargé."}},
    {2390,
     {"Abrir &somente para leitura", "Open as &read-only", "Abrir como de &sólo lectura",
      "Ouvrir en &lecture seule"}},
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
