# qof export: a 1,000-page report of 50 texts a page into one HTML document through the export
# server beside qof, time and peak memory, against a 100-page report.
add_executable(reportexport_bench ${CMAKE_CURRENT_LIST_DIR}/reportexport_bench.cpp)
target_link_libraries(reportexport_bench PRIVATE qof_reportexport qof_reportwriter)
target_compile_definitions(reportexport_bench PRIVATE QOF_SERVER_DIR="$<TARGET_FILE_DIR:qof>")
add_dependencies(reportexport_bench qof)
