#pragma once

#include <string>
#include <string_view>

namespace ulvo::ozu2 {

/// A message about the faulty document `xml`, fit for the log.
///
/// The parser quotes the names that it stumbles over, and where markup is broken a value passes for a name, as in
/// "<Freischaltcode>&1234". So all that stands in apostrophes is masked when the document mentions a Freischaltcode.
std::string ohneFreischaltcode(std::string meldung, std::string_view xml);

}  // namespace ulvo::ozu2
