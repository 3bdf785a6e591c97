/*
 * Does arithmetic on numbers in which absent fields stand as 0, and works out whether the true
 * result could be greater or smaller. Each arithmetic operator computes the fraction and its
 * `Spielraum` separately, and `verknuepfe` joins them with the other flags. Products derive their
 * leeway from the signs and flags of both factors; a quotient does so with the reciprocal of the
 * divisor. The constructors from texts and dates set the flags that the arithmetic carries on.
 */
#include "rules/core/values/OZURationalNumber.h"

#include "rules/checks/formats/FormatDefinitionZahl.h"
#include "rules/core/values/OZUDate.h"
#include "rules/core/values/OZUString.h"
#include "rules/core/values/Zeitrechnung.h"

namespace olvernrules_48_0 {
namespace {

/// The sides on which the true value may lie.
struct Spielraum {
    bool groesser;
    bool kleiner;
};

OZURationalNumber verknuepfe(const OZURationalNumber& a, const OZURationalNumber& b, const RationalNumber& wert,
                             Spielraum spielraum) {
    // An invalid operand outranks an undefined one: `UNGUELTIG` carries no flags, not even
    // `undefiniert`.
    if (a.getWert().isUngueltig() || b.getWert().isUngueltig()) return OZURationalNumber::UNGUELTIG;
    // One operand with a value is enough: 5 plus `LEER` is 5 and has a value, but is empty.
    return {wert, a.isUndefiniert() || b.isUndefiniert(), spielraum.groesser, spielraum.kleiner,
            !a.hatWert() && !b.hatWert()};
}

/// A factor reaches into the positive numbers when it is positive or can grow, and likewise into the negative ones.
bool reichtInsPositive(const OZURationalNumber& zahl) {
    return zahl.istPositiv() || zahl.getKannGroesserSein();
}

bool reichtInsNegative(const OZURationalNumber& zahl) {
    return zahl.istNegativ() || zahl.getKannKleinerSein();
}

/// Whether moving `a` can raise the product, or lower it.
bool hebtProdukt(const OZURationalNumber& a, const OZURationalNumber& b) {
    // With `a` = 0 that can only grow and `b` = -3, this is false and `senktProdukt` true: the
    // product can only fall below 0.
    return (a.getKannGroesserSein() && reichtInsPositive(b)) || (a.getKannKleinerSein() && reichtInsNegative(b));
}

bool senktProdukt(const OZURationalNumber& a, const OZURationalNumber& b) {
    return (a.getKannGroesserSein() && reichtInsNegative(b)) || (a.getKannKleinerSein() && reichtInsPositive(b));
}

bool produktKannGroesserSein(const OZURationalNumber& a, const OZURationalNumber& b) {
    // Either factor may be the one that moves, so both orders are tested.
    return hebtProdukt(a, b) || hebtProdukt(b, a);
}

bool produktKannKleinerSein(const OZURationalNumber& a, const OZURationalNumber& b) {
    return senktProdukt(a, b) || senktProdukt(b, a);
}

// A null `format` and one that is no number format both leave the cast null, and negative values
// then count as possible.
bool erlaubtNegativ(const IFormatDefinition* format) {
    const auto* zahlFormat = dynamic_cast<const FormatDefinitionZahl*>(format);
    return zahlFormat == nullptr || zahlFormat->isNegativErlaubt();
}

RationalNumber bestandteil(const boost::posix_time::ptime& zeitpunkt, Zeiteinheit einheit) {
    switch (einheit) {
        case Zeiteinheit::JAHR:
            return int{zeitpunkt.date().year()};
        case Zeiteinheit::MONAT:
            return int{zeitpunkt.date().month()};
        case Zeiteinheit::TAG:
            return int{zeitpunkt.date().day()};
        case Zeiteinheit::STUNDE:
            return zeitpunkt.time_of_day().hours();
        case Zeiteinheit::MINUTE:
            return zeitpunkt.time_of_day().minutes();
        default:
            return zeitpunkt.time_of_day().seconds();
    }
}

}  // namespace

constinit const OZURationalNumber OZURationalNumber::LEER{0, false, true, true, true};
constinit const OZURationalNumber OZURationalNumber::UNDEFINIERT{0, true, false, false, false};
constinit const OZURationalNumber OZURationalNumber::UNGUELTIG{RationalNumber::ungueltig(), false, false, false, false};

OZURationalNumber::OZURationalNumber(std::string_view dezimaltext)
    : OZURationalNumber(RationalNumber(dezimaltext), false, false, false, false) {}

// An absent field can always be greater than 0, but smaller only if the format allows it. An empty
// text without flags becomes 0 without a value and without leeway.
OZURationalNumber::OZURationalNumber(const OZUString& text, const IFormatDefinition* format)
    : OZURationalNumber(text.isUndefiniert() || text.isLeer() ? RationalNumber() : RationalNumber(text.getText()),
                        text.isUndefiniert(), text.isLeer(), text.isLeer() && erlaubtNegativ(format), !text.hatWert()) {
}

OZURationalNumber::OZURationalNumber(const OZUDate& a, const OZUDate& b, Zeiteinheit einheit)
    : OZURationalNumber(UNDEFINIERT) {
    if (a.isUndefiniert() || b.isUndefiniert()) return;
    const bool leer = a.isLeer() || b.isLeer();
    // An empty date could shift the difference either way, so `leer` sets both directions. The
    // result counts as having a value even when 0 stands in for a missing date.
    setze(a.hatWert() && b.hatWert() ? zeitDifferenz(a.getZeitpunkt(), b.getZeitpunkt(), einheit) : 0, false, leer,
          leer, false);
}

OZURationalNumber::OZURationalNumber(const OZUDate& datum, Zeiteinheit einheit) : OZURationalNumber(UNDEFINIERT) {
    if (datum.isUndefiniert()) return;
    setze(datum.hatWert() ? bestandteil(datum.getZeitpunkt(), einheit) : 0, false, datum.isLeer(), datum.isLeer(),
          false);
}

OZURationalNumber OZURationalNumber::operator+(const OZURationalNumber& rechts) const {
    return verknuepfe(*this, rechts, wert_ + rechts.wert_,
                      {kannGroesserSein_ || rechts.kannGroesserSein_, kannKleinerSein_ || rechts.kannKleinerSein_});
}

OZURationalNumber OZURationalNumber::operator-(const OZURationalNumber& rechts) const {
    // The right side counts with its directions swapped: 5 minus an absent field that cannot be
    // negative is 5 and can only get smaller.
    return verknuepfe(*this, rechts, wert_ - rechts.wert_,
                      {kannGroesserSein_ || rechts.kannKleinerSein_, kannKleinerSein_ || rechts.kannGroesserSein_});
}

OZURationalNumber OZURationalNumber::operator*(const OZURationalNumber& rechts) const {
    return verknuepfe(*this, rechts, wert_ * rechts.wert_,
                      {produktKannGroesserSein(*this, rechts), produktKannKleinerSein(*this, rechts)});
}

OZURationalNumber OZURationalNumber::operator/(const OZURationalNumber& rechts) const {
    const OZURationalNumber faktor = rechts.kehrwert();
    // For 12 / 4 with a divisor that can only grow, the reciprocal can only shrink, and so can the
    // quotient 3.
    return verknuepfe(*this, faktor, wert_ / rechts.wert_,
                      {produktKannGroesserSein(*this, faktor), produktKannKleinerSein(*this, faktor)});
}

OZURationalNumber OZURationalNumber::max(const OZURationalNumber& a, const OZURationalNumber& b) {
    const OZURationalNumber& gewaehlt = a > b ? a : b;
    // Growth of either operand can raise the maximum, but only the chosen one can lower it: `max`
    // of 5 and an absent field is 5 and may be greater, not smaller.
    return verknuepfe(a, b, gewaehlt.wert_, {a.kannGroesserSein_ || b.kannGroesserSein_, gewaehlt.kannKleinerSein_});
}

OZURationalNumber OZURationalNumber::min(const OZURationalNumber& a, const OZURationalNumber& b) {
    const OZURationalNumber& gewaehlt = a < b ? a : b;
    return verknuepfe(a, b, gewaehlt.wert_, {gewaehlt.kannGroesserSein_, a.kannKleinerSein_ || b.kannKleinerSein_});
}

OZURationalNumber OZURationalNumber::abs() const {
    if (wert_.isUngueltig()) return UNGUELTIG;
    // At 0 neither sign test holds, since a magnitude cannot fall below 0. Leeway in either
    // direction can raise it: a 5 that may only shrink could still reach -9.
    const bool kleiner = (istPositiv() && kannKleinerSein_) || (istNegativ() && kannGroesserSein_);
    return {wert_.abs(), undefiniert_, isLeer(), kleiner, keinWert_};
}

OZURationalNumber OZURationalNumber::kehrwert() const {
    if (wert_.isUngueltig()) return UNGUELTIG;
    // A value that moves toward zero may cross it, and its reciprocal then jumps to the other side. The reciprocal
    // of zero itself is invalid, but keeps the flags, which tell a quotient where the divisor could lie.
    const bool groesser = kannKleinerSein_ || (istNegativ() && kannGroesserSein_);
    const bool kleiner = kannGroesserSein_ || (istPositiv() && kannKleinerSein_);
    return {wert_.kehrwert(), undefiniert_, groesser, kleiner, keinWert_};
}

OZURationalNumber OZURationalNumber::runde(int kommastellen, Rundungsmodus modus) const {
    if (wert_.isUngueltig()) return UNGUELTIG;
    return {wert_.runde(kommastellen, modus), undefiniert_, kannGroesserSein_, kannKleinerSein_, false};
}

}  // namespace olvernrules_48_0
