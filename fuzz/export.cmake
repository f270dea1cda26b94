# The export library's parsers: qorvexport's JSON page description (run on the HTML export object),
# the scanner that cuts it into pieces, and the bitmap reader behind BmpToJpg.
qof_add_fuzzer(fuzz_export_pages
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_export_pages.cpp
    LIBS qof_exportcli qof_server nlohmann_json::nlohmann_json)
find_package(simdjson REQUIRED)
qof_add_fuzzer(fuzz_json_scanner
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_json_scanner.cpp
    LIBS qof_exportcli simdjson::simdjson nlohmann_json::nlohmann_json)
qof_add_fuzzer(fuzz_bmp_to_jpg
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_bmp_to_jpg.cpp
    LIBS qof_html Qt6::Core)
