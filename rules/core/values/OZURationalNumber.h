#pragma once

#include <cstdint>
#include <string_view>

#include "rules/core/values/OZUValue.h"
#include "rules/core/values/RationalNumber.h"
#include "rules/core/values/Zeiteinheit.h"

namespace olvernrules_48_0 {

class IFormatDefinition;
class OZUDate;
class OZUString;

/// A number in a rule. An absent field counts as 0, with two flags that say on which side its true value may lie;
/// arithmetic carries them along, so that `vergleiche` can tell whether filling the field could change the outcome.
///
/// An operation on an invalid fraction, or a division by zero, gives `UNGUELTIG`.
class OZURationalNumber final : public OZUValue {
public:
    static const OZURationalNumber LEER;
    static const OZURationalNumber UNDEFINIERT;
    static const OZURationalNumber UNGUELTIG;

    /// `wert` may be given as an integer.
    constexpr OZURationalNumber(const RationalNumber& wert, bool undefiniert, bool kannGroesserSein,
                                bool kannKleinerSein, bool keinWert)
        : wert_(wert),
          undefiniert_(undefiniert),
          kannGroesserSein_(kannGroesserSein),
          kannKleinerSein_(kannKleinerSein),
          keinWert_(keinWert) {}
    explicit OZURationalNumber(std::string_view dezimaltext);
    /// The value of a field. An absent one may be negative unless `format` is a number format that forbids it;
    /// `format` may be null.
    OZURationalNumber(const OZUString& text, const IFormatDefinition* format);
    /// The whole units from `a` to `b`; 0 when either has no value.
    OZURationalNumber(const OZUDate& a, const OZUDate& b, Zeiteinheit einheit);
    /// One component of the date, such as its month; 0 when it has no value.
    OZURationalNumber(const OZUDate& datum, Zeiteinheit einheit);

    bool isUndefiniert() const override { return undefiniert_; }
    bool isLeer() const override { return kannGroesserSein_ || kannKleinerSein_; }
    bool hatWert() const override { return !keinWert_; }

    const RationalNumber& getWert() const { return wert_; }
    bool getKannGroesserSein() const { return kannGroesserSein_; }
    bool getKannKleinerSein() const { return kannKleinerSein_; }
    void setze(const RationalNumber& wert, bool undefiniert, bool kannGroesserSein, bool kannKleinerSein,
               bool keinWert) {
        *this = {wert, undefiniert, kannGroesserSein, kannKleinerSein, keinWert};
    }

    /// Undefined when either operand is; without a value when both are.
    OZURationalNumber operator+(const OZURationalNumber& rechts) const;
    OZURationalNumber operator-(const OZURationalNumber& rechts) const;
    OZURationalNumber operator*(const OZURationalNumber& rechts) const;
    OZURationalNumber operator/(const OZURationalNumber& rechts) const;
    static OZURationalNumber max(const OZURationalNumber& a, const OZURationalNumber& b);
    static OZURationalNumber min(const OZURationalNumber& a, const OZURationalNumber& b);

    OZURationalNumber abs() const;
    OZURationalNumber kehrwert() const;
    /// A rounded number always counts as having a value.
    OZURationalNumber runde(int kommastellen, Rundungsmodus modus = Rundungsmodus::KAUFMAENNISCH) const;
    OZURationalNumber aufrunden(int kommastellen) const { return runde(kommastellen, Rundungsmodus::AUFRUNDEN); }
    OZURationalNumber abrunden(int kommastellen) const { return runde(kommastellen, Rundungsmodus::ABRUNDEN); }
    /// Throws `DivisionByZero` for an invalid value.
    std::int64_t ganzzahl() const { return wert_.ganzzahl(); }

    /// These look at the fractions alone, and are all false for an invalid one.
    bool operator==(const OZURationalNumber& rechts) const { return wert_ == rechts.wert_; }
    bool operator!=(const OZURationalNumber& rechts) const { return wert_ != rechts.wert_; }
    bool operator<(const OZURationalNumber& rechts) const { return wert_ < rechts.wert_; }
    bool operator<=(const OZURationalNumber& rechts) const { return wert_ <= rechts.wert_; }
    bool operator>(const OZURationalNumber& rechts) const { return wert_ > rechts.wert_; }
    bool operator>=(const OZURationalNumber& rechts) const { return wert_ >= rechts.wert_; }
    bool istNegativ() const { return wert_ < 0; }
    bool istPositiv() const { return wert_ > 0; }

private:
    RationalNumber wert_;
    bool undefiniert_;
    bool kannGroesserSein_;
    bool kannKleinerSein_;
    bool keinWert_;
};

}  // namespace olvernrules_48_0
