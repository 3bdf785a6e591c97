#pragma once

#include <string_view>

/// What the formats of texts and of predefined types have in common.
namespace olvernrules_48_0 {

class FormatPruefKontext;

/// Reports a value with too few or too many characters, and answers a `pruefergebnis`. A bound below 1 is none.
int pruefeTextlaenge(FormatPruefKontext& kontext, int minLaenge, int maxLaenge);

/// -1, 0 or 1, with a to z counted as A to Z. Bytes are signed, so umlauts order before all of ASCII.
int vergleicheOhneSchreibweise(std::string_view a, std::string_view b);

}  // namespace olvernrules_48_0
