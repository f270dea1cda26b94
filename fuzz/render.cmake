# Page drawing: every page of arbitrary report files drawn onto a recording device context.
qof_add_fuzzer(fuzz_render
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_render.cpp
    LIBS qof_reportfile qof_app_core qof_printing_memory)
