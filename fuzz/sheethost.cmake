# The spreadsheet host's text parsers: sheet names, number-format notation, cell references.
qof_add_fuzzer(fuzz_sheethost_parsers
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_sheethost_parsers.cpp
    LIBS qof_sheetmodel)
