#!/bin/sh
# The include rules of scripts/check-includes (given as $1) on pairs of a file and a header it
# includes: what each pair must be told.
check=$1
failed=0
expect() {
    verdict=$("$check" "$1" "$2")
    case "$verdict" in
    *"$3"*) ;;
    *) echo "$1 -> $2: expected '$3', got '$verdict'"; failed=1 ;;
    esac
}
# The product folders never include one another, whatever their order in the layer list.
expect export/cli/Main.cpp qofview/reportfile/qvxFile.h "the product folders never include"
expect qofview/app/Page.cpp engine/reportwriter/ReportFileWriter.h "the product folders never"
expect engine/report/Run.cpp qofview/reportfile/qvxFile.h "the product folders never include"
expect hosts/spreadsheet/Host.cpp export/sheet/TQorvExcel.h "the product folders never include"
# Inside a product and from programs: the layer order.
expect qofview/cli/Render.cpp qofview/app/PagePainter.h ": ok"
expect qofview/app/Page.cpp qofview/cli/Command.h "listed after it"
expect platform/text/Text.cpp platform/gdi/DeviceContext.h "listed after it"
expect Exemplos/Etiquetas/Main.cpp engine/report/ReportMain.h ": ok"
# Test support above every module, for tests only; tests above every module.
expect testsupport/NumberedReport.h engine/reportwriter/ReportFileWriter.h ": ok"
expect qofview/app/Page.cpp testsupport/RunProgram.h "is for tests only"
expect qofview/app/tests/PageTest.cpp engine/reportwriter/ReportFileWriter.h ": ok"
expect qofview/app/tests/PageTest.cpp testsupport/RunProgram.h ": ok"
expect fuzz/fuzz_page.cpp qofview/app/tests/Helper.h "another module's tests/"
exit $failed
