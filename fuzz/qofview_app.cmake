# The viewer's command line and open-dialog filter parsers.
qof_add_fuzzer(fuzz_command_line
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_command_line.cpp
    LIBS qof_app_core)
