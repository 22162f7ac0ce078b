# SPDX-License-Identifier: Zlib
# What vantrel.pc says about Allegro. With Allegro's pkg-config module, the file requires it;
# with allegro-config instead, it repeats that program's flags. Either way Allegro's include
# folders come as -isystem: hosts compiling with -Wpedantic -Werror would otherwise fail in
# Allegro's own headers (its flexible array members) whenever they lie outside the compiler's
# system folders. GCC and clang search a folder given with both -I and -isystem as a system one.
set(VANTREL_PC_REQUIRES allegro)
set(VANTREL_PC_ALLEGRO_CFLAGS "")
set(VANTREL_PC_ALLEGRO_LIBS "")
if(vantrel_allegro4_VIA STREQUAL allegro-config)
    set(VANTREL_PC_REQUIRES "")
    execute_process(COMMAND ${VANTREL_ALLEGRO_CONFIG} --libs OUTPUT_VARIABLE libs
        RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(failed)
        message(FATAL_ERROR "${VANTREL_ALLEGRO_CONFIG} --libs failed")
    endif()
    set(VANTREL_PC_ALLEGRO_LIBS " ${libs}")
    get_target_property(options PkgConfig::vantrel_allegro4 INTERFACE_COMPILE_OPTIONS)
    if(NOT options)
        set(options "")
    endif()
    # A flag for one language alone (C's inline functions against 4.2) has no place here.
    list(FILTER options EXCLUDE REGEX "^\\$<")
    foreach(option IN LISTS options)
        string(APPEND VANTREL_PC_ALLEGRO_CFLAGS " ${option}")
    endforeach()
endif()
get_target_property(includes PkgConfig::vantrel_allegro4 INTERFACE_INCLUDE_DIRECTORIES)
if(NOT includes)
    set(includes "")
endif()
# The compilers' own include folders stay out: given again as -isystem, /usr/include comes ahead
# of the C++ library's folders, whose <cstdlib> then cannot find <stdlib.h> (include_next).
# pkg-config reports such a folder where PKG_CONFIG_ALLOW_SYSTEM_CFLAGS is set, as CMake 3.31 does.
set(implicit ${CMAKE_C_IMPLICIT_INCLUDE_DIRECTORIES} ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES})
foreach(folder IN LISTS includes)
    if(NOT folder IN_LIST implicit)
        string(APPEND VANTREL_PC_ALLEGRO_CFLAGS " -isystem ${folder}")
    endif()
endforeach()
