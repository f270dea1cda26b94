qof_add_fuzzer(fuzz_registry SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_registry.cpp LIBS qof_automation)
