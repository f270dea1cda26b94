#include "Exemplos/Etiquetas/ErroPrograma.h"

#include <algorithm>
#include <array>
#include <utility>

namespace qof::etiquetas {

namespace {

ErroPrograma& estado() {
    static ErroPrograma erro;
    return erro;
}

struct Descricao {
    std::int32_t numero;
    const char* texto; // UTF-8
};

// Sorted by number.
constexpr std::array kDescricoes{
    Descricao{3, "Return sem GoSub"},
    Descricao{5, "Chamada de procedimento ou argumento inválido"},
    Descricao{6, "Estouro"},
    Descricao{7, "Memória insuficiente"},
    Descricao{9, "Subscrito fora do intervalo"},
    Descricao{10, "A matriz é fixa ou está temporariamente bloqueada"},
    Descricao{11, "Divisão por zero"},
    Descricao{13, "Tipos incompatíveis"},
    Descricao{14, "Espaço insuficiente para a cadeia de caracteres"},
    Descricao{16, "Expressão muito complexa"},
    Descricao{17, "Não é possível efetuar a operação solicitada"},
    Descricao{18, "Ocorreu uma interrupção pelo usuário"},
    Descricao{20, "Resume sem erro"},
    Descricao{28, "Espaço insuficiente na pilha"},
    Descricao{35, "Sub ou Function não definida"},
    Descricao{47, "Excesso de clientes da biblioteca"},
    Descricao{48, "Erro ao carregar a biblioteca"},
    Descricao{49, "Convenção de chamada da biblioteca incorreta"},
    Descricao{51, "Erro interno"},
    Descricao{52, "Nome ou número de arquivo incorreto"},
    Descricao{53, "Arquivo não encontrado"},
    Descricao{54, "Modo de arquivo incorreto"},
    Descricao{55, "O arquivo já está aberto"},
    Descricao{57, "Erro de E/S do dispositivo"},
    Descricao{58, "O arquivo já existe"},
    Descricao{59, "Comprimento de registro incorreto"},
    Descricao{61, "Disco cheio"},
    Descricao{62, "Entrada após o final do arquivo"},
    Descricao{63, "Número de registro incorreto"},
    Descricao{67, "Arquivos demais"},
    Descricao{68, "Dispositivo não disponível"},
    Descricao{70, "Permissão negada"},
    Descricao{71, "O disco não está pronto"},
    Descricao{74, "Não é possível renomear para outra unidade"},
    Descricao{75, "Erro de acesso ao caminho/arquivo"},
    Descricao{76, "Caminho não encontrado"},
    Descricao{91, "Variável de objeto ou variável do bloco With não definida"},
    Descricao{92, "Loop For não inicializado"},
    Descricao{93, "Modelo de cadeia de caracteres inválido"},
    Descricao{94, "Uso inválido de Null"},
    Descricao{321, "Formato de arquivo inválido"},
    Descricao{322, "Não é possível criar o arquivo temporário necessário"},
    Descricao{380, "Valor de propriedade inválido"},
    Descricao{381, "Índice de matriz de propriedades inválido"},
    Descricao{382, "A propriedade não pode ser definida em tempo de execução"},
    Descricao{383, "A propriedade é somente leitura"},
    Descricao{385, "É necessário um índice de matriz de propriedades"},
    Descricao{387, "Não é permitido definir a propriedade"},
    Descricao{393, "A propriedade não pode ser lida em tempo de execução"},
    Descricao{394, "A propriedade é somente gravação"},
    Descricao{400, "O formulário já está sendo exibido; não é possível exibi-lo como modal"},
    Descricao{402, "O formulário modal mais acima deve ser fechado primeiro"},
    Descricao{419, "Permissão para usar o objeto negada"},
    Descricao{422, "Propriedade não encontrada"},
    Descricao{423, "Propriedade ou método não encontrado"},
    Descricao{424, "Objeto necessário"},
    Descricao{429, "O componente não pode criar o objeto"},
    Descricao{430, "A classe não dá suporte a automação"},
    Descricao{432, "Nome de arquivo ou de classe não encontrado durante a operação de automação"},
    Descricao{438, "O objeto não dá suporte para esta propriedade ou método"},
    Descricao{440, "Erro de automação"},
    Descricao{445, "O objeto não dá suporte para esta ação"},
    Descricao{446, "O objeto não dá suporte para argumentos nomeados"},
    Descricao{447, "O objeto não dá suporte para a configuração de localidade atual"},
    Descricao{448, "Argumento nomeado não encontrado"},
    Descricao{449, "Argumento não opcional"},
    Descricao{450, "Número de argumentos incorreto ou atribuição de propriedade inválida"},
    Descricao{451, "O objeto não é uma coleção"},
    Descricao{452, "Ordinal inválido"},
    Descricao{453, "Função da biblioteca especificada não encontrada"},
    Descricao{457, "Esta chave já está associada a um elemento desta coleção"},
    Descricao{481, "Imagem inválida"},
    Descricao{482, "Erro de impressora"},
    Descricao{735, "Não é possível salvar o arquivo em TEMP"},
    Descricao{744, "Texto de pesquisa não encontrado"},
    Descricao{746, "As substituições são longas demais"},
};
static_assert(std::is_sorted(kDescricoes.begin(), kDescricoes.end(),
                             [](const Descricao& a, const Descricao& b) {
                                 return a.numero < b.numero;
                             }));

} // namespace

const ErroPrograma& erroAtual() {
    return estado();
}

void registraErro(std::int32_t numero, const QString& descricao) {
    estado() = ErroPrograma{numero, descricao};
}

void limpaErro() {
    estado() = ErroPrograma{};
}

QString descricaoErro(std::int32_t numero) {
    if (numero == 0) {
        return {};
    }
    const auto* it = std::lower_bound(
        kDescricoes.begin(), kDescricoes.end(), numero,
        [](const Descricao& descricao, std::int32_t n) { return descricao.numero < n; });
    if (it != kDescricoes.end() && it->numero == numero) {
        return QString::fromUtf8(it->texto);
    }
    return QStringLiteral("Erro definido pelo aplicativo ou pelo objeto");
}

} // namespace qof::etiquetas
