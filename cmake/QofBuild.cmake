# Compiler flags, dependencies and the helpers every module's CMakeLists uses.

add_compile_options(-Wall -Wextra -Wpedantic)
# Warnings-as-errors is for developers and CI (scripts/test turns it on); a packager's newer or
# older compiler may warn where ours does not, and that must not stop their build.
if(QOF_WERROR)
    add_compile_options(-Werror)
endif()
# GCC 12 at -O3 reports -Wrestrict inside libstdc++'s basic_string::_M_replace when a short
# literal is assigned to a string (GCC bug 105329, fixed in GCC 13). It names no code of ours, so
# it is silenced for that compiler and optimisation level only. Delete with GCC 12.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options($<$<AND:$<COMPILE_LANGUAGE:CXX>,$<CONFIG:Release>>:-Wno-restrict>)
endif()

# float-cast-overflow is not part of GCC's "undefined": named, so that a double too large for the
# integer it is converted to stops the tests as the other undefined behaviour does.
if(QOF_SANITIZE OR QOF_FUZZ)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined,float-cast-overflow)
    add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()
if(QOF_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
    add_compile_definitions(QOF_FUZZING=1)
endif()

# Packages the shipped targets use. A package only one module needs is found in that module's
# CMakeLists.txt; test-only packages are found only when tests are built.
find_package(Threads REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets)
find_package(PkgConfig REQUIRED)
find_package(JPEG REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Cups REQUIRED)

set(CMAKE_AUTOMOC ON)
if(QOF_BUILD_TESTS AND NOT QOF_FUZZ)
    find_package(Qt6 REQUIRED COMPONENTS Test)
    find_package(GTest REQUIRED)
    enable_testing()
    include(GoogleTest)
endif()

set(QOF_TEST_ENV "QT_QPA_PLATFORM=offscreen")

# $<LINK_LIBRARY:QOF_RUNPATH_ONLY,lib>: a shared library loaded at run time (dlopen by soname)
# rather than at start. It is built before the target and its folder joins the target's build
# RUNPATH, but --as-needed leaves it out of the target's needed libraries (nothing refers to it).
set(CMAKE_LINK_LIBRARY_USING_QOF_RUNPATH_ONLY
    "LINKER:--push-state,--as-needed" "<LINK_ITEM>" "LINKER:--pop-state")
set(CMAKE_LINK_LIBRARY_USING_QOF_RUNPATH_ONLY_SUPPORTED TRUE)

if(QOF_SANITIZE)
    add_library(qof_sanitizer_defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/SanitizerDefaults.cpp)
endif()

# Test programs of the sanitizer build carry the sanitizer options and suppressions.
function(qof_link_test_defaults name)
    if(QOF_SANITIZE)
        target_link_libraries(${name} PRIVATE qof_sanitizer_defaults)
    endif()
endfunction()

# Test sources compile at -O1 in the optimised builds: the code under test keeps the build's
# level in its libraries, and the test files, most of the tests' compile time at -O3, build
# faster.
function(qof_optimise_test_sources name)
    target_compile_options(${name} PRIVATE $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-O1>)
endfunction()

# qof_add_test(NAME SOURCES ... LIBS ... [LABELS ...] [TARGET_PATHS MACRO=target ...])
# A GoogleTest executable whose cases are registered with CTest one by one. Unit tests carry the
# label "unit" (they also run in the sanitizer build); pass LABELS integration for tests that need
# outside services. Each TARGET_PATHS entry defines MACRO as the path of the built target's file
# and builds that target before the tests.
function(qof_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS;TARGET_PATHS" ${ARGN})
    if(QOF_FUZZ OR NOT QOF_BUILD_TESTS)
        return()
    endif()
    if(NOT ARG_LABELS)
        set(ARG_LABELS unit)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    qof_link_test_defaults(${name})
    qof_optimise_test_sources(${name})
    foreach(entry IN LISTS ARG_TARGET_PATHS)
        string(REPLACE "=" ";" pair "${entry}")
        list(GET pair 0 macro)
        list(GET pair 1 target)
        target_compile_definitions(${name} PRIVATE ${macro}="$<TARGET_FILE:${target}>")
        add_dependencies(${name} ${target})
    endforeach()
    # Properties of discovered tests are written out as name/value pairs: single values only.
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES LABELS "${ARG_LABELS}" ENVIRONMENT "${QOF_TEST_ENV}")
endfunction()

# qof_add_qtest(NAME SOURCES ... LIBS ... [LABELS ...])
# A QtTest executable (widget tests), run as one CTest test under the offscreen platform.
function(qof_add_qtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
    if(QOF_FUZZ OR NOT QOF_BUILD_TESTS)
        return()
    endif()
    if(NOT ARG_LABELS)
        set(ARG_LABELS unit)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test)
    qof_link_test_defaults(${name})
    qof_optimise_test_sources(${name})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}" ENVIRONMENT "${QOF_TEST_ENV}")
endfunction()
