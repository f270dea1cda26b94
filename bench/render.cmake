# Page drawing: a dense page to a 96-dpi image against pdftoppm on the same page's PDF, and the
# paint time of a typical page.
add_executable(render_bench ${CMAKE_CURRENT_LIST_DIR}/render_bench.cpp)
target_link_libraries(render_bench PRIVATE qof_reportfile qof_reportwriter qof_printing_cups)
