// Built-ins that round numbers and take texts apart.

#include <cstdint>
#include <utility>

#include "rules/core/controller/RuntimeController.h"
#include "rules/core/support/Text.h"
#include "rules/core/support/Utf8.h"

namespace olvernrules_48_0 {
namespace {

/// A number drawn from a text: filling an empty text can only make it greater.
OZURationalNumber zahlZuText(const RationalNumber& wert, const OZUString& text) {
    // The number takes the undefined flag before the empty one, while `OZUString` takes them the
    // other way round.
    return {wert, text.isUndefiniert(), text.isLeer(), false, false};
}

// Counts characters, not bytes: "Öl" has two characters but takes three bytes in UTF-8.
std::int64_t anzahlZeichen(const OZUString& text) {
    return static_cast<std::int64_t>(utf8Length(text.getText()));
}

}  // namespace

OZURationalNumber RuntimeController::zahlAbrunden(const OZURationalNumber& zahl, int stellen) {
    return zahl.abrunden(stellen);
}

// The overloads with an identifier read the number and hand it to the static one, so the rounding
// itself is defined in one place.
OZURationalNumber RuntimeController::zahlAbrunden(const RtInternalIdentifier& id, int stellen) const {
    return zahlAbrunden(getZahl(id), stellen);
}

OZURationalNumber RuntimeController::zahlAufrunden(const OZURationalNumber& zahl, int stellen) {
    return zahl.aufrunden(stellen);
}

OZURationalNumber RuntimeController::zahlAufrunden(const RtInternalIdentifier& id, int stellen) const {
    return zahlAufrunden(getZahl(id), stellen);
}

OZURationalNumber RuntimeController::zahlRunden(const OZURationalNumber& zahl, int stellen) {
    return zahl.runde(stellen);
}

OZURationalNumber RuntimeController::zahlRunden(const RtInternalIdentifier& id, int stellen) const {
    return zahlRunden(getZahl(id), stellen);
}

OZURationalNumber RuntimeController::zahlBetrag(const OZURationalNumber& zahl) {
    return zahl.abs();
}

OZURationalNumber RuntimeController::zahlBetrag(const RtInternalIdentifier& id) const {
    return zahlBetrag(getZahl(id));
}

OZURationalNumber RuntimeController::zahlBetrag(const IterationState& state, const IdentifierTemplate& tpl) const {
    return zahlBetrag(makeIdentifier(state, tpl));
}

// The length of an empty or undefined text keeps that mark, so a later comparison can tell it from
// a length that is certain.
OZURationalNumber RuntimeController::laenge(const RtInternalIdentifier& id) const {
    const OZUString text = getString(id);
    return zahlZuText(anzahlZeichen(text), text);
}

OZURationalNumber RuntimeController::laenge(const IterationState& state, const IdentifierTemplate& tpl) const {
    return laenge(makeIdentifier(state, tpl));
}

// For texts that are known: neither empty nor undefined is flagged, even if `text` has no
// characters.
OZUString RuntimeController::makeString(std::string&& text) {
    return {std::move(text), false, false};
}

// Positions count characters from 0, and `bis` is exclusive. From "ABCDE", 1 and 3 give "BC",
// while 1 and -1 give "BCDE". A negative start or an end beyond the text gives an empty part, not
// an error.
OZUString RuntimeController::teilString(const RtInternalIdentifier& id, int von, int bis) const {
    const OZUString text = getString(id);
    std::string teil;
    if (von >= 0 && bis <= anzahlZeichen(text)) {
        // An end before the start means the rest of the text.
        const std::size_t anzahl = bis < von ? std::string::npos : static_cast<std::size_t>(bis - von);
        teil = utf8Teilstring(text.getText(), static_cast<std::size_t>(von), anzahl);
    }
    // The flags are those of the whole text, so a part that came out empty because of its bounds
    // is not flagged as empty.
    return {std::move(teil), text.isLeer(), text.isUndefiniert()};
}

OZURationalNumber RuntimeController::zahlAusTeilString(const RtInternalIdentifier& id, int von, int bis) const {
    const OZUString teil = teilString(id, von, bis);
    // Only a sequence of digits is handed to the number's constructor; anything else counts as
    // `NULLWERT`. From "A12", the positions 1 to 3 give 12, but 0 to 2 give `NULLWERT`, because
    // "A1" is not a number.
    return zahlZuText(istZiffernfolge(teil.getText()) ? RationalNumber(teil.getText()) : RationalNumber::NULLWERT,
                      teil);
}

}  // namespace olvernrules_48_0
