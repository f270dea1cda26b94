# The label example and what it stands on: a label run of the sample program over 1,000, 10,000
# and 100,000 addresses, and the viewer's print run of the resulting report to the PDF backend.
add_executable(labels_bench ${CMAKE_CURRENT_LIST_DIR}/labels_bench.cpp)
target_link_libraries(labels_bench PRIVATE qof_etiquetas qof_printview qof_reportfile
                      qof_printing_cups qof_printing_memory qof_app_core SQLite::SQLite3
                      Qt6::Widgets)
