# The libraries we build on; packages.txt names the Debian packages that bring them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(yaml-cpp REQUIRED)
if(NOT QUILLOMAR_FUZZ)
    find_package(OpenMP REQUIRED) # For the press alone, to keep libimagequant from starting threads of its own.
endif()

foreach(module sdl2 pixman-1 pangocairo spng sndfile libmpg123 libcurl libarchive
               librsvg-2.0 libxml-2.0 imagequant cpp-httplib)
    pkg_check_modules(${module} REQUIRED QUIET IMPORTED_TARGET ${module})
endforeach()
