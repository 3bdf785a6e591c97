/*
 * Fills placeholders in two ways. katalogText() fetches a catalogue text and replaces one
 * placeholder after the other, so a value that holds a later placeholder is itself changed;
 * fuelleEin() reads the text once and leaves inserted values alone.
 */
#include "rules/checks/catalogue/Platzhalter.h"

#include <algorithm>
#include <utility>

#include "rules/checks/catalogue/DefaultFehlerLookup.h"
#include "rules/core/support/Text.h"

namespace olvernrules_48_0 {

std::string katalogText(int runtimeFormalError, std::initializer_list<Ersetzung> ersetzungen) {
    std::string text;
    DefaultFehlerLookup::getText(text, static_cast<unsigned>(runtimeFormalError));
    for (const auto& ersetzung : ersetzungen) text = replaceAll(std::move(text), ersetzung.platzhalter, ersetzung.wert);
    return text;
}

std::string fuelleEin(std::string_view text, std::span<const Ersetzung> ersetzungen) {
    std::string ergebnis;
    ergebnis.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::string_view rest = text.substr(pos);
        // A placeholder must not be empty, as it would match without moving pos on.
        const auto treffer =
            std::ranges::find_if(ersetzungen, [&](const Ersetzung& e) { return rest.starts_with(e.platzhalter); });
        if (treffer == ersetzungen.end()) {
            ergebnis += text[pos++];
        } else {
            ergebnis += treffer->wert;
            // Skips the placeholder, not the value: with <a> as "<b>" and <b> as "1", the text
            // "<a><b>" gives "<b>1".
            pos += std::string_view(treffer->platzhalter).size();
        }
    }
    return ergebnis;
}

}  // namespace olvernrules_48_0
