// A report output that records the runs the engine hands it instead of starting the viewer or
// the spooler.
#pragma once

#include "engine/report/ReportOutput.h"

#include <functional>
#include <string>

namespace qof::etiquetas::testing {

class SaidaGravada : public qof::report::ReportOutput {
public:
    std::optional<std::string> currentPrinter() override { return impressora; }
    std::int32_t preview(const std::string& path) override {
        ++previews;
        arquivo = path;
        if (aoEntregar) {
            aoEntregar();
        }
        return 0;
    }
    std::int32_t print(const std::string& path, const std::string& printer,
                       std::int32_t copies) override {
        ++prints;
        arquivo = path;
        impressoraUsada = printer;
        copias = copies;
        if (aoEntregar) {
            aoEntregar();
        }
        return resultadoImpressao;
    }

    std::string impressora = "PDF";
    std::int32_t resultadoImpressao = 0; // what print answers
    int previews = 0;
    int prints = 0;
    std::string arquivo;
    std::string impressoraUsada;
    std::int32_t copias = 0;
    // Called while the engine hands over a run (the report form is alive then).
    std::function<void()> aoEntregar;
};

} // namespace qof::etiquetas::testing
