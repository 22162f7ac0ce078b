# SPDX-License-Identifier: Zlib
# `cpack -G DEB` in a build configured with -DCMAKE_INSTALL_PREFIX=/usr -DVANTREL_DEB_LAYOUT=ON
# makes three Debian packages: libvantrel1 (the shared library), libvantrel-dev (headers, CMake
# package, pkg-config file) and vantrel-demo.
# CPack finds the demo's dependency on the library in the library's staging folder from CMake
# 3.20 on.
if(CMAKE_VERSION VERSION_LESS 3.20)
    message(STATUS "vantrel: the Debian packages skipped: they need CMake 3.20 or later")
    return()
endif()

set(VANTREL_DEB_MAINTAINER "vantrel authors <authors@vantrel.invalid>" CACHE STRING
    "Maintainer named in the Debian packages")
set(VANTREL_RELEASE_DATE "Wed, 23 Dec 2026 00:00:00 +0000")

set(CPACK_PACKAGE_NAME vantrel)
set(CPACK_PACKAGE_VENDOR "the vantrel authors")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_CONTACT ${VANTREL_DEB_MAINTAINER})
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL runtime development)
if(VANTREL_BUILD_EXAMPLES)
    list(APPEND CPACK_COMPONENTS_ALL demo)
endif()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The demo's dependency on the library is found in the library's own staging folder.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS
    ${PROJECT_BINARY_DIR}/_CPack_Packages/Linux/DEB/vantrel-${PROJECT_VERSION}-Linux/runtime${CMAKE_INSTALL_FULL_LIBDIR})

set(exact "(= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME libvantrel1)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
# CPack puts the project's description first, as every package's synopsis.
set(about "vantrel is a small C++ library of buttons for programs written against
Allegro 4: image faces drawn with mask-colour transparency or one-pixel
outlines, centred labels, hidden, disabled and pixel-perfect buttons, drawn
directly or through a back buffer, and polled for the pressed button.
")
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION "${about}
This package holds the shared library.")
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA
    ${PROJECT_BINARY_DIR}/debian/runtime/shlibs ${PROJECT_BINARY_DIR}/debian/runtime/symbols
    ${PROJECT_BINARY_DIR}/debian/runtime/triggers)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libvantrel-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "libvantrel1 ${exact}, liballegro4-dev")
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION "${about}
This package holds the headers, for C++ and for C, the CMake package and the
pkg-config file.")

set(CPACK_DEBIAN_DEMO_PACKAGE_NAME vantrel-demo)
set(CPACK_DEBIAN_DEMO_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_DEMO_PACKAGE_DEPENDS "libvantrel1 ${exact}")
set(CPACK_COMPONENT_DEMO_DESCRIPTION "${about}
This package holds vantrel-demo, a window showing every kind of button, and
vantrel-update, buttons over a scene of its own with each of Allegro's
screen-update methods.")

if(VANTREL_DEB_LAYOUT)
    # Each package carries the licence as its copyright file and a Debian changelog.
    file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
    foreach(component runtime development demo)
        string(TOUPPER ${component} upper)
        set(package ${CPACK_DEBIAN_${upper}_PACKAGE_NAME})
        set(dir ${PROJECT_BINARY_DIR}/debian/${component})
        configure_file(cmake/debian/copyright.in ${dir}/copyright @ONLY)
        configure_file(cmake/debian/changelog.in ${dir}/changelog @ONLY)
        execute_process(COMMAND gzip -9nf ${dir}/changelog RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "gzip could not compress ${dir}/changelog")
        endif()
        install(FILES ${dir}/copyright ${dir}/changelog.gz
            DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
    endforeach()
    set(soname libvantrel.so.${PROJECT_VERSION_MAJOR})
    file(WRITE ${PROJECT_BINARY_DIR}/debian/runtime/shlibs
        "libvantrel ${PROJECT_VERSION_MAJOR} libvantrel1 (>= ${PROJECT_VERSION})\n")
    # CPack also writes ldconfig calls into postinst and postrm, which the trigger makes redundant.
    file(WRITE ${PROJECT_BINARY_DIR}/debian/runtime/triggers "activate-noawait ldconfig\n")
    # A symbol listed without a version has been there since 1.0.0.
    file(STRINGS ${PROJECT_SOURCE_DIR}/cmake/debian/libvantrel1.symbols symbols REGEX "^[^#]")
    list(TRANSFORM symbols REPLACE "^([^ ]+)$" "\\1 1.0.0")
    list(TRANSFORM symbols REPLACE "^([^ ]+) (.+)$" " \\1@Base \\2")
    list(JOIN symbols "\n" symbols)
    file(WRITE ${PROJECT_BINARY_DIR}/debian/runtime/symbols
        "${soname} libvantrel1 #MINVER#\n${symbols}\n")
endif()

include(CPack)
