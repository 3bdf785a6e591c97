#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace olvernrules_48_0 {

std::size_t countSlashes(std::string_view text);

/// 0 for /A, 1 for /A/B.
int getTiefe(std::string_view pfad);

/// The path up to and including step number `tiefe`: /A/B for /A/B/C and 1. The whole path when it is no deeper.
std::string getPfadPraefix(std::string_view pfad, std::size_t tiefe);

/// The text before the last '/'; the whole text when it has none.
std::string getUebergeordnetenPfad(std::string_view pfad);

/// The text after the first character up to the next '/': A for /A/B/C.
std::string getErsterPfadSchritt(std::string_view pfad);

/// The text after the last '/'; the whole text when it has none.
std::string getLetzterPfadSchritt(std::string_view pfad);

}  // namespace olvernrules_48_0
