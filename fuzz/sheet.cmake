# The spreadsheet export object driven by random member sequences against the real host, both
# linked in.
qof_add_fuzzer(fuzz_sheet_calls
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_sheet_calls.cpp
    LIBS qof_server qof_sheethost)
