# Page drawing: a dense page to a 96-dpi image against pdftoppm on the same page's PDF, the
# paint time of a typical page, and `qof render` against pdftoppm as whole processes.
add_executable(render_bench ${CMAKE_CURRENT_LIST_DIR}/render_bench.cpp)
target_link_libraries(render_bench PRIVATE qof_reportfile qof_reportwriter qof_printing_cups
                      qof_printing_memory)
add_dependencies(render_bench qof)
target_compile_definitions(render_bench PRIVATE QOF_CLI="$<TARGET_FILE:qof>")
