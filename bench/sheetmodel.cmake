# The spreadsheet host's model and package writer against python3-xlsxwriter and libxlsxwriter
# on the sheet of sheethost_content.h, and a million cells' memory.
pkg_check_modules(XLSXWRITER IMPORTED_TARGET xlsxwriter)
if(XLSXWRITER_FOUND)
    add_executable(sheetmodel_bench ${CMAKE_CURRENT_LIST_DIR}/sheetmodel_bench.cpp)
    target_link_libraries(sheetmodel_bench PRIVATE qof_sheetxlsx PkgConfig::XLSXWRITER)
    target_compile_definitions(sheetmodel_bench PRIVATE
        QOF_XLSXWRITER_SCRIPT="${CMAKE_CURRENT_LIST_DIR}/sheethost_xlsxwriter.py")
endif()
