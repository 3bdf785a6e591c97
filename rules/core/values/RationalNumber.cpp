/*
 * Calculates with exact fractions and turns overflow into an invalid value. Sums and products
 * cancel common factors, form their result in 128 bits as an `Exakt` and hand it to `uebernimm`,
 * which makes the denominator positive, tests the range and reduces. Cancelling early matters
 * because the range is tested before that final reduction. The invalid flag is sticky: an
 * operation may set it and still go on, since `uebernimm` then leaves the stored numbers alone.
 */
#include "rules/core/values/RationalNumber.h"

#include <limits>
#include <numeric>

#include <boost/multiprecision/cpp_int.hpp>

namespace olvernrules_48_0 {
namespace {

/// Holds the sum of two products of 64-bit integers.
using Breit = boost::multiprecision::int128_t;

/// The largest power of ten in 64 bits.
constexpr int MAX_KOMMASTELLEN = std::numeric_limits<std::int64_t>::digits10;
constexpr const char* UNGUELTIGER_WERT = "Ungueltiger Wert";

bool passtIn64Bit(const Breit& wert) {
    return wert >= std::numeric_limits<std::int64_t>::min() && wert <= std::numeric_limits<std::int64_t>::max();
}

std::uint64_t betrag(std::int64_t wert) {
    const auto bits = static_cast<std::uint64_t>(wert);
    // Unsigned negation also covers the smallest 64-bit integer, whose magnitude 2^63 has no
    // signed counterpart.
    return wert < 0 ? 0 - bits : bits;
}

/// 0 when either is 0, so that zero is never reduced.
std::uint64_t ggT(std::int64_t a, std::int64_t b) {
    return a == 0 || b == 0 ? 0 : std::gcd(betrag(a), betrag(b));
}

void kreuzKuerzen(std::int64_t& a, std::int64_t& b) {
    const std::uint64_t teiler = ggT(a, b);
    // With a divisor of at least 2, each quotient is at most 2^62 and fits the signed type again.
    if (teiler <= 1) return;
    for (std::int64_t* wert : {&a, &b}) {
        const auto gekuerzt = static_cast<std::int64_t>(betrag(*wert) / teiler);
        *wert = *wert < 0 ? -gekuerzt : gekuerzt;
    }
}

// Would overflow beyond `MAX_KOMMASTELLEN`, so `runde` tests that limit before it calls this.
std::int64_t zehnHoch(int exponent) {
    std::int64_t potenz = 1;
    for (int i = 0; i < exponent; ++i) potenz *= 10;
    return potenz;
}

void pruefeKommastellen(int kommastellen, const char* methode) {
    if (kommastellen >= 0) return;
    throw std::runtime_error(std::string("Fehlerhafter Aufruf: die Methode RationalNumber::") + methode +
                             " darf nicht mit einem negativen Wert fuer 'kommastellen' aufgerufen werden.");
}

/// Whether a magnitude that was cut off with the remainder `rest`/`nenner` grows by one.
bool rundetVonNullWeg(Rundungsmodus modus, bool negativ, const Breit& rest, std::int64_t nenner) {
    if (modus == Rundungsmodus::AUFRUNDEN) return rest != 0 && !negativ;
    if (modus == Rundungsmodus::ABRUNDEN) return rest != 0 && negativ;
    // Halves grow: -5/2 leaves the magnitude 2 with remainder 1, and 2 * 1 >= 2 makes it -3, where
    // `AUFRUNDEN` gives -2.
    return 2 * rest >= nenner;
}

}  // namespace

struct RationalNumber::Exakt {
    bool passt() const { return passtIn64Bit(zaehler) && passtIn64Bit(nenner); }

    Breit zaehler;
    Breit nenner;
};

RationalNumber::RationalNumber(int zaehler, int nenner) : zaehler_(zaehler), nenner_(nenner) {
    if (nenner == 0) {
        setUngueltig();
    } else {
        uebernimm({zaehler, nenner});
    }
}

RationalNumber::RationalNumber(std::string_view text) {
    const int vorzeichen = text.find('-') == std::string_view::npos ? 1 : -1;
    Exakt wert{0, 1};
    bool hinterTrenner = false;
    for (const char c : text) {
        if (c == ',' || c == '.') hinterTrenner = true;
        if (c < '0' || c > '9') continue;
        // The sign goes into each digit, so that the smallest 64-bit integer can be read too.
        // "-12,50" gives -1250/100, which `uebernimm` reduces to -25/2.
        wert.zaehler = wert.zaehler * 10 + vorzeichen * (c - '0');
        if (hinterTrenner) wert.nenner *= 10;
        // Stops while `Breit` still has room; `uebernimm` sees the same excess and marks the value
        // invalid.
        if (!wert.passt()) break;
    }
    uebernimm(wert);
}

RationalNumber& RationalNumber::uebernimm(const Exakt& ergebnis) {
    const Exakt normiert = ergebnis.nenner < 0 ? Exakt{-ergebnis.zaehler, -ergebnis.nenner} : ergebnis;
    // Both forms are tested because flipping the signs can leave the range: a denominator of -2^63
    // would become 2^63.
    if (wertUngueltig_ || !ergebnis.passt() || !normiert.passt()) {
        setUngueltig();
        return *this;
    }
    zaehler_ = normiert.zaehler.convert_to<std::int64_t>();
    nenner_ = normiert.nenner.convert_to<std::int64_t>();
    // A denominator of 0 gets here from the reciprocal of zero.
    wertUngueltig_ = nenner_ == 0;
    kuerze(true);
    return *this;
}

void RationalNumber::kuerze(bool erzwingen) {
    if (gekuerzt_ && !erzwingen) return;
    if (nenner_ != 1) kreuzKuerzen(zaehler_, nenner_);
    gekuerzt_ = true;
}

RationalNumber& RationalNumber::addiere(const RationalNumber& rechts, int vorzeichen) {
    if (!beideGueltig(rechts)) {
        setUngueltig();
        return *this;
    }
    std::int64_t linkerFaktor = rechts.nenner_;
    std::int64_t rechterFaktor = nenner_;
    // 1/6 + 1/4 starts with the factors 4 and 6, cancelled to 2 and 3, and yields (2 + 3)/12.
    kreuzKuerzen(linkerFaktor, rechterFaktor);
    return uebernimm({Breit(zaehler_) * linkerFaktor + Breit(rechts.zaehler_) * rechterFaktor * vorzeichen,
                      Breit(nenner_) * linkerFaktor});
}

RationalNumber& RationalNumber::multipliziere(std::int64_t zaehler, std::int64_t nenner) {
    std::int64_t eigenerZaehler = zaehler_;
    std::int64_t eigenerNenner = nenner_;
    // Cancels crosswise: 3/4 * 2/9 becomes 1/2 * 1/3. The parameters are copies, so a value can be
    // multiplied by itself.
    kreuzKuerzen(eigenerZaehler, nenner);
    kreuzKuerzen(zaehler, eigenerNenner);
    return uebernimm({Breit(eigenerZaehler) * zaehler, Breit(eigenerNenner) * nenner});
}

RationalNumber& RationalNumber::operator+=(const RationalNumber& rechts) {
    return addiere(rechts, 1);
}

RationalNumber& RationalNumber::operator-=(const RationalNumber& rechts) {
    return addiere(rechts, -1);
}

RationalNumber& RationalNumber::operator*=(const RationalNumber& rechts) {
    if (rechts.wertUngueltig_) setUngueltig();
    return multipliziere(rechts.zaehler_, rechts.nenner_);
}

RationalNumber& RationalNumber::operator/=(const RationalNumber& rechts) {
    if (rechts.wertUngueltig_ || rechts.zaehler_ == 0) setUngueltig();
    return multipliziere(rechts.nenner_, rechts.zaehler_);
}

bool RationalNumber::operator<(const RationalNumber& rechts) const {
    if (!beideGueltig(rechts)) return false;
    if (nenner_ == rechts.nenner_) return zaehler_ < rechts.zaehler_;
    // Multiplying out the denominators keeps the order because they are positive: 2/3 < 3/4 turns
    // into 8 < 9.
    return Breit(zaehler_) * rechts.nenner_ < Breit(rechts.zaehler_) * nenner_;
}

RationalNumber RationalNumber::abs() const {
    return zaehler_ < 0 ? negiert() : *this;
}

RationalNumber RationalNumber::negiert() const {
    // Widened before the negation, since 2^63 does not fit the signed type; the result is then
    // invalid.
    return RationalNumber(*this).uebernimm({-Breit(zaehler_), nenner_});
}

RationalNumber RationalNumber::kehrwert() const {
    return RationalNumber(*this).uebernimm({nenner_, zaehler_});
}

std::int64_t RationalNumber::ganzzahl() const {
    if (!wertUngueltig_) return zaehler_ / nenner_;
    throw DivisionByZero("In Class RationalNumber. [Zaehler=" + std::to_string(zaehler_) + ", Nenner=" +
                         std::to_string(nenner_) + ", Gekuerzt=" + (gekuerzt_ ? "1" : "0") + ", WertUngueltig=1]");
}

RationalNumber RationalNumber::runde(int kommastellen, Rundungsmodus modus) const {
    pruefeKommastellen(kommastellen, "runde");
    RationalNumber gerundet = *this;
    if (kommastellen > MAX_KOMMASTELLEN) gerundet.setUngueltig();
    if (gerundet.wertUngueltig_) return gerundet;

    const bool negativ = zaehler_ < 0;
    const std::int64_t skala = zehnHoch(kommastellen);
    // The magnitude is scaled and cut, and the sign comes back at the end. 5/3 with two decimals
    // gives 500 / 3 = 166 with remainder 2, so rounding to the nearest yields 167/100.
    const Breit skaliert = Breit(betrag(zaehler_)) * skala;
    Breit ziffern = skaliert / nenner_;
    if (rundetVonNullWeg(modus, negativ, skaliert % nenner_, nenner_)) ++ziffern;
    return gerundet.uebernimm({negativ ? -ziffern : ziffern, skala});
}

std::string RationalNumber::toString(int kommastellen, Rundungsmodus modus) const {
    pruefeKommastellen(kommastellen, "toString");
    const RationalNumber gerundet = runde(kommastellen, modus);
    if (gerundet.wertUngueltig_) return UNGUELTIGER_WERT;

    const std::uint64_t zaehler = betrag(gerundet.zaehler_);
    const std::uint64_t nenner = betrag(gerundet.nenner_);
    std::string text = (gerundet.zaehler_ < 0 ? "-" : "") + std::to_string(zaehler / nenner);
    if (kommastellen > 0) text += ',';
    // Long division: 167/100 leaves 67, which yields the digits 6 and 7. The rounded denominator
    // divides the power of ten, so no remainder is left over.
    std::uint64_t rest = zaehler % nenner;
    for (int stelle = 0; stelle < kommastellen; ++stelle) {
        rest *= 10;  // below 10^19, since the denominator divides 10^18
        text += static_cast<char>('0' + rest / nenner);
        rest %= nenner;
    }
    return text;
}

std::string RationalNumber::toString() const {
    if (wertUngueltig_) return UNGUELTIGER_WERT;
    // Zero keeps its denominator, so 0/5 is printed as "0/5".
    return nenner_ == 1 ? std::to_string(zaehler_) : std::to_string(zaehler_) + "/" + std::to_string(nenner_);
}

}  // namespace olvernrules_48_0
