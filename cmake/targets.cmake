# One folder is one target, made of the sources that lie directly in it.

function(folder_sources result folder)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# add_floor(<name> <folder> [HOT] [PUBLIC <libraries>] [PRIVATE <libraries>])
# A HOT floor works on pixels or samples, and is optimised in every build.
function(add_floor name folder)
    cmake_parse_arguments(PARSE_ARGV 2 floor HOT "" "PUBLIC;PRIVATE")
    folder_sources(sources ${folder})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${floor_PUBLIC} PRIVATE ${floor_PRIVATE})
    if(floor_HOT)
        target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-O1>)
    endif()
endfunction()

# add_program(<name> SOURCES <files> LINK <libraries>)
function(add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 program "" "" "SOURCES;LINK")
    add_executable(${name} ${program_SOURCES})
    target_link_libraries(${name} PRIVATE ${program_LINK})
    if(QUILLOMAR_SANITIZERS)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/sanitizer_defaults.cpp)
    endif()
endfunction()
