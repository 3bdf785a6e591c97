#pragma once

#include <cstddef>
#include <string>

// One path, one call. A document that cannot be read throws `std::runtime_error`.
namespace ulvo::util::xml {

/// The document with `text`, unescaped, as the content of every element that `xpath` matches.
std::string replaceValue(const char* data, std::size_t length, const std::string& xpath, const std::string& text);
std::string replaceValue(const std::string& xml, const std::string& xpath, const std::string& text);

/// The first value at `xpath` with its entities decoded, or the empty text. Faults behind that value do not count.
std::string readValue(const char* data, std::size_t length, const std::string& xpath);
std::string readValue(const std::string& xml, const std::string& xpath);

/// The same value as it stands in the document.
std::string readRawValue(const char* data, std::size_t length, const std::string& xpath);
std::string readRawValue(const std::string& xml, const std::string& xpath);

}  // namespace ulvo::util::xml
