/*
 * Folds dates one at a time, either keeping the first time point and the flags met up to it, or
 * passing each date to the subclass's `kombiniere`.
 */
#include "rules/core/builtins/DateCombiner.h"

namespace olvernrules_48_0 {

OZUDate FirstValueCombinerDate::getErgebnis(bool unbestimmt) const {
    if (undefiniert_) return OZUDate::UNDEFINIERT;
    return {zeitpunkt_, leer_ || unbestimmt || (zeitpunkt_.is_not_a_date_time() && undefiniertGesehen_), false};
}

void FirstValueCombinerDate::add(const OZUDate& wert, const IFormatDefinition* /*format*/, bool /*pruefeLeer*/) {
    // Once a time point is held, later dates change neither it nor the flags.
    if (!zeitpunkt_.is_not_a_date_time()) return;
    leer_ |= wert.isLeer();
    undefiniert_ |= wert.isUndefiniert();
    zeitpunkt_ = wert.getZeitpunkt();
}

namespace DateCombiner {

OZUDate DateCombiner::getErgebnis(bool unbestimmt) const {
    return unbestimmt || undefiniertGesehen_ ? ergebnis_.alsLeer() : ergebnis_;
}

void DateCombiner::add(const OZUDate& wert, const IFormatDefinition* /*format*/, bool /*pruefeLeer*/) {
    ergebnis_ = kombiniere(wert);
}

}  // namespace DateCombiner
}  // namespace olvernrules_48_0
