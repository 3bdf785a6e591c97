/*
 * Puts a value of a predefined type before the type's verifier and turns the answer into a formal
 * error. `check` works in stages: an answer without a verdict goes straight back as its code, an
 * error id is turned into a key and a text and reported, and only after that is the length of an
 * e-mail address measured. `pruefeWert` asks the verifier about a bare value and reports nothing.
 * Both pass an error id through `errorKey`, which throws when the verifier has no key for it.
 */
#include "rules/checks/formats/FormatDefinitionVordefiniert.h"

#include <stdexcept>
#include <utility>

#include "rules/checks/catalogue/DefaultFehlerLookup.h"
#include "rules/checks/formats/FormalerFehler.h"
#include "rules/checks/formats/Textregeln.h"
#include "rules/checks/verifiers/FehlerIds.h"
#include "rules/checks/verifiers/FeldtypVordefiniertName.h"
#include "rules/core/meta/FormatInfo.h"
#include "rules/core/meta/Schluessel.h"
#include "rules/core/support/Text.h"

namespace olvernrules_48_0 {

FormatDefinitionVordefiniert::FormatDefinitionVordefiniert(const VordefiniertFormatInfo& info)
    : FormatDefinitionVordefiniert(info.minLaenge, info.maxLaenge, info.typName) {}

// All bits set becomes -1 in the cast. `pruefeTextlaenge` then finds no text shorter than that,
// and it heeds an upper bound only from 1 on.
FormatDefinitionVordefiniert::FormatDefinitionVordefiniert(unsigned minLaenge, unsigned maxLaenge,
                                                           const std::string& typName)
    : minLaenge_(static_cast<int>(minLaenge)), maxLaenge_(static_cast<int>(maxLaenge)), pruefer_(typName) {
    eigenschaften_.setze(feldkey::feldtyp, typName);
    eigenschaften_.setze(feldkey::minLaenge, minLaenge_);
    eigenschaften_.setze(feldkey::maxLaenge, maxLaenge_);
}

int FormatDefinitionVordefiniert::check(FormatPruefKontext& kontext, const IMetaDataValidierung* /*meta*/) const {
    const VerifikationsErgebnis ergebnis = pruefer_.pruefe(kontext);
    // Without a verdict there is no error id to look up, so the verifier's own code is the answer
    // and nothing is reported here.
    if (!ergebnis.isGeprueft()) return static_cast<int>(ergebnis.getCode());

    if (const unsigned fehlerId = ergebnis.getFehlerId(); fehlerId != fehlerid::gueltig) {
        const std::string& key = errorKey(fehlerId);
        std::string text;
        DefaultFehlerLookup::getText(text, key, fehlerId);
        return meldeFormalenFehler(key, std::move(text), kontext);
    }
    // The lengths are published as properties for every type, but for the others the verifier has
    // the last word.
    if (pruefer_.getTypName() != FeldtypVordefiniertName::EMail) return pruefergebnis::gueltig;
    return pruefeTextlaenge(kontext, minLaenge_, maxLaenge_);
}

int FormatDefinitionVordefiniert::pruefeWert(const std::string& wert, IDefdatenSteuernummer* defdaten) const {
    const unsigned fehlerId = pruefer_.pruefeWert(wert, defdaten).getFehlerId();
    if (fehlerId == fehlerid::gueltig) return pruefergebnis::gueltig;
    errorKey(fehlerId);  // A type without a key is refused here just as in `check`.
    return pruefergebnis::fehler;
}

const std::string& FormatDefinitionVordefiniert::errorKey(unsigned fehlerId) const {
    const std::string& key = pruefer_.getErrorKey(fehlerId);
    if (isNull(key)) {
        throw std::runtime_error("Der vordefinierte Feldtyp '" + pruefer_.getTypName() + "' wird nicht unterstuetzt.");
    }
    return key;
}

std::string FormatDefinitionVordefiniert::konvertiere(const std::string& wert,
                                                      const DarstellungsInformation* darstellung, bool zurDarstellung,
                                                      IDefdatenSteuernummer* defdaten) const {
    // The verifier answers a pair, of which only the converted text is passed on.
    return pruefer_.konvertiere(wert, darstellung, zurDarstellung, defdaten).first;
}

int FormatDefinitionVordefiniert::vergleiche(const std::string& a, const std::string& b) const {
    return vergleicheOhneSchreibweise(a, b);
}

}  // namespace olvernrules_48_0
