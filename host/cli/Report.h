#pragma once

#include <initializer_list>
#include <iosfwd>
#include <string_view>

#include "host/runtime/Host.h"
#include "host/runtime/ResultCollector.h"

namespace ulvo::host {

namespace exitstatus {
inline constexpr int accepted = 0;
inline constexpr int errorsFound = 1;
inline constexpr int failed = 2;
}  // namespace exitstatus

/// One line of tab-separated values. A tab or line break inside a value is written as \t, \n or \r.
void writeLine(std::ostream& out, std::initializer_list<std::string_view> values);
void writeFinding(std::ostream& out, const Finding& finding);
/// Whether the code stands for a payload without errors; it may have hints.
bool isAccepted(int code);
/// Writes the "Ergebnis" line and gives the exit status that belongs to the code.
[[nodiscard]] int writeResult(std::ostream& out, int code);

/// Writes the lines of `minimumLevel` and above to stderr.
LogSink logToStderr(int minimumLevel);

}  // namespace ulvo::host
