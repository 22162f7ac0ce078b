# SPDX-License-Identifier: Zlib
# Allegro 4 through its pkg-config module, as the imported target PkgConfig::vantrel_allegro4. The
# prefix is the library's own, so that a host's own search for an Allegro (of any version) under
# the usual names neither clashes with it nor changes what the library links.
find_package(PkgConfig REQUIRED)
if(NOT TARGET PkgConfig::vantrel_allegro4)
    pkg_check_modules(vantrel_allegro4 REQUIRED IMPORTED_TARGET allegro)
endif()
