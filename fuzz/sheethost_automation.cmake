# The spreadsheet host's automation surface: random member calls with random arguments on the
# objects it hands out.
qof_add_fuzzer(fuzz_sheethost_automation
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_sheethost_automation.cpp
    LIBS qof_sheethost qof_automation)
