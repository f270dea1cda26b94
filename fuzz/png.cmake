# PNG pictures read by our libpng reader (the codec library's PNG path) on any bytes.
qof_add_fuzzer(fuzz_png
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_png.cpp
    LIBS qof_imaging_png)
