#pragma once

#include <string_view>

#include "rules/core/support/IIdentifier.h"

namespace olvernrules_48_0 {

// Rows, repetitions and Usb numbers count from 1. The values below 1 are markers.

/// In a pattern: any value matches.
inline constexpr int INDEX_BELIEBIG = 0;
/// In a template: the layer takes its value from the current `IterationState`.
inline constexpr int INDEX_AUS_ZUSTAND = -1;
/// The field belongs to a part of the form without Usb numbering.
inline constexpr int USB_OHNE_NUMMERIERUNG = ohneUsb;
/// The row is the one that the identifier's `SemanticIndexSpec` selects.
inline constexpr int INDEX_SEMANTISCH = -4;
/// The row of a semantic key was looked up and not found.
inline constexpr int ZEILE_UNBEKANNT = -5;
/// In a range or a template: the layer is iterated over key values.
inline constexpr int INDEX_SCHLUESSELITERATION = -6;

// How reference texts spell the markers.
inline constexpr std::string_view TEXT_INDEX_AUS_ZUSTAND = "e";
inline constexpr std::string_view TEXT_USB_OHNE_NUMMERIERUNG = "-2";
inline constexpr std::string_view TEXT_INDEX_SEMANTISCH = "-4";
inline constexpr std::string_view TEXT_INDEX_SCHLUESSELITERATION = "-6";

}  // namespace olvernrules_48_0
