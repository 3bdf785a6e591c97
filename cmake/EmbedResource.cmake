# embed_resource(<target> <name> <file> [COMPRESSED])
#
# Compiles resources/<file> into the target. Its code includes "resources/<name>.h" and reads
# `ulvo::resources::<name>`, a constant-initialised `EmbeddedResource`.

add_executable(embed_resource "${CMAKE_CURRENT_LIST_DIR}/embed_resource.cpp")
target_link_libraries(embed_resource PRIVATE ZLIB::ZLIB)
set_target_properties(embed_resource PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/tools")

function(embed_resource target name file)
    cmake_parse_arguments(PARSE_ARGV 3 arg "COMPRESSED" "" "")
    set(input "${PROJECT_SOURCE_DIR}/resources/${file}")
    set(stem "${PROJECT_BINARY_DIR}/embedded/resources/${name}")
    set(form plain)
    if(arg_COMPRESSED)
        set(form compressed)
    endif()

    file(CONFIGURE OUTPUT "${stem}.h" CONTENT [[
#pragma once

#include "platform/EmbeddedResource.h"

namespace ulvo::resources {
/// resources/${file}, ${form}.
extern const EmbeddedResource ${name};
}
]])
    add_custom_command(
        OUTPUT "${stem}.cpp"
        COMMAND embed_resource ${form} ${name} "${input}" "${stem}.cpp"
        DEPENDS embed_resource "${input}"
        COMMENT "Embedding resources/${file}"
        VERBATIM)
    target_sources(${target} PRIVATE "${stem}.cpp")
    target_include_directories(${target} PUBLIC "${PROJECT_BINARY_DIR}/embedded")
endfunction()
