# Language, warnings, sanitizers and output folders, the same for every target.

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/lib")
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

# The module's export list keeps its functions private, so calls between them may be inlined.
add_compile_options(-Wall -Wextra -Werror -fno-semantic-interposition)

set(ZIBO_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize=; every finding is fatal")
if(ZIBO_SANITIZE)
    add_compile_options(-fsanitize=${ZIBO_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer -g1)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${ZIBO_SANITIZE})
endif()

option(ZIBO_FUZZ "Build the libFuzzer targets of tests/fuzz, and let the layers report their coverage; needs clang" OFF)
