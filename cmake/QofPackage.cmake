# Debian package of everything `cmake --install` installs (scripts/package builds it):
# cpack -G DEB in a build configured with CMAKE_INSTALL_PREFIX=/usr.
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VENDOR "Quorvane")
set(CPACK_PACKAGE_CONTACT "Quorvane maintainers <maintainers@quorvane.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "viewer, exporter and label example for Quorvane report files")
# Lines under 80 characters, as the package description shows them.
set(CPACK_PACKAGE_DESCRIPTION "Companions of the Quorvane report engine: qofview shows the
report files (.qof) the engine writes, one page at a time, with zoom,
navigation and printing, and qof reads, draws, prints and exports them from
the command line; the in-process automation server QorvHTM turns pages laid
out as boxes into HTML documents or workbooks, driven from JSON by qorvexport;
Etiquetas configures and prints address labels from a sample database.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# Library dependencies come from the installed programs and libraries themselves; our own
# runtime library is part of the package.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/platform/automation)
# Reports name Arial, Times New Roman and Courier New: these fonts have their metrics.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cups, libreoffice-calc-nogui")
# Programs and libraries without their symbol tables, as Debian ships them.
set(CPACK_STRIP_FILES ON)
# The runtime libraries lie in the system's library folder: the linker cache is refreshed by
# the ldconfig trigger, not by maintainer scripts.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_LIST_DIR}/debian/triggers)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

# The package's documentation: the copyright file and the changelog, compressed.
set(QOF_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
install(FILES ${CMAKE_SOURCE_DIR}/docs/copyright DESTINATION ${QOF_DOC_DIR})
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/changelog.gz
    COMMAND gzip -9 -n -c ${CMAKE_SOURCE_DIR}/docs/changelog > ${CMAKE_BINARY_DIR}/changelog.gz
    DEPENDS ${CMAKE_SOURCE_DIR}/docs/changelog
    VERBATIM)
add_custom_target(package_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${QOF_DOC_DIR})
