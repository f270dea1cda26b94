# The report file object: opening a report of 100,000 pages against one of a single page, as
# whole processes, and the memory the open object holds per page; `qof info --json` at two sizes.
add_executable(reportfile_open_report ${CMAKE_CURRENT_LIST_DIR}/reportfile_open_report.cpp)
target_link_libraries(reportfile_open_report PRIVATE qof_reportfile qof_printing_memory)

add_executable(reportfile_bench ${CMAKE_CURRENT_LIST_DIR}/reportfile_bench.cpp)
target_link_libraries(reportfile_bench PRIVATE qof_reportfile qof_reportwriter qof_printing_memory)
add_dependencies(reportfile_bench qof)
target_compile_definitions(reportfile_bench PRIVATE
    QOF_OPEN_REPORT="$<TARGET_FILE:reportfile_open_report>" QOF_CLI="$<TARGET_FILE:qof>")
