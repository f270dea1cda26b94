# The label example's readers of user text: the number boxes, and the connection string built
# from the program's folder.
qof_add_fuzzer(fuzz_etiquetas
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_etiquetas.cpp
    LIBS qof_etiquetas_core)
