# The export library: table output on large pages, Latin-1 escaping, BMP to JPEG against cjpeg,
# and qorvexport as a whole process against the table output it runs.
add_executable(export_bench ${CMAKE_CURRENT_LIST_DIR}/export_bench.cpp)
target_link_libraries(export_bench PRIVATE qof_html)
if(TARGET qorvexport)
    add_dependencies(export_bench qorvexport)
    target_compile_definitions(export_bench PRIVATE QORVEXPORT_PATH="$<TARGET_FILE:qorvexport>")
endif()
