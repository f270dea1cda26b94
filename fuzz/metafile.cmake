# Metafile pictures: record checks, the WMF and EMF converters and SVG rendering on any bytes.
qof_add_fuzzer(fuzz_metafile
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_metafile.cpp
    LIBS qof_gdi)
