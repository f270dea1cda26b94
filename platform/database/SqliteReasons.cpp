#include "platform/database/SqliteReasons.h"

#include <sqlite3.h>

namespace qof::database {

std::string portugueseReason(int code, const std::string& message) {
    switch (code & 0xFF) {
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return "acesso negado";
    case SQLITE_BUSY:
        return "o banco de dados está bloqueado por outro programa";
    case SQLITE_LOCKED:
        return "uma tabela do banco de dados está bloqueada";
    case SQLITE_NOMEM:
        return "memória insuficiente";
    case SQLITE_READONLY:
        return "o banco de dados só pode ser lido";
    case SQLITE_IOERR:
        return "erro de leitura ou gravação no disco";
    case SQLITE_CORRUPT:
        return "o arquivo do banco de dados está danificado";
    case SQLITE_FULL:
        return "o disco está cheio";
    case SQLITE_CANTOPEN:
        return "não foi possível abrir o arquivo";
    case SQLITE_NOTADB:
        return "o arquivo não é um banco de dados";
    default:
        return message;
    }
}

} // namespace qof::database
