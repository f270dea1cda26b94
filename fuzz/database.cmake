# The database layer's parsers: connection strings, Jet name quoting, Portuguese comparison.
qof_add_fuzzer(fuzz_database
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_database.cpp
    LIBS qof_database)
