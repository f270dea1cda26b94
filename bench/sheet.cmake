# qorvexport writing a 50,000-cell workbook through QorvHTM.qvxXLS and the spreadsheet host,
# against python3-xlsxwriter and libxlsxwriter writing the same cells.
pkg_check_modules(XLSXWRITER IMPORTED_TARGET xlsxwriter)
if(XLSXWRITER_FOUND)
    add_executable(sheet_bench ${CMAKE_CURRENT_LIST_DIR}/sheet_bench.cpp)
    target_link_libraries(sheet_bench PRIVATE PkgConfig::XLSXWRITER nlohmann_json::nlohmann_json)
    target_compile_definitions(sheet_bench PRIVATE QORVEXPORT_PATH="$<TARGET_FILE:qorvexport>")
    add_dependencies(sheet_bench qorvexport)
endif()
