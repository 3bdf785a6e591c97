#pragma once

#include <string>
#include <string_view>

#include "platform/Error.h"

/// Conversion between UTF-16 and a code page, named as iconv names it ("CP1252"). An unknown code page fails with
/// `invalidParameter`; bytes that are not valid in it, and characters that it lacks, with `noUnicodeTranslation`.
namespace ulvo::platform {

/// The code page of the paths that this layer takes and gives.
inline constexpr const char* fileCodePage = "UTF-8";

Result<std::u16string> toUtf16(std::string_view text, const char* codePage = fileCodePage);
Result<std::string> fromUtf16(std::u16string_view text, const char* codePage = fileCodePage);

}  // namespace ulvo::platform
