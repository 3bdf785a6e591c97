#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// From the raw bytes of a UTF-8 document to text.
namespace ulvo::util::xml {

/// Resolves character references and, in any letter case, the five predefined entities. The content of a CDATA
/// section is taken as it stands, without its markers; other markup stays as it is. One invalid reference (to no
/// character, to NUL or to half a surrogate pair among them) makes the whole result empty; a character reference
/// without digits throws `XmlResultSet::ParseException`.
std::string decodeEntities(const char* data, std::size_t length);

/// The characters of the well-formed content of an element, those of its descendants included: references are
/// resolved, CDATA sections opened, and tags, comments and processing instructions left out. Line ends stay as written.
std::string textContent(std::string_view content);

/// The same, but nothing when the content holds an element.
std::optional<std::string> simpleContent(std::string_view content);

}  // namespace ulvo::util::xml
