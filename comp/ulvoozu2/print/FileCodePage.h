#pragma once

#include <string>
#include <string_view>

#include "platform/CodePage.h"

namespace ulvo::ozu2::PrintUtils {

bool isAscii(std::string_view text);

/// The text as the file functions need it, with '_' for a character that their code page lacks. A text that cannot be
/// converted comes back as it is. Both are logged.
std::string convertUtf8ToCodePage(const std::string& utf8, const char* codePage = platform::fileCodePage);

}  // namespace ulvo::ozu2::PrintUtils
