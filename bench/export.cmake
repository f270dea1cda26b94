# The export library: table output on large pages, Latin-1 escaping, BMP to JPEG against cjpeg.
add_executable(export_bench ${CMAKE_CURRENT_LIST_DIR}/export_bench.cpp)
target_link_libraries(export_bench PRIVATE qof_html)
