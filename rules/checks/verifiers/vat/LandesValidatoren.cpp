/*
 * Decides for each country whether the national part of a VAT id has the right form and check
 * digits. A rule typically tests the length, turns the text into digits, forms a weighted sum and
 * compares its remainder with the check digit or letter. Lengths have to be tested before fixed
 * positions are read, and digits before `alsZahl` or `modulo` is called. The rules hold no state
 * between calls, and a text that does not fit yields false.
 */
#include "rules/checks/verifiers/vat/LandesValidatoren.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "rules/checks/dates/Kalender.h"
#include "rules/checks/verifiers/Ziffern.h"
#include "rules/core/support/Text.h"

// Throughout, `n` is the national part and `d` its digits. `d` is empty when there is any other character, so a test of
// its size is also the test for digits. A remainder of 10 that a rule does not fold to 0 equals no digit.
namespace olvernrules_48_0 {
namespace {

using Basis = UstIdNrValidatorBase;
using Ziffernfolge = std::span<const int>;

// Both ends belong to the range.
constexpr bool liegtIn(int wert, int von, int bis) {
    return wert >= von && wert <= bis;
}

/// The number from position `von` up to, not including, `bis`.
std::optional<int> zahl(std::string_view n, std::size_t von, std::size_t bis) {
    // `substr` throws when `von` lies beyond the end, so callers test the length first.
    return liesGanzzahl(n.substr(von, bis - von));
}

/// The position of a character in a table of letters.
std::optional<int> wertIn(std::string_view tabelle, char zeichen) {
    const std::size_t stelle = tabelle.find(zeichen);
    if (stelle == std::string_view::npos) return std::nullopt;
    return static_cast<int>(stelle);
}

/// Luhn's sum of the digits before a check digit: the last and every second before it count doubled, by cross sum.
int luhnSumme(Ziffernfolge d) {
    int summe = 0;
    // The parity is counted from the end, so it holds for any length. For 1, 2, 3 the sum is 2 + 2
    // + 6 = 10.
    for (std::size_t i = 0; i < d.size(); ++i)
        summe += (d.size() - i) % 2 == 1 ? Basis::verdoppelteQuersumme(d[i]) : d[i];
    return summe;
}

bool erfuelltLuhn(Ziffernfolge d) {
    return d.back() == komplement(luhnSumme(d.first(d.size() - 1)), 10);
}

int summeAchtBisZwei(Ziffernfolge d) {
    return gewichteteSumme(d, {8, 7, 6, 5, 4, 3, 2});
}

/// Whether `n` begins with a date yyMMdd once `monat` replaces its own, encoded, month.
bool beginntMitDatum(const std::string& n, int monat) {
    // The range test comes first because the padding yields two digits only for months 1 to 12;
    // month 3 becomes "03".
    return liegtIn(monat, 1, 12) && Basis::istGueltigesDatum("yyMMdd", n.substr(0, 2) + (monat < 10 ? "0" : "") +
                                                                           std::to_string(monat) + n.substr(4, 2));
}

bool istBulgarischeFirma(Ziffernfolge d) {
    // A remainder of 10 calls for the second weights, whose own 10 folds to 0. For 00002000 the
    // first sum is 10, the second 14, so the check digit is 3.
    const int rest = gewichteteSumme(d, {1, 2, 3, 4, 5, 6, 7, 8}) % 11;
    return d[8] == (rest != 10 ? rest : gewichteteSumme(d, {3, 4, 5, 6, 7, 8, 9, 10}) % 11 % 10);
}

/// The month may have 20 or 40 added.
bool istBulgarischeGeburtsnummer(const std::string& n, Ziffernfolge d) {
    const int monat = 10 * d[2] + d[3];
    // Months 21 to 32 and 41 to 52 both reduce to 1 to 12. Without the limit of 52, a 61 would
    // also pass as January; 20 and 40 reduce to 0 and fail.
    return monat <= 52 && beginntMitDatum(n, monat % 20) &&
           d[9] == gewichteteSumme(d, {2, 4, 8, 5, 10, 9, 7, 3, 6}) % 11 % 10;
}

/// The month may have 50 added.
bool beginntMitTschechischemDatum(const std::string& n) {
    const auto monat = zahl(n, 2, 4);
    // 51 to 62 become 1 to 12, while 13 to 50 become 0 or less and are refused by the range test.
    return monat && beginntMitDatum(n, *monat > 12 ? *monat - 50 : *monat);
}

/// Those born up to 1953 have nine digits and no check digit, all others ten.
constexpr int letztesJahrDerKurzenGeburtsnummer = 53;

bool istKurzeTschechischeGeburtsnummer(const std::string& n) {
    const auto jahr = zahl(n, 0, 2);
    // The text may still hold letters here, so each part is read through `zahl`. The serial number
    // only has to be a number: "000" is accepted, since the optional is tested and not its value.
    return jahr && *jahr <= letztesJahrDerKurzenGeburtsnummer && zahl(n, 6, 9) && beginntMitTschechischemDatum(n);
}

bool istLangeTschechischeGeburtsnummer(const std::string& n) {
    const int jahr = alsZahl(n.substr(0, 2));
    // Two-digit years after the present one and up to 53 can only mean a birth in the future or
    // one that takes the short form. In a year ending in 30, 31 to 53 are refused.
    const bool kuenftig =
        jahr > static_cast<int>(getAktuellesJahr() % 100) && jahr <= letztesJahrDerKurzenGeburtsnummer;
    return Basis::modulo(n, 11) == 0 && !kuenftig && beginntMitTschechischemDatum(n);
}

bool istTschechischeSondernummer(Ziffernfolge d) {
    // Indexed by the remainder. For 61000000 the digits after the 6 give the sum 8, and entry 8
    // asks for the check digit 6.
    constexpr int pruefzifferNachRest[] = {8, 9, 0, 1, 2, 3, 4, 5, 6, 7, 8};
    return d.size() == 9 && d[0] == 6 && d[8] == pruefzifferNachRest[summeAchtBisZwei(d.subspan(1)) % 11];
}

/// The digit that the first character of a Spanish person's number stands for.
std::optional<int> spanischeErsteZiffer(char zeichen) {
    if (Basis::istZiffer(zeichen)) return alsZiffer(zeichen);
    // K, L and M count as 0, X, Y and Z as 0, 1 and 2. Any other letter gives no value.
    return contains("KLM", zeichen) ? 0 : wertIn("XYZ", zeichen);
}

bool hatFranzoesischenZiffernschluessel(const std::string& n) {
    // 100 times a nine-digit number does not fit an `int`, hence the 64-bit factor. For 000000001
    // the key is 112 % 97 = 15.
    return istZiffernfolge(n.substr(2)) && zahl(n, 0, 2) == (std::int64_t{100} * alsZahl(n.substr(2)) + 12) % 97;
}

bool hatFranzoesischenBuchstabenschluessel(const std::string& n) {
    constexpr std::string_view zeichenwerte = "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ";
    const auto a = wertIn(zeichenwerte, n[0]);
    const auto b = wertIn(zeichenwerte, n[1]);
    const auto nummer = zahl(n, 2, 11);
    // A key of two digits belongs to the other method alone.
    if (!a || !b || !nummer || (Basis::istZiffer(n[0]) && Basis::istZiffer(n[1]))) return false;
    // At least one character is a letter worth 10 or more, so the key number cannot be negative.
    // "A0" gives 340 - 100 = 240; 240 % 11 is 9, and so is (9 + 1 + 21) % 11, so 000000009 fits.
    const int schluessel = Basis::istZiffer(n[0]) ? 24 * *a + *b - 10 : 34 * *a + *b - 100;
    return schluessel % 11 == (*nummer + 1 + schluessel / 11) % 11;
}

/// Government departments and health authorities.
bool istBritischeBehoerde(const std::string& n) {
    const auto nummer = zahl(n, 2, 5);
    return nummer && n.starts_with(*nummer < 500 ? "GD" : "HA");
}

/// Each of the two methods has its own ranges of numbers that it does not cover.
bool istBritischeFirma(const std::string& neunZeichen) {
    const auto d = Basis::ziffern(neunZeichen);
    // All zeros would give the sum 0 and pass the first method.
    if (d.empty() || alsZahl(neunZeichen) == 0) return false;
    // The weights 10 and 1 add the last two digits as one number. For 1000001 the first seven give
    // 10, so the ending 87 makes 97 for the first method, and 32 makes 42, which plus 55 is 97 for
    // the second.
    const int summe = gewichteteSumme(d, {8, 7, 6, 5, 4, 3, 2, 10, 1});
    const int stamm = alsZahl(neunZeichen.substr(0, 7));
    if (summe % 97 == 0) {
        return !liegtIn(stamm, 100'000, 999'999) && !liegtIn(stamm, 9'490'001, 9'700'000) &&
               !liegtIn(stamm, 9'990'001, 9'999'999);
    }
    return (summe + 55) % 97 == 0 && !liegtIn(stamm, 1, 1'000'000);
}

/// The second weights get their turn whenever the first do not give the last digit.
bool erfuelltLitauischeSummen(Ziffernfolge d) {
    // With nine digits only the first eight weights are used, with twelve all eleven.
    const Ziffernfolge stamm = d.first(d.size() - 1);
    return d.back() == gewichteteSumme(stamm, {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2}) % 11 ||
           d.back() == gewichteteSumme(stamm, {3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4}) % 11 % 10;
}

/// ISO 7064 MOD 97-10 over the whole id, with the letters read as 10 to 35, "+" as 36 and "*" as 37.
bool erfuelltNiederlaendischMod97(const std::string& n) {
    std::string umschrift;
    // The country code takes part in the sum, N as 23 and L as 21. Lower-case letters are not in
    // the table and fail. The transcription holds digits only, so `modulo` cannot throw.
    for (const char zeichen : "NL" + n) {
        const auto wert = wertIn("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ+*", zeichen);
        if (!wert) return false;
        umschrift += std::to_string(*wert);
    }
    return Basis::modulo(umschrift, 97) == 1;
}

}  // namespace

bool AustriaValidator::pruefe(const std::string& n) const {
    if (!n.starts_with('U')) return false;
    const auto d = ziffern(n.substr(1));
    if (d.size() != 8) return false;
    // The digits at index 1, 3 and 5 count doubled, the others once. For "U1000000" the sum is 1,
    // and 1 + 4 lacks 5 to make 10, so the check digit is 5.
    const int summe = d[0] + luhnSumme(Ziffernfolge(d).subspan(1, 5)) + d[6];
    return d[7] == komplement(summe + 4, 10);
}

bool BelgienValidator::pruefe(const std::string& n) const {
    if (n.size() != 10 || !contains("01", n[0])) return false;
    const auto stamm = zahl(n, 0, 8);
    // The check number runs from 1 to 97: 00000001 needs 96. If the last two characters are no
    // number, the empty optional equals nothing.
    return stamm && zahl(n, 8, 10) == 97 - *stamm % 97;
}

bool BulgarienValidator::pruefe(const std::string& n) const {
    const auto d = ziffern(n);
    if (d.size() == 9) return istBulgarischeFirma(d);
    // Ten digits pass when any one of the three rules holds.
    return d.size() == 10 &&
           (istBulgarischeGeburtsnummer(n, d) || d[9] == gewichteteSumme(d, {21, 19, 17, 13, 11, 9, 7, 3, 1}) % 10 ||
            d[9] == komplement(gewichteteSumme(d, {4, 3, 2, 7, 6, 5, 4, 3, 2}), 11));
}

bool ZypernValidator::pruefe(const std::string& n) const {
    constexpr int ziffernwerte[] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21};
    const auto d = ziffern(n.substr(0, 8));
    if (n.size() != 9 || d.empty() || contains("78", n[0]) || n.starts_with("12")) return false;
    int summe = 0;
    // The digits at even indexes count by the table, those between them at face value. Eight zeros
    // give 4 times 1, so the letter is E.
    for (std::size_t i = 0; i < d.size(); i += 2) summe += ziffernwerte[d[i]] + d[i + 1];
    return n[8] == 'A' + summe % 26;
}

bool TschechienValidator::pruefe(const std::string& n) const {
    const auto d = ziffern(n);
    // Remainders 0 and 1 give the check digits 1 and 0. The eighth digit has no weight, so the sum
    // covers the first seven.
    if (d.size() == 8) return d[0] != 9 && d[7] == (11 - summeAchtBisZwei(d) % 11) % 10;
    // Tests `n` rather than `d` because the short birth number does its own parsing; the other
    // rule refuses an empty `d` by its size.
    if (n.size() == 9) return istKurzeTschechischeGeburtsnummer(n) || istTschechischeSondernummer(d);
    return d.size() == 10 && istLangeTschechischeGeburtsnummer(n);
}

bool DeutschlandValidator::pruefe(const std::string& n) const {
    return n.size() == 9 && n[0] != '0' && erfuelltMod11_10(n);
}

bool DaenemarkValidator::pruefe(const std::string& n) const {
    const auto d = ziffern(n);
    // The last digit is weighed too, so the whole sum must be divisible by 11: 10000009 gives 2 +
    // 9.
    return d.size() == 8 && d[0] != 0 && gewichteteSumme(d, {2, 7, 6, 5, 4, 3, 2, 1}) % 11 == 0;
}

bool EstlandValidator::pruefe(const std::string& n) const {
    const auto d = ziffern(n);
    // The prefix 10 always contributes 3, so 10000000 needs the check digit 7.
    return d.size() == 9 && n.starts_with("10") && d[8] == komplement(gewichteteSumme(d, {3, 0, 1, 3, 7, 1, 3, 7}), 10);
}

bool GriechenlandValidator::pruefe(const std::string& n) const {
    const auto d = ziffern(n);
    return d.size() == 9 && d[8] == gewichteteSumme(d, {256, 128, 64, 32, 16, 8, 4, 2}) % 11 % 10;
}

bool SpanienValidator::pruefe(const std::string& n) const {
    if (n.size() != 9) return false;
    const std::string mitte = n.substr(1, 7);
    const auto d = ziffern(mitte);
    if (d.empty()) return false;

    const int pruefziffer = komplement(luhnSumme(d), 10);
    // A digit at the end is allowed only with these first letters, so an id that starts with a
    // digit has to end in a letter.
    if (istZiffer(n[8])) return contains("ABCDEFGHJUV", n[0]) && alsZiffer(n[8]) == pruefziffer;
    if (contains("ABCDEFGHNPQRSW", n[0])) return wertIn("JABCDEFGHI", n[8]) == pruefziffer;
    const auto erste = spanischeErsteZiffer(n[0]);
    // The first digit stands before the seven others. "Y0000000" reads as 10000000, which leaves
    // 14 modulo 23, the letter Z.
    return erste && wertIn("TRWAGMYFPDXBNJZSQVHLCKE", n[8]) == (10'000'000 * *erste + alsZahl(mitte)) % 23;
}

bool FinnlandValidator::pruefe(const std::string& n) const {
    const auto d = ziffern(n);
    // A sum of 7, as for 1000000, needs the check digit 4.
    return d.size() == 8 && d[7] == komplement(gewichteteSumme(d, {7, 9, 10, 5, 8, 4, 2}), 11);
}

bool FrankreichValidator::pruefe(const std::string& n) const {
    return n.size() == 11 && (hatFranzoesischenZiffernschluessel(n) || hatFranzoesischenBuchstabenschluessel(n));
}

bool BritannienValidator::pruefe(const std::string& n) const {
    if (n.size() == 5) return istBritischeBehoerde(n);
    // The three extra digits must be a number other than 000. They take no part in the check,
    // which covers the first nine characters.
    const bool mitZweigstelle = n.size() == 12 && zahl(n, 9, 12).value_or(0) != 0;
    return (n.size() == 9 || mitZweigstelle) && istBritischeFirma(n.substr(0, 9));
}

bool KroatienValidator::pruefe(const std::string& n) const {
    return n.size() == 11 && erfuelltMod11_10(n);
}

bool UngarnValidator::pruefe(const std::string& n) const {
    const auto d = ziffern(n);
    return d.size() == 8 && d[7] == komplement(gewichteteSumme(d, {9, 7, 3, 1, 9, 7, 3}), 10);
}

bool IrlandValidator::pruefe(const std::string& n) const {
    constexpr std::string_view buchstaben = "WABCDEFGHIJKLMNOPQRSTUV";
    if (n.size() != 8 && n.size() != 9) return false;
    const bool alteForm = n.size() == 8 && istGrossbuchstabe(n[1]);
    // The old form has a letter in second place. Its first digit moves to the end and takes the
    // weight 2: "1A00000" becomes 0000001, with the sum 2 and the letter B.
    const auto d = ziffern(alteForm ? '0' + n.substr(2, 5) + n[0] : n.substr(0, 7));
    if (d.empty()) return false;

    int summe = summeAchtBisZwei(d);
    if (n.size() == 9) {
        const int zweiter = wertIn(buchstaben, n[8]).value_or(0);
        // The second letter must be A to I. A character outside the table reads as 0 and is
        // refused together with W.
        if (!liegtIn(zweiter, 1, 9)) return false;
        summe += 9 * zweiter;
    }
    return wertIn(buchstaben, n[7]) == summe % 23;
}

bool ItalienValidator::pruefe(const std::string& n) const {
    const auto d = ziffern(n);
    if (d.size() != 11) return false;
    // The three digits before the check digit must be one of the listed office codes, whatever the
    // Luhn sum says.
    const int amt = alsZahl(n.substr(7, 3));
    return (liegtIn(amt, 1, 100) || amt == 120 || amt == 121 || amt == 888 || amt == 999) && erfuelltLuhn(d);
}

bool LitauenValidator::pruefe(const std::string& n) const {
    const auto d = ziffern(n);
    // The digit before the check digit has to be 1.
    return (d.size() == 9 || d.size() == 12) && d[d.size() - 2] == 1 && erfuelltLitauischeSummen(d);
}

bool LuxemburgValidator::pruefe(const std::string& n) const {
    if (n.size() != 8) return false;
    const auto stamm = zahl(n, 0, 6);
    // 000100 leaves 11 modulo 89, so it must end in 11.
    return stamm && zahl(n, 6, 8) == *stamm % 89;
}

bool LettlandValidator::pruefe(const std::string& n) const {
    const auto d = ziffern(n);
    // 14 keeps the difference positive; a remainder of 3 gives 0. A number that starts with a
    // valid date passes whatever its last digit is.
    return d.size() == 11 && (d[10] == (14 - gewichteteSumme(d, {9, 1, 4, 8, 3, 10, 2, 5, 7, 6}) % 11) % 11 ||
                              istGueltigesDatum("ddMMyy", n.substr(0, 6)));
}

bool MaltaValidator::pruefe(const std::string& n) const {
    if (n.size() != 8) return false;
    const auto d = ziffern(n.substr(0, 6));
    // The check number runs from 1 to 37. For 100001 the sum is 12, so the ending is 25.
    return !d.empty() && zahl(n, 0, 6) >= 100'001 && zahl(n, 6, 8) == 37 - gewichteteSumme(d, {3, 4, 6, 7, 8, 9}) % 37;
}

bool NiederlandeValidator::pruefe(const std::string& n) const {
    if (n.size() != 12) return false;
    // An ending that is no number counts as 0 and fails under both methods.
    const int endung = zahl(n, 10, 12).value_or(0);
    if (endung == 0) return false;
    const auto d = ziffern(n.substr(0, 9));
    // A failure here is not final: the id may still satisfy MOD 97, which takes endings from 2 to
    // 98 only.
    if (!d.empty() && n[9] == 'B' && d[8] == gewichteteSumme(d, {9, 8, 7, 6, 5, 4, 3, 2}) % 11) return true;
    return liegtIn(endung, 2, 98) && erfuelltNiederlaendischMod97(n);
}

bool PolenValidator::pruefe(const std::string& n) const {
    const auto d = ziffern(n);
    // 100000000 gives the sum 6 and so ends in 6.
    return d.size() == 10 && d[9] == gewichteteSumme(d, {6, 5, 7, 2, 3, 4, 5, 6, 7}) % 11;
}

bool PortugalValidator::pruefe(const std::string& n) const {
    const auto d = ziffern(n);
    // Remainders 0 and 1 both lead to the check digit 0.
    return d.size() == 9 && d[8] == komplement(gewichteteSumme(d, {9, 8, 7, 6, 5, 4, 3, 2}), 11) % 10;
}

bool RumaenienValidator::pruefe(const std::string& n) const {
    if (n.size() < 5 || n.size() > 10) return false;
    // Zeros on the left align a short number with the weights: 10004 becomes 0000010004, and 10 *
    // 7 % 11 gives 4. The length test above keeps the zero count from wrapping around.
    const auto d = ziffern(std::string(10 - n.size(), '0') + n);
    return !d.empty() && d[9] == 10 * gewichteteSumme(d, {7, 5, 3, 2, 1, 7, 5, 3, 2}) % 11 % 10;
}

bool SchwedenValidator::pruefe(const std::string& n) const {
    const auto d = ziffern(n.substr(0, 10));
    // Luhn covers the first ten digits, and the ending must be 01.
    return n.size() == 12 && !d.empty() && erfuelltLuhn(d) && zahl(n, 10, 12) == 1;
}

bool SlowenienValidator::pruefe(const std::string& n) const {
    const auto d = ziffern(n);
    if (d.size() != 8 || d[0] == 0) return false;
    const int rest = summeAchtBisZwei(d) % 11;
    // A remainder of 0 has no check digit and fails, while 1 gives 0.
    return rest != 0 && d[7] == (11 - rest) % 10;
}

bool SlowakeiValidator::pruefe(const std::string& n) const {
    // `modulo` throws on anything but digits, so the digit test must stay in front of it.
    return n.size() == 10 && istZiffernfolge(n) && n[0] != '0' && contains("234789", n[2]) && modulo(n, 11) == 0;
}

}  // namespace olvernrules_48_0
