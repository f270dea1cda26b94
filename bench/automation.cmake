# Cost of one late-bound call through the automation runtime: the HTML export object of
# QorvHTM.so and the spreadsheet host SheetHost.so, each loaded from its library.
if(TARGET QorvHTM AND TARGET SheetHost)
    add_executable(automation_bench ${CMAKE_CURRENT_LIST_DIR}/automation_bench.cpp)
    target_link_libraries(automation_bench PRIVATE qof_automation)
    target_compile_definitions(automation_bench PRIVATE
        QORVHTM_PATH="$<TARGET_FILE:QorvHTM>" SHEETHOST_PATH="$<TARGET_FILE:SheetHost>")
    add_dependencies(automation_bench QorvHTM SheetHost)
endif()
