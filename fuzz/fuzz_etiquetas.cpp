// The configuration window's number boxes and the connection string: any text normalises to
// a text that normalises to itself (a count within 16 bits), and any program folder gives a
// connection string that reads back with the database file one folder up.
#include "Exemplos/Etiquetas/Conexao.h"
#include "Exemplos/Etiquetas/ValidaCampo.h"
#include "platform/database/ConnectionString.h"
#include "platform/database/DatabaseError.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace qof::etiquetas;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString texto =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    static const QLocale locales[] = {QLocale(QLocale::English, QLocale::UnitedStates),
                                      QLocale(QLocale::Portuguese, QLocale::Brazil)};
    for (const QLocale& locale : locales) {
        const QString comprimento = ValidaCampo(texto, TipoValor::Double, "0", locale);
        if (ValidaCampo(comprimento, TipoValor::Double, "0", locale) != comprimento ||
            !lerDouble(comprimento, locale)) {
            std::abort();
        }
        const QString contagem = ValidaCampo(texto, TipoValor::Inteiro16, "1", locale);
        bool ok = false;
        const int valor = contagem.toInt(&ok);
        if (!ok || valor < -32768 || valor > 32767 ||
            ValidaCampo(contagem, TipoValor::Inteiro16, "1", locale) != contagem) {
            std::abort();
        }
    }

    if (!texto.isEmpty() && !texto.contains(QChar(0))) {
        try {
            const std::string fonte =
                qof::database::parseConnectionString(conexao(texto)).dataSource;
            if (fonte.size() < 10 || fonte.compare(fonte.size() - 10, 10, "Exemplo.db") != 0) {
                std::abort();
            }
        } catch (const qof::database::DatabaseError&) {
            std::abort();
        }
    }
    return 0;
}
