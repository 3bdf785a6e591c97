#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace olvernrules_48_0 {

class DivisionByZero : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Any other code rounds as `KAUFMAENNISCH`.
enum class Rundungsmodus : int {
    KAUFMAENNISCH = 0,  ///< to the nearest, halves away from zero
    AUFRUNDEN = 1,      ///< toward plus infinity
    ABRUNDEN = 2,       ///< toward minus infinity
};

/// An exact fraction of two 64-bit integers. A result that does not fit, or a division by zero, neither wraps nor
/// throws: it makes the value invalid. Invalid values stay invalid, and every comparison with one is false, `!=` too.
///
/// Every operation leaves a valid value reduced and its denominator positive; only zero keeps any denominator.
class RationalNumber {
public:
    static const RationalNumber NULLWERT;

    constexpr RationalNumber() = default;
    /// Implicit, so that an integer can be the operand of any operator.
    constexpr RationalNumber(int wert) : zaehler_(wert) {}
    constexpr RationalNumber(unsigned wert) : zaehler_(wert) {}
    constexpr RationalNumber(std::int64_t wert) : zaehler_(wert) {}
    /// Invalid when `nenner` is 0.
    RationalNumber(int zaehler, int nenner);
    /// Reads the digits of a decimal text. The first ',' or '.' starts the decimals, a '-' anywhere makes the number
    /// negative, every other byte is ignored. Invalid when the digits or their scale exceed 64 bits.
    explicit RationalNumber(std::string_view text);

    /// The invalid fraction 0/0.
    static constexpr RationalNumber ungueltig() {
        RationalNumber zahl;
        zahl.nenner_ = 0;
        zahl.setUngueltig();
        return zahl;
    }

    RationalNumber& operator+=(const RationalNumber& rechts);
    RationalNumber& operator-=(const RationalNumber& rechts);
    RationalNumber& operator*=(const RationalNumber& rechts);
    RationalNumber& operator/=(const RationalNumber& rechts);
    RationalNumber operator+(const RationalNumber& rechts) const { return RationalNumber(*this) += rechts; }
    RationalNumber operator-(const RationalNumber& rechts) const { return RationalNumber(*this) -= rechts; }
    RationalNumber operator*(const RationalNumber& rechts) const { return RationalNumber(*this) *= rechts; }
    RationalNumber operator/(const RationalNumber& rechts) const { return RationalNumber(*this) /= rechts; }

    bool operator<(const RationalNumber& rechts) const;
    bool operator>(const RationalNumber& rechts) const { return rechts < *this; }
    bool operator<=(const RationalNumber& rechts) const { return beideGueltig(rechts) && !(rechts < *this); }
    bool operator>=(const RationalNumber& rechts) const { return rechts <= *this; }
    bool operator==(const RationalNumber& rechts) const { return *this <= rechts && rechts <= *this; }
    bool operator!=(const RationalNumber& rechts) const { return *this < rechts || rechts < *this; }

    RationalNumber abs() const;
    RationalNumber negiert() const;
    RationalNumber kehrwert() const;
    /// Truncated toward zero. Throws `DivisionByZero` for an invalid value.
    std::int64_t ganzzahl() const;

    /// Invalid when 10^kommastellen, or the result scaled by it, exceeds 64 bits.
    /// Throws `std::runtime_error` for negative `kommastellen`.
    RationalNumber runde(int kommastellen, Rundungsmodus modus) const;
    /// The value as `runde` gives it, with a decimal comma and exactly that many decimals; or "Ungueltiger Wert".
    std::string toString(int kommastellen, Rundungsmodus modus) const;
    /// "-7/2", "3" or "Ungueltiger Wert".
    std::string toString() const;

    constexpr bool isUngueltig() const { return wertUngueltig_; }
    constexpr void setUngueltig() { wertUngueltig_ = true; }
    /// Without `erzwingen`, a value that is marked as reduced is left alone.
    void kuerze(bool erzwingen);

private:
    /// A fraction of integers wide enough for every intermediate result.
    struct Exakt;

    bool beideGueltig(const RationalNumber& anderer) const { return !wertUngueltig_ && !anderer.wertUngueltig_; }
    RationalNumber& addiere(const RationalNumber& rechts, int vorzeichen);
    RationalNumber& multipliziere(std::int64_t zaehler, std::int64_t nenner);
    /// Takes the result over, reduced; when it does not fit, only marks the value invalid.
    RationalNumber& uebernimm(const Exakt& ergebnis);

    std::int64_t zaehler_ = 0;
    std::int64_t nenner_ = 1;
    bool gekuerzt_ = true;
    bool wertUngueltig_ = false;
};

inline constexpr RationalNumber RationalNumber::NULLWERT{};

}  // namespace olvernrules_48_0
