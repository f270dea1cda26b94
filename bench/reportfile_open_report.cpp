// Opens one report file and exits: the process whose run time reportfile_bench measures.
#include "platform/printing/MemoryPrinters.h"
#include "qofview/reportfile/qvxFile.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: reportfile_open_report FILE\n";
        return 1;
    }
    qof::printing::MemoryPrinters printers;
    printers.add("Bench");
    qof::reportfile::qvxFile file(printers);
    try {
        return file.OpenFile(argv[1]) && file.EndPage() >= file.StartPage() ? 0 : 1;
    } catch (const qof::reportfile::qvxError& error) {
        std::cerr << "reportfile_open_report: " << error.description() << '\n';
        return 2;
    }
}
