#include "Exemplos/Etiquetas/MensagemErro.h"

#include "engine/report/ReportErrors.h"

#include <array>

namespace qof::etiquetas {

namespace {

struct ErroMotor {
    std::int32_t numero;
    const char* texto; // UTF-8
};

// The texts of the report engine's numbers.
constexpr std::array kErrosMotor{
    ErroMotor{qof::report::errors::NoPrinter,
              "É necessário existir uma impressora instalada neste computador"},
    ErroMotor{qof::report::errors::NoRecords, "Não há registros a imprimir"},
    ErroMotor{qof::report::errors::NoDetailSection,
              "Não foi definida a seção de detalhe do relatório"},
    ErroMotor{qof::report::errors::BadGroupSections,
              "A configuração das seções de grupos está incorreta"},
    ErroMotor{qof::report::errors::ForwardOnlyCursor,
              "Foi definido um cursor do tipo Forward-Only para o recordset do relatório."},
    ErroMotor{qof::report::errors::PageTooSmall,
              "A página configurada para o relatório não possuí espaço "
              "suficiente para a impressão"},
    ErroMotor{qof::report::errors::ReportRunning, "Já existe um relatório em andamento"},
    ErroMotor{qof::report::errors::PrintServiceSilent,
              "O serviço de impressão deste computador não responde"},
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
