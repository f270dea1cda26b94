#include "Exemplos/Etiquetas/CaixaMensagem.h"

#include <QMessageBox>

namespace qof::etiquetas {

void mostraMensagem(QWidget* parent, const Mensagem& mensagem) {
    QMessageBox::Icon icone = QMessageBox::Critical;
    if (mensagem.icone == IconeMensagem::Informacao) {
        icone = QMessageBox::Information;
    } else if (mensagem.icone == IconeMensagem::Aviso) {
        icone = QMessageBox::Warning;
    }
    // The texts break lines with CR LF; a label breaks them at LF.
    QString texto = mensagem.texto;
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox caixa(icone, mensagem.titulo, texto, QMessageBox::Ok, parent);
    caixa.setTextFormat(Qt::PlainText);
    caixa.exec();
}

} // namespace qof::etiquetas
