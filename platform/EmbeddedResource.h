#pragma once

#include <cstddef>
#include <string_view>

namespace ulvo::resources {

/// A file of resources/ that the build compiled into the binary (see cmake/EmbedResource.cmake).
struct EmbeddedResource {
    std::string_view bytes;    ///< As stored: the file itself, or a zlib stream of it.
    std::size_t originalSize;  ///< The size of the file.
};

}  // namespace ulvo::resources
