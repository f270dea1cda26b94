# qof export's mapping: arbitrary report files walked into boxes checked call by call.
qof_add_fuzzer(fuzz_report_export
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_report_export.cpp
    LIBS qof_reportexport)
