# SPDX-License-Identifier: Zlib
# Installs the library in three components: runtime (the shared library), development (headers,
# the CMake package, the pkg-config file) and, from examples/, demo.
include(CMakePackageConfigHelpers)

install(TARGETS vantrel EXPORT vantrelTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT development
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime
    PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vantrel COMPONENT development)

set(VANTREL_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/vantrel)
install(EXPORT vantrelTargets NAMESPACE vantrel:: DESTINATION ${VANTREL_CMAKE_DIR}
    COMPONENT development)
# The package looks for Allegro the way the build found it; a target a parent project made is
# taken as its pkg-config module.
set(VANTREL_ALLEGRO_VIA pkg-config)
if(vantrel_allegro4_VIA STREQUAL allegro-config)
    set(VANTREL_ALLEGRO_VIA allegro-config)
endif()
configure_package_config_file(cmake/vantrelConfig.cmake.in
    ${PROJECT_BINARY_DIR}/vantrelConfig.cmake INSTALL_DESTINATION ${VANTREL_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/vantrelConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/vantrelConfig.cmake
    ${PROJECT_BINARY_DIR}/vantrelConfigVersion.cmake ${PROJECT_SOURCE_DIR}/cmake/vantrelAllegro.cmake
    DESTINATION ${VANTREL_CMAKE_DIR} COMPONENT development)

# The pkg-config file finds the prefix from its own place, so that `cmake --install --prefix`
# anywhere gives a working file. A static library also needs C++'s runtime when a C compiler
# links the program, and its users must not expect a DLL. Those flags go in Libs, not
# Libs.private: `pkg-config --libs` is then enough to link it against the shared Allegro, where
# `--static` also asks for Allegro's own private libraries (Debian's allegro.pc names -lSM and
# -lICE, whose -dev packages liballegro4-dev does not bring).
file(RELATIVE_PATH VANTREL_PC_TO_PREFIX /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
if(VANTREL_LIBRARY_TYPE STREQUAL STATIC)
    set(VANTREL_PC_CFLAGS " -DVANTREL_STATIC")
    list(TRANSFORM VANTREL_CXX_RUNTIME PREPEND " -l" OUTPUT_VARIABLE VANTREL_PC_LIBS)
    list(JOIN VANTREL_PC_LIBS "" VANTREL_PC_LIBS)
else()
    set(VANTREL_PC_CFLAGS "")
    set(VANTREL_PC_LIBS "")
endif()
include(cmake/PkgConfigAllegro.cmake)
configure_file(cmake/vantrel.pc.in ${PROJECT_BINARY_DIR}/vantrel.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/vantrel.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
    COMPONENT development)

# The licence and the notes, for whoever installs it by hand; the Debian packages carry their own.
# The pages of docs/ and the pictures the notes show keep their places beside the README, so that
# its relative links, and theirs back to it, hold in the installed copy too.
if(NOT VANTREL_DEB_LAYOUT)
    install(FILES LICENSE README.md CHANGELOG.md DESTINATION ${CMAKE_INSTALL_DOCDIR}
        COMPONENT development)
    file(GLOB VANTREL_DOC_PAGES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/*.md)
    install(FILES ${VANTREL_DOC_PAGES} docs/performance.svg DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs
        COMPONENT development)
    install(FILES examples/demo/screenshot.png DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples/demo
        COMPONENT development)
endif()

# `cmake --build BUILD --target uninstall` removes what the last install wrote, and the folders it
# leaves empty, short of the prefix's standard folders. A parent project may have a target of that
# name: then the library has none.
if(VANTREL_TOP_LEVEL)
    set(keep ${CMAKE_INSTALL_PREFIX})
    foreach(dir BINDIR LIBDIR INCLUDEDIR DATAROOTDIR MANDIR)
        string(APPEND keep "|${CMAKE_INSTALL_FULL_${dir}}")
    endforeach()
    add_custom_target(uninstall
        COMMAND ${CMAKE_COMMAND} -DMANIFEST=${PROJECT_BINARY_DIR}/install_manifest.txt
            "-DKEEP=${keep}|${CMAKE_INSTALL_FULL_MANDIR}/man1"
            -P ${PROJECT_SOURCE_DIR}/cmake/Uninstall.cmake
        VERBATIM)
endif()
