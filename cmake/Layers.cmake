# add_layer(<name> <STATIC|SHARED|OBJECT> SOURCES <glob>... [LINKS <target>...])
#
# One layer of the system: every source file that the globs find, in sub-folders too, and the layers and libraries
# that it may call. Includes are written from the root of the repository.
function(add_layer name type)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SOURCES;LINKS")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_SOURCES})
    add_library(${name} ${type} ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
    if(ZIBO_FUZZ)
        target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
endfunction()
