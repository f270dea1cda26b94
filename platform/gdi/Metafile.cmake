# Metafile pictures: Windows metafiles through libwmf's SVG device, enhanced metafiles through
# libemf2svg, the SVG drawn with QtSvg.
find_package(Qt6 REQUIRED COMPONENTS Svg)
pkg_check_modules(LIBWMF REQUIRED IMPORTED_TARGET libwmf)
find_path(EMF2SVG_INCLUDE_DIR emf2svg.h REQUIRED)
find_library(EMF2SVG_LIBRARY emf2svg REQUIRED)

target_sources(qof_gdi PRIVATE ${CMAKE_CURRENT_LIST_DIR}/MetafilePicture.cpp)
target_include_directories(qof_gdi SYSTEM PRIVATE ${EMF2SVG_INCLUDE_DIR})
target_link_libraries(qof_gdi PRIVATE Qt6::Svg PkgConfig::LIBWMF ${EMF2SVG_LIBRARY})

if(TARGET qof_gdi_tests)
    target_sources(qof_gdi_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/tests/MetafilePictureTest.cpp)
endif()
