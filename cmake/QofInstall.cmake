# Where `cmake --install` puts things, and the helper every module's install rules call.
#
#   bin/                      programs a user starts (or links to them)
#   lib/...                   the automation runtime libqof_automation.so (one copy per process)
#                             and the picture codec libqof_imaging_qt.so (found by its soname)
#   lib/.../quorvane/         the in-process servers (QorvHTM.so, SheetHost.so) and programs
#                             that load a server from their own folder (qorvexport; bin/ links
#                             to it); Exemplos/ below it
#   share/man/man1/           one page per program
#   share/applications, share/mime/packages, share/icons/hicolor, share/thumbnailers
#
# Programs find their libraries through an RPATH relative to their own folder ($ORIGIN), so an
# install into any prefix (or a package unpacked anywhere) runs as it is.
include(GNUInstallDirs)

set(QOF_INSTALL_PKGLIBDIR ${CMAKE_INSTALL_LIBDIR}/quorvane)
# The sample database, and the label program in the folder below it.
set(QOF_EXEMPLOS_INSTALL_DIR ${QOF_INSTALL_PKGLIBDIR}/Exemplos)
set(QOF_ETIQUETAS_DIR ${QOF_EXEMPLOS_INSTALL_DIR}/Etiquetas)
# The same as absolute paths, for the manual pages.
set(QOF_FULL_EXEMPLOS_DIR ${CMAKE_INSTALL_PREFIX}/${QOF_EXEMPLOS_INSTALL_DIR})
set(QOF_FULL_ETIQUETAS_DIR ${CMAKE_INSTALL_PREFIX}/${QOF_ETIQUETAS_DIR})
set(QOF_INSTALL_MAN1DIR ${CMAKE_INSTALL_MANDIR}/man1)
# From bin/ to the servers' folder ("../lib/quorvane" or "../lib/<multiarch>/quorvane"): a
# program installed in bin/ that loads a server looks in its own folder joined with this (give
# it as a compile definition), as qorvexport, installed beside the servers, looks in its own.
file(RELATIVE_PATH QOF_BIN_TO_PKGLIBDIR /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${QOF_INSTALL_PKGLIBDIR})
# Our manual pages (roff), one per program.
set(QOF_MAN_DIR ${CMAKE_SOURCE_DIR}/docs/man)

# qof_install(TARGET [DESTINATION DIR] [BIN_LINK] [MAN PAGE.1 ...])
# Installs a program, shared library or module into DIR (relative to the prefix; default
# ${CMAKE_INSTALL_BINDIR}) with an RPATH that reaches ${CMAKE_INSTALL_LIBDIR} from there.
# BIN_LINK adds a relative symbolic link bin/TARGET to a program installed elsewhere (a program
# started through the link still sees its own folder in /proc/self/exe). MAN installs manual
# pages of section 1.
function(qof_install target)
    cmake_parse_arguments(ARG "BIN_LINK" "DESTINATION" "MAN" ${ARGN})
    if(NOT ARG_DESTINATION)
        set(ARG_DESTINATION ${CMAKE_INSTALL_BINDIR})
    endif()
    file(RELATIVE_PATH to_libs /prefix/${ARG_DESTINATION} /prefix/${CMAKE_INSTALL_LIBDIR})
    if(to_libs STREQUAL "")
        set(rpath "$ORIGIN")
    else()
        set(rpath "$ORIGIN/${to_libs}")
    endif()
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "${rpath}")
    install(TARGETS ${target}
        RUNTIME DESTINATION ${ARG_DESTINATION}
        LIBRARY DESTINATION ${ARG_DESTINATION})
    if(ARG_BIN_LINK)
        get_target_property(name ${target} OUTPUT_NAME)
        if(NOT name)
            set(name ${target})
        endif()
        file(RELATIVE_PATH to_program /prefix/${CMAKE_INSTALL_BINDIR}
             /prefix/${ARG_DESTINATION}/${name})
        install(CODE "
            set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${name}\")
            file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
            file(CREATE_LINK \"${to_program}\" \"\${link}\" SYMBOLIC)
            message(STATUS \"Installing: \${link}\")")
    endif()
    foreach(page IN LISTS ARG_MAN)
        qof_install_man_page(${page})
    endforeach()
endfunction()

# qof_install_man_page(PAGE.1): the page with @VARIABLE@ replaced by this configuration's
# values (the install folders it names), compressed as Debian installs manual pages.
function(qof_install_man_page page)
    get_filename_component(name ${page} NAME)
    set(configured ${CMAKE_BINARY_DIR}/man/${name})
    configure_file(${page} ${configured} @ONLY)
    add_custom_command(OUTPUT ${configured}.gz
        COMMAND gzip -9 -n -c ${configured} > ${configured}.gz
        DEPENDS ${configured}
        VERBATIM)
    add_custom_target(man_${name} ALL DEPENDS ${configured}.gz)
    install(FILES ${configured}.gz DESTINATION ${QOF_INSTALL_MAN1DIR})
endfunction()
