# How everything is compiled and where it goes.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(QUILLOMAR_RESOURCES ${PROJECT_BINARY_DIR}/share/quillomar)

# Designated initializers leave fields out on purpose.
add_compile_options(-Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> -Wnon-virtual-dtor
                    -Woverloaded-virtual -Wno-missing-field-initializers)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
add_link_options(LINKER:--as-needed)

if(QUILLOMAR_SANITIZERS)
    add_compile_options(-fsanitize=${QUILLOMAR_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${QUILLOMAR_SANITIZERS})
endif()
# Coverage for the fuzzers in all the code; only the fuzz targets link libFuzzer's main.
if(QUILLOMAR_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
