#pragma once

#include <string>

namespace olvernrules_48_0 {

class FormatPruefKontext;
class IErgebnis;
class IIdentifier;

/// Reports `text`, its "<fieldName>" filled in, for the context's field. Answers like `meldeFehler`.
int meldeFormalenFehler(const std::string& errorKey, std::string text, FormatPruefKontext& kontext);

/// Hands a finished text to `reporter` unless `quiet`. Either way it answers `pruefergebnis::testIdNummer` for the key
/// "testIDNummer" and `pruefergebnis::fehler` for any other.
int meldeFehler(IErgebnis* reporter, const std::string& errorKey, const IIdentifier& feld, const std::string& text,
                bool quiet);

/// The path by which the data set names the context's field.
std::string ermittleFeldPfad(const FormatPruefKontext& kontext);

/// Fills "<fieldName>" with that path.
std::string ersetzeFeldName(std::string text, const FormatPruefKontext& kontext);

/// Fills the placeholders of a field's own error text: "$Feld.Wert$" with the value, "$Feld$" with "$path$" and
/// "<fieldName>" with the path. All in one pass, so the result is finished: a value that looks like a placeholder
/// stays as it is, and the text goes to `meldeFehler`, not through `meldeFormalenFehler` again.
std::string ersetzeFeldPlatzhalter(std::string text, const FormatPruefKontext& kontext);

}  // namespace olvernrules_48_0
