#pragma once

/// How the plug-in names itself to the host and on paper.
namespace ulvo::zibo {

inline constexpr char productName[] = "checkZiBo";
inline constexpr char productVersion[] = "39, 2, 2, 0";
inline constexpr char fileVersion[] = "2023, 39, 2, 2";

}  // namespace ulvo::zibo
