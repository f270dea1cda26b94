# The spreadsheet host driven late-bound as the spreadsheet writer drives it, against
# libxlsxwriter.
pkg_check_modules(XLSXWRITER IMPORTED_TARGET xlsxwriter)
if(XLSXWRITER_FOUND)
    add_executable(sheethost_bench ${CMAKE_CURRENT_LIST_DIR}/sheethost_bench.cpp)
    target_link_libraries(sheethost_bench PRIVATE qof_automation PkgConfig::XLSXWRITER
                          ${CMAKE_DL_LIBS})
    target_compile_definitions(sheethost_bench PRIVATE SHEETHOST_PATH="$<TARGET_FILE:SheetHost>")
    add_dependencies(sheethost_bench SheetHost)
endif()
