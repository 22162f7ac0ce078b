# SPDX-License-Identifier: Zlib
# Finds loadpng, Allegro 4's PNG add-on, through its pkg-config module: sets LoadPNG_FOUND and
# the imported target LoadPNG::LoadPNG.
find_package(PkgConfig QUIET)
if(PKG_CONFIG_FOUND)
    pkg_check_modules(_LOADPNG QUIET IMPORTED_TARGET loadpng)
endif()
include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(LoadPNG REQUIRED_VARS _LOADPNG_LINK_LIBRARIES
    VERSION_VAR _LOADPNG_VERSION)
if(LoadPNG_FOUND AND NOT TARGET LoadPNG::LoadPNG)
    add_library(LoadPNG::LoadPNG INTERFACE IMPORTED)
    target_link_libraries(LoadPNG::LoadPNG INTERFACE PkgConfig::_LOADPNG)
endif()
