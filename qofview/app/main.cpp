// The qofview program. The current printer is an in-memory device that holds the paper and
// orientation the viewer gives it, with no unprintable margins.
#include "qofview/app/Main.h"

#include "platform/gdi/GuiRuntime.h"
#include "platform/printing/MemoryPrinters.h"
#include "qofview/app/frm_Visualizar.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    qof::gdi::installFontSubstitutions();

    qof::printing::MemoryPrinters printers;
    printers.add("Memory");

    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    const auto window = qofview::app::Main(arguments, printers);
    return QApplication::exec();
}
