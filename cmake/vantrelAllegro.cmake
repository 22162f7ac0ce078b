# SPDX-License-Identifier: Zlib
# vantrel_find_allegro(VIA QUIET|REQUIRED): Allegro 4 as the imported target
# PkgConfig::vantrel_allegro4, unless that target exists already. VIA is pkg-config for Allegro's
# pkg-config module `allegro` (what 4.4 installs), allegro-config for the allegro-config program
# (what 4.2 installs), or any for the module where there is one and the program otherwise. Sets
# vantrel_allegro4_VIA in the caller to the way it was found, or to nothing. Used by the build
# and, installed beside it, by the CMake package, so that both find Allegro the same way.
function(vantrel_find_allegro via mode)
    set(quiet "")
    if(mode STREQUAL QUIET)
        set(quiet QUIET)
    endif()
    set(found "")
    if(TARGET PkgConfig::vantrel_allegro4)
        set(found ${via})
    endif()
    if(NOT found AND NOT via STREQUAL allegro-config)
        find_package(PkgConfig ${quiet})
        if(PKG_CONFIG_FOUND)
            pkg_check_modules(vantrel_allegro4 QUIET IMPORTED_TARGET allegro)
        endif()
        if(TARGET PkgConfig::vantrel_allegro4)
            set(found pkg-config)
        endif()
    endif()
    if(NOT found AND NOT via STREQUAL pkg-config)
        _vantrel_allegro_from_config()
        if(TARGET PkgConfig::vantrel_allegro4)
            set(found allegro-config)
        endif()
    endif()
    # Allegro 4.2's headers define their inline functions the GNU89 way (extern __inline__): a C
    # compiler reading them as C99 emits each function in every file that includes allegro.h,
    # and linking two such files fails on the duplicates.
    if(found AND vantrel_allegro4_VERSION AND vantrel_allegro4_VERSION VERSION_LESS 4.3)
        set_property(TARGET PkgConfig::vantrel_allegro4 APPEND PROPERTY
            INTERFACE_COMPILE_OPTIONS "$<$<COMPILE_LANGUAGE:C>:-fgnu89-inline>")
    endif()
    if(NOT found AND mode STREQUAL REQUIRED)
        message(FATAL_ERROR "vantrel needs Allegro 4: neither its pkg-config module 'allegro' "
            "nor its allegro-config program was found")
    endif()
    set(vantrel_allegro4_VIA "${found}" PARENT_SCOPE)
endfunction()

# The imported target from what allegro-config says: include folders, other compiler flags,
# libraries (by full path where they lie in a folder it names) and other linker flags; sets
# vantrel_allegro4_VERSION in the caller to the version it reports.
function(_vantrel_allegro_from_config)
    find_program(VANTREL_ALLEGRO_CONFIG allegro-config)
    if(NOT VANTREL_ALLEGRO_CONFIG)
        return()
    endif()
    foreach(question cflags libs version)
        execute_process(COMMAND ${VANTREL_ALLEGRO_CONFIG} --${question}
            OUTPUT_VARIABLE ${question} RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(failed)
            return()
        endif()
    endforeach()
    _vantrel_allegro_compile_flags("${cflags}")
    _vantrel_allegro_link_flags("${libs}")
    add_library(PkgConfig::vantrel_allegro4 INTERFACE IMPORTED)
    set_target_properties(PkgConfig::vantrel_allegro4 PROPERTIES
        INTERFACE_INCLUDE_DIRECTORIES "${includes}" INTERFACE_COMPILE_OPTIONS "${options}"
        INTERFACE_LINK_LIBRARIES "${linked}" INTERFACE_LINK_OPTIONS "${link_options}")
    set(vantrel_allegro4_VERSION "${version}" PARENT_SCOPE)
endfunction()

# Sets includes (the -I folders) and options (the other flags) in the caller from CFLAGS.
function(_vantrel_allegro_compile_flags cflags)
    separate_arguments(cflags UNIX_COMMAND "${cflags}")
    set(includes "")
    set(options "")
    foreach(flag IN LISTS cflags)
        if(flag MATCHES "^-I(.+)")
            list(APPEND includes "${CMAKE_MATCH_1}")
        else()
            list(APPEND options "${flag}")
        endif()
    endforeach()
    set(includes "${includes}" PARENT_SCOPE)
    set(options "${options}" PARENT_SCOPE)
endfunction()

# Sets linked (each -l library, by its full path where it lies in a -L folder) and link_options
# (the flags other than -l and -L) in the caller from LIBS.
function(_vantrel_allegro_link_flags libs)
    separate_arguments(libs UNIX_COMMAND "${libs}")
    set(folders "")
    foreach(flag IN LISTS libs)
        if(flag MATCHES "^-L(.+)")
            list(APPEND folders "${CMAKE_MATCH_1}")
        endif()
    endforeach()
    set(linked "")
    set(link_options "")
    foreach(flag IN LISTS libs)
        if(flag MATCHES "^-l(.+)")
            set(name "${CMAKE_MATCH_1}")
            set(path "${name}")
            foreach(folder IN LISTS folders)
                foreach(file lib${name}.so lib${name}.a)
                    if(path STREQUAL name AND EXISTS "${folder}/${file}")
                        set(path "${folder}/${file}")
                    endif()
                endforeach()
            endforeach()
            list(APPEND linked "${path}")
        elseif(NOT flag MATCHES "^-L")
            list(APPEND link_options "${flag}")
        endif()
    endforeach()
    set(linked "${linked}" PARENT_SCOPE)
    set(link_options "${link_options}" PARENT_SCOPE)
endfunction()
