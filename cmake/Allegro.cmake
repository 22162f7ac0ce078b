# Allegro 4 through its pkg-config module, as the imported target PkgConfig::ALLEGRO.
find_package(PkgConfig REQUIRED)
if(NOT TARGET PkgConfig::ALLEGRO)
    pkg_check_modules(ALLEGRO REQUIRED IMPORTED_TARGET allegro)
endif()
