# Finding a word that only the last page of a 10,000-page report holds: `qof search` and the
# viewer's search (in process) against pdftotext piped into grep on the PDF `qof pdf` writes.
add_executable(find_bench ${CMAKE_CURRENT_LIST_DIR}/find_bench.cpp)
target_link_libraries(find_bench PRIVATE qof_reportfile qof_reportwriter qof_printing_memory)
add_dependencies(find_bench qof)
target_compile_definitions(find_bench PRIVATE QOF_CLI="$<TARGET_FILE:qof>")
