# SPDX-License-Identifier: Zlib
# Allegro 4 as the imported target PkgConfig::vantrel_allegro4: through its pkg-config module
# where there is one (Allegro 4.4), else through allegro-config (Allegro 4.2). The prefix is the
# library's own, so that a host's own search for an Allegro (of any version) under the usual names
# neither clashes with it nor changes what the library links. vantrel_allegro4_VIA says which way
# it was found; the CMake package finds it the same way.
include(${CMAKE_CURRENT_LIST_DIR}/vantrelAllegro.cmake)
vantrel_find_allegro(any REQUIRED)
