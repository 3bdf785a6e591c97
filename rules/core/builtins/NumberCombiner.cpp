/*
 * Keeps the running result and turns what was missing on the way into the flags of the final
 * number.
 */
#include "rules/core/builtins/NumberCombiner.h"

namespace olvernrules_48_0::NumberCombiner {

OZURationalNumber NumberCombiner::getErgebnis(bool unbestimmt) const {
    if (!unbestimmt && !undefiniertGesehen_) return ergebnis_;
    // Without any value the start value says nothing, so the result may move either way.
    const bool beideRichtungen = unbestimmt || nochLeer_;
    return {ergebnis_.getWert(), false, beideRichtungen || getLeerFlag(), beideRichtungen || kleinerGesehen_, false};
}

void NumberCombiner::add(const OZURationalNumber& wert, const IFormatDefinition* format, bool pruefeLeer) {
    // An empty or undefined number that still carries a value other than `NULLWERT` is combined
    // like any other.
    if (pruefeLeer && (wert.isUndefiniert() || wert.isLeer()) && wert.getWert() == RationalNumber::NULLWERT) {
        markiereUndefiniert(format);
        return;
    }
    ergebnis_ = kombiniere(wert);
    nochLeer_ = false;
}

void NumberCombiner::markiereUndefiniert(const IFormatDefinition* format) {
    // Set before the virtual call, because `FirstValueCombinerNumber` reads it there.
    undefiniertGesehen_ = true;
    kleinerGesehen_ = kleinerGesehen_ || getUndefiniertFlag(format);
}

bool SummeCombiner::getUndefiniertFlag(const IFormatDefinition* format) const {
    return OZURationalNumber(OZUString::LEER, format).getKannKleinerSein();
}

}  // namespace olvernrules_48_0::NumberCombiner
