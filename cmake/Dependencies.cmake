# Finds the libraries that scripts/packages.txt installs.

find_package(Threads REQUIRED)
find_package(Boost 1.74 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(XercesC 3.2 REQUIRED)
find_package(GTest REQUIRED)

# Keeps Boost's JSON reader from printing a deprecation note about its own includes.
target_compile_definitions(Boost::headers INTERFACE BOOST_BIND_GLOBAL_PLACEHOLDERS)

find_library(PCRE2_LIBRARY pcre2-8 REQUIRED)
add_library(PCRE2::8bit UNKNOWN IMPORTED)
set_target_properties(PCRE2::8bit PROPERTIES
    IMPORTED_LOCATION "${PCRE2_LIBRARY}"
    INTERFACE_COMPILE_DEFINITIONS PCRE2_CODE_UNIT_WIDTH=8)

find_library(HPDF_LIBRARY hpdf REQUIRED)
add_library(Haru::hpdf UNKNOWN IMPORTED)
set_target_properties(Haru::hpdf PROPERTIES IMPORTED_LOCATION "${HPDF_LIBRARY}")
