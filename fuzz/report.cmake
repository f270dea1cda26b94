# The report engine's parser: field formats (Formato) applied to values.
qof_add_fuzzer(fuzz_report_format
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_report_format.cpp
    LIBS qof_report)
