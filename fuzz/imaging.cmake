# Where PNG and JPEG pictures end, on any bytes.
qof_add_fuzzer(fuzz_picture_length
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_picture_length.cpp
    LIBS qof_imaging)
