#include "Exemplos/Etiquetas/MensagemErro.h"

#include <array>

namespace qof::etiquetas {

namespace {

struct ErroMotor {
    std::int32_t numero;
    const char* texto; // UTF-8
};

// The engine's numbers: the automation error base 0x80040000 plus 1001..1007.
constexpr std::array kErrosMotor{
    ErroMotor{-2147220503, "É necessário existir uma impressora instalada no Windows"},
    ErroMotor{-2147220502, "Não há registros a imprimir"},
    ErroMotor{-2147220501, "Não foi definida a seção de detalhe do relatório"},
    ErroMotor{-2147220500, "A configuração das seções de grupos está incorreta"},
    ErroMotor{-2147220499,
              "Foi definido um cursor do tipo Forward-Only para o recordset do relatório."},
    ErroMotor{-2147220498, "A página configurada para o relatório não possuí espaço "
                           "suficiente para a impressão"},
    ErroMotor{-2147220497, "Já existe um relatório em andamento"},
};

} // namespace

Mensagem mensagemErro(std::int32_t numero, const ErroPrograma& atual) {
    Mensagem mensagem;
    mensagem.titulo = QStringLiteral("Impressão");
    if (numero < 0) {
        mensagem.icone = IconeMensagem::Informacao;
        for (const ErroMotor& erro : kErrosMotor) {
            if (erro.numero == numero) {
                mensagem.texto = QString::fromUtf8(erro.texto);
            }
        }
        return mensagem;
    }
    mensagem.icone = IconeMensagem::Erro;
    mensagem.texto = QStringLiteral("Erro não previsto:") + QString::number(numero) +
                     QStringLiteral("\r\n") + descricaoErro(numero);
    if (atual.numero != 0) {
        mensagem.texto += QStringLiteral("\r\n") + atual.descricao;
    }
    return mensagem;
}

} // namespace qof::etiquetas
