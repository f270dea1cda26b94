qof_add_fuzzer(fuzz_printer_keywords
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_printer_keywords.cpp
    LIBS qof_printing_cups)
