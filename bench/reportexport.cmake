# qof export as a whole process: HTML documents of 100, 1,000 and 10,000 pages of 50 texts and
# workbooks of 100 and 1,000, time and peak memory beside the output's size.
add_executable(reportexport_bench ${CMAKE_CURRENT_LIST_DIR}/reportexport_bench.cpp)
target_link_libraries(reportexport_bench PRIVATE qof_reportwriter)
target_compile_definitions(reportexport_bench PRIVATE QOF_SERVER_DIR="$<TARGET_FILE_DIR:qof>")
add_dependencies(reportexport_bench qof)
