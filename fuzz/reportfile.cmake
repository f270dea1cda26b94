# Report files: opening arbitrary bytes and walking every page of what opens.
qof_add_fuzzer(fuzz_reportfile
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_reportfile.cpp
    LIBS qof_reportfile qof_printing_memory)

# Writes the seed corpus fuzz/corpus/fuzz_reportfile/ with the report-file writer.
add_executable(make_reportfile_seeds ${CMAKE_CURRENT_LIST_DIR}/make_reportfile_seeds.cpp)
target_link_libraries(make_reportfile_seeds PRIVATE qof_reportwriter)
