/*
 * Gives text constants for variable names, for values and for document types, with one test on
 * such a type. They are views of string literals, so they stay valid for the whole run, and
 * `inline` gives each of them a single definition across the program.
 */
#pragma once

#include <string_view>

/// The print variables that more than one print class knows, and their values.
namespace ulvo::print2 {

namespace variable {
inline constexpr std::string_view pluginName = "ulvo.print.PluginName";
inline constexpr std::string_view pluginVersion = "ulvo.print.PluginVersion";
inline constexpr std::string_view istSigniert = "export.steuerfall.istSigniert";
inline constexpr std::string_view betriebsmodus = "export.ulvoprint.betriebsmodus";
inline constexpr std::string_view dokumentTyp = "export.dokument.typ";
}  // namespace variable

namespace variablenwert {
inline constexpr std::string_view ja = "ja";
inline constexpr std::string_view nein = "nein";
inline constexpr std::string_view client = "client";
inline constexpr std::string_view server = "server";
inline constexpr std::string_view unbekannt = "unbekannt";
}  // namespace variablenwert

namespace dokumenttyp {
inline constexpr std::string_view fzd = "FZD";
inline constexpr std::string_view fzdOhneMStB = "FZDoMStB";
inline constexpr std::string_view keeU = "KEeU";

// Compares the whole text and its case: "FZD" fits, while "fzd" and an empty text do not.
constexpr bool istFzdOderKeeU(std::string_view typ) {
    return typ == fzd || typ == fzdOhneMStB || typ == keeU;
}
}  // namespace dokumenttyp

}  // namespace ulvo::print2
