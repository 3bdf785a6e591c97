/*
 * Checks numbers and money amounts in display form, and also converts and compares them. The
 * constructor derives the patterns for the decimal places and the zeros from the record. `check`
 * then looks at characters, sign, digits and bounds in that order and stops at the first finding.
 * The characters have to come first, because the value is parsed and taken apart on the assumption
 * that it is a plain number with the expected separator. A finding is an index into `meldungen`,
 * where `melde` picks the key and the wording that suit the field.
 */
#include "rules/checks/formats/FormatDefinitionZahl.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

#include "rules/checks/catalogue/ErrorKeys.h"
#include "rules/checks/catalogue/Platzhalter.h"
#include "rules/checks/catalogue/RuntimeFormalErrorEnum.h"
#include "rules/checks/formats/DarstellungsInformation.h"
#include "rules/checks/formats/FormalerFehler.h"
#include "rules/checks/formats/FormatPruefKontext.h"
#include "rules/core/meta/FormatInfo.h"
#include "rules/core/meta/IMetaDataValidierung.h"
#include "rules/core/meta/Schluessel.h"
#include "rules/core/support/Regex.h"
#include "rules/core/support/Text.h"

namespace olvernrules_48_0 {

/// In the order of `meldungen`.
enum class FormatDefinitionZahl::Befund {
    // The values index `meldungen`, so a new finding must go in at the same place in both. The
    // assertion in `melde` compares only the position of `zuGross` with the size of the table; two
    // swapped rows would go unnoticed.
    mitPlus,
    ungueltigeZeichen,
    zuVieleZiffern,
    nullMitVorzeichen,
    mitVorzeichen,
    mitTrenner,
    ohneTrenner,
    nachkommastellen,
    vorkommastellen,
    istNull,
    fuehrendeNullen,
    zuKurz,
    zuLang,
    zuKlein,
    zuGross,
};

namespace {

using Id = RuntimeFormalErrorEnum;

constexpr int nichtGegeben = -1;
constexpr int maxZiffern = 15;

// Patterns come in pairs: for a decimal point, and for a decimal comma.
constexpr std::string_view musterMitPlus[] = {R"([+][0-9]+(\.[0-9]+)?)", "[+][0-9]+(,[0-9]+)?"};
// Asks for a digit on both sides of the separator and has no room for grouping, so neither "5,"
// nor "1.000,00" fits as a whole.
constexpr std::string_view musterZahl[] = {R"([-]?[0-9]+(\.[0-9]+)?)", "[-]?[0-9]+(,[0-9]+)?"};

// Anything but a point selects the comma patterns.
std::size_t musterIndex(char trenner) {
    return trenner == '.' ? 0 : 1;
}

/// The pattern of a number with `min` to `max` decimal places; "" when the record leaves their count free.
std::string baueNachkommaMuster(int musterIndex, int min, int max) {
    const std::string ganzzahl = "[-]?[0-9]+";
    const std::string nachkomma =
        DarstellungsInformation::getDezimalTrennerMuster(musterIndex) + "[0-9]{" + toString(min);
    // A minimum alone means exactly that many places: 2 and -1 end in {2}, which fits neither 1,5
    // nor 1,555.
    if (min > 0 && max == nichtGegeben) return ganzzahl + nachkomma + "}";
    if (min > 0 && max > 0) return ganzzahl + nachkomma + "," + toString(max) + "}";
    // The whole decimal part is optional here: 0 and 3 give a group ending in {0,3}. The group
    // would also accept a bare separator at the end, but `pruefeZeichen` has refused that before.
    if (min == 0 && max > 0) return ganzzahl + "(" + nachkomma + "," + toString(max) + "})?";
    // Whole-number fields end up here too. `pruefeStellen` rejects their separator without a
    // pattern.
    return {};
}

// The result points into the argument, which has to outlive it.
std::string_view ohneMinus(std::string_view zahl) {
    return zahl.substr(zahl.starts_with('-') ? 1 : 0);
}

/// The text for a field without negative values, and for one with.
struct Texte {
    // Implicit on purpose: a row of the table can name a single id where both kinds of field share
    // the wording.
    constexpr Texte(Id beide) : positiv(beide), negativ(beide) {}
    constexpr Texte(Id ohneNegative, Id mitNegativen) : positiv(ohneNegative), negativ(mitNegativen) {}
    Id positiv;
    Id negativ;
};

// One finding with its wordings for a plain number, for a money amount with exactly two decimal
// places (`mitCent`) and for any other money amount (`ohneCent`).
struct Meldung {
    const char* errorKey;
    Texte zahl;
    Texte ohneCent;
    Texte mitCent;
};

/// Stands for the text that describes the field's form, which `formtextFuerZahl` chooses.
constexpr Id formtext = Id::keinFehler;
// Money amounts name their form directly. Only plain numbers use `formtext`, since their form
// depends on the decimal places in the record.
constexpr Texte formOhneCent{Id::ohneCentFormat, Id::ohneCentFormatNegativ};
constexpr Texte formMitCent{Id::mitCentFormat, Id::mitCentFormatNegativ};
constexpr Texte nichtNull{Id::zahlIstNull, Id::zahlIstNullNegativ};

// A single id is enough where the finding itself settles the question of negative values:
// `mitVorzeichen` arises only where they are forbidden, `nullMitVorzeichen` only where they are
// allowed.
constexpr Meldung meldungen[] = {
    {errorkey::zahlMitPlus,
     {Id::zahlVorzeichen, Id::zahlVorzeichenNegativ},
     {Id::ohneCentVorzeichen, Id::ohneCentVorzeichenNegativ},
     {Id::mitCentVorzeichen, Id::mitCentVorzeichenNegativ}},
    {errorkey::zahlHatUngueltigeZeichen, formtext, formOhneCent, formMitCent},
    {errorkey::stelligkeitZuLang, Id::stelligkeitZuLang, Id::stelligkeitZuLang, Id::stelligkeitZuLang},
    {errorkey::zahlNullEnthaeltVorzeichen, Id::zahlNullMitVorzeichen, Id::ohneCentNullMitVorzeichen,
     Id::mitCentNullMitVorzeichen},
    {errorkey::zahlMitVorzeichen, Id::zahlVorzeichen, Id::ohneCentVorzeichen, Id::mitCentVorzeichen},
    {errorkey::zahlHatDezimalTrenner, Id::zahlHatDezimalTrenner, formOhneCent, Id::mitCentFormat},
    {errorkey::zahlOhneDezimalTrenner, formtext, formOhneCent, formMitCent},
    {errorkey::zahlFalscheAnzahlNachkommastellen, formtext, formOhneCent, formMitCent},
    {errorkey::zahlZuvieleVorkommastellen,
     {Id::zahlVorkommastellen, Id::zahlVorkommastellenNegativ},
     {Id::ohneCentStellen, Id::ohneCentStellenNegativ},
     {Id::mitCentStellen, Id::mitCentStellenNegativ}},
    {errorkey::zahlIstNull, nichtNull, nichtNull, nichtNull},
    {errorkey::zahlHatFuehrendeNullen, Id::zahlFuehrendeNullen, Id::ohneCentFuehrendeNullen,
     Id::mitCentFuehrendeNullen},
    {errorkey::zahlZuKurz, Id::zahlZuKurz, Id::ohneCentZuKurz, Id::mitCentZuKurz},
    {errorkey::zahlZuLang, Id::zahlZuLang, Id::ohneCentZuLang, Id::mitCentZuLang},
    {errorkey::zahlZuKlein, Id::zahlZuKlein, Id::ohneCentZuKlein, Id::mitCentZuKlein},
    {errorkey::zahlZuGross, Id::zahlZuGross, Id::ohneCentZuGross, Id::mitCentZuGross},
};

// Reads the count as the record gives it, before the constructor fills in a missing one. A money
// amount with -1 therefore counts as one with cents.
const char* feldtypVon(const ZahlFormatInfo& info) {
    if (!info.geldbetrag) return feldtypname::zahl;
    return info.nachkommastellen != 0 ? feldtypname::geldBetragMitCent : feldtypname::geldBetragOhneCent;
}

}  // namespace

FormatDefinitionZahl::FormatDefinitionZahl(const ZahlFormatInfo& info)
    : negativErlaubt_(info.negativErlaubt),
      nullErlaubt_(info.nullErlaubt),
      fuehrendeNullenErlaubt_(info.fuehrendeNullenErlaubt),
      geldbetrag_(info.geldbetrag),
      maxVorkommastellen_(info.maxVorkommastellen),
      nachkommastellen_(info.nachkommastellen),
      maxNachkommastellen_(info.maxNachkommastellen),
      minLaenge_(info.minLaengePruefung),
      maxLaenge_(info.maxLaengePruefung),
      minimum_{info.minWert, RationalNumber(info.minWert)},
      maximum_{info.maxWert, RationalNumber(info.maxWert)} {
    // A maximum without a minimum means from none up to it: -1 and 3 become 0 and 3. This has to
    // happen before the patterns are built, since `baueNachkommaMuster` has no case for -1 and
    // would leave the places free.
    if (nachkommastellen_ == nichtGegeben && maxNachkommastellen_ > 0) nachkommastellen_ = 0;
    // Two fixed places give "00", which `getNullwert` appends and the messages can quote.
    if (hatFesteNachkommastellen()) nullen_.assign(static_cast<std::size_t>(nachkommastellen_), '0');
    nachkommaMuster_ = {baueNachkommaMuster(0, nachkommastellen_, maxNachkommastellen_),
                        baueNachkommaMuster(1, nachkommastellen_, maxNachkommastellen_)};

    eigenschaften_.setze(feldkey::feldtyp, feldtypVon(info));
    eigenschaften_.setze(feldkey::nachkommastellen, nachkommastellen_ == nichtGegeben ? 0 : nachkommastellen_);
    // These lengths come from other fields of the record than the ones that `pruefeGrenzen` tests,
    // so the published pair and the tested pair can differ.
    eigenschaften_.setze(feldkey::minLaenge, info.minLaenge);
    eigenschaften_.setze(feldkey::maxLaenge, info.maxLaenge);
}

bool FormatDefinitionZahl::hatFesteNachkommastellen() const {
    // The count is fixed when both ends agree, as in 2 and 2, or when only the minimum is given,
    // as in 2 and -1. Zero places never count as fixed, so `nullen_` stays empty for them.
    return nachkommastellen_ > 0 && (maxNachkommastellen_ == nachkommastellen_ || maxNachkommastellen_ == nichtGegeben);
}

int FormatDefinitionZahl::check(FormatPruefKontext& kontext, const IMetaDataValidierung* /*meta*/) const {
    const std::string& wert = kontext.getWert();
    const char trenner = kontext.getDarstellung()->getDezimalTrenner();
    if (const auto befund = pruefeZeichen(wert, trenner)) return melde(*befund, kontext);

    // Still the display form, so the text can contain a decimal comma.
    const RationalNumber zahl(wert);
    // Zero is judged by value and not by spelling, so -0 and -0,00 both count as a zero with a
    // sign.
    auto befund = pruefeVorzeichen(wert, zahl == 0);
    if (!befund) befund = pruefeStellen(wert, trenner);
    if (!befund) befund = pruefeGrenzen(wert, zahl, trenner);
    return befund ? melde(*befund, kontext) : pruefergebnis::gueltig;
}

auto FormatDefinitionZahl::pruefeZeichen(const std::string& wert, char trenner) -> std::optional<Befund> {
    // A plus is never accepted, but a value with no other fault gets a message of its own: +12
    // gives `mitPlus`, +12a gives `ungueltigeZeichen`. An empty value has no digit and gives the
    // latter as well.
    if (!getRegex(musterZahl[musterIndex(trenner)]).matches(wert)) {
        return getRegex(musterMitPlus[musterIndex(trenner)]).matches(wert) ? Befund::mitPlus
                                                                           : Befund::ungueltigeZeichen;
    }
    // Counts the digits on both sides of the separator, leading zeros included: a 1 after fifteen
    // zeros makes sixteen and is refused.
    if (std::ranges::count_if(wert, [&](char c) { return c != '-' && c != trenner; }) > maxZiffern) {
        return Befund::zuVieleZiffern;
    }
    return std::nullopt;
}

auto FormatDefinitionZahl::pruefeVorzeichen(const std::string& wert, bool istNull) const -> std::optional<Befund> {
    if (!wert.starts_with('-')) return std::nullopt;
    // The sign is the fault here, except that a money amount which must not be zero either has its
    // -0 reported as a zero.
    if (!negativErlaubt_) return istNull && !nullErlaubt_ && geldbetrag_ ? Befund::istNull : Befund::mitVorzeichen;
    // Where zero is forbidden, -0 passes this stage and is left to `pruefeGrenzen`, which reports
    // the zero itself.
    if (istNull && nullErlaubt_) return Befund::nullMitVorzeichen;
    return std::nullopt;
}

auto FormatDefinitionZahl::pruefeStellen(const std::string& wert, char trenner) const -> std::optional<Befund> {
    const bool hatTrenner = contains(wert, trenner);
    // The pattern of a whole-number field is "", so nothing further down would catch the
    // separator.
    if (istGanzzahlig() && hatTrenner) return Befund::mitTrenner;
    // Asked before the pattern, so that 12 in a field with two places is told of the missing
    // separator and not of a wrong count.
    if (nachkommastellen_ > 0 && !hatTrenner) return Befund::ohneTrenner;

    const std::string& muster = nachkommaMuster_[musterIndex(trenner)];
    if (!muster.empty() && !getRegex(muster).matches(wert)) return Befund::nachkommastellen;

    const std::string_view betrag = ohneMinus(wert);
    // Without a separator `find` gives `npos`, and the minimum falls back to the full length:
    // 123,45 and 123 both have three digits in front.
    const std::size_t vorkommastellen = std::min(betrag.find(trenner), betrag.size());
    if (maxVorkommastellen_ >= 0 && std::cmp_greater(vorkommastellen, maxVorkommastellen_)) {
        return Befund::vorkommastellen;
    }
    return std::nullopt;
}

auto FormatDefinitionZahl::pruefeGrenzen(const std::string& wert, const RationalNumber& zahl, char trenner) const
    -> std::optional<Befund> {
    // Comes before the leading zeros, so that 00 in a field that must not be zero is reported as a
    // zero.
    if (!nullErlaubt_ && zahl == 0) return Befund::istNull;

    const std::string_view betrag = ohneMinus(wert);
    // A zero may stand alone or directly before the separator: 0 and 0,5 pass, 05 and 00,5 do not.
    if (!fuehrendeNullenErlaubt_ && betrag.size() > 1 && betrag[0] == '0' && betrag[1] != trenner) {
        return Befund::fuehrendeNullen;
    }
    // The length covers sign and separator, so -1,50 has five characters. `std::ssize` is signed,
    // which keeps a minimum of -1 harmless; the maximum needs its own test, as every length
    // exceeds -1.
    if (std::ssize(wert) < minLaenge_) return Befund::zuKurz;
    if (maxLaenge_ != nichtGegeben && std::ssize(wert) > maxLaenge_) return Befund::zuLang;
    // The text alone decides whether there is a bound; `wert` means nothing when it is empty. The
    // bound itself is still a valid value.
    if (!minimum_.text.empty() && minimum_.wert > zahl) return Befund::zuKlein;
    if (!maximum_.text.empty() && maximum_.wert < zahl) return Befund::zuGross;
    return std::nullopt;
}

int FormatDefinitionZahl::melde(Befund befund, FormatPruefKontext& kontext) const {
    static_assert(std::size(meldungen) == static_cast<std::size_t>(Befund::zuGross) + 1);
    const Meldung& meldung = meldungen[static_cast<std::size_t>(befund)];

    Texte texte = meldung.zahl;
    if (geldbetrag_) {
        texte = nachkommastellen_ == 2 ? meldung.mitCent : meldung.ohneCent;
    } else if (befund == Befund::vorkommastellen && istGanzzahlig()) {
        // A whole number has no decimal places to set its digits apart from, so an excess of
        // digits gets a different wording.
        texte = {Id::zahlStellen, Id::zahlStellenNegativ};
    }
    int id = negativErlaubt_ ? texte.negativ : texte.positiv;
    if (id == formtext) id = formtextFuerZahl();

    // This finding is about the fixed limit of 15. `meldungstext` would put the field's own
    // maximum length under the same placeholder.
    auto text = befund == Befund::zuVieleZiffern ? katalogText(id, {{platzhalter::maxLength, toString(maxZiffern)}})
                                                 : meldungstext(id, kontext.getDarstellung()->getDezimalTrenner());
    return meldeFormalenFehler(meldung.errorKey, std::move(text), kontext);
}

int FormatDefinitionZahl::formtextFuerZahl() const {
    if (istGanzzahlig()) return Id::zahlGanzzahlig;
    // Has to be asked before the range: 2 and 2 also has a maximum above 0. After that, 0 and 3 is
    // a range, and -1 and -1 is any number.
    if (hatFesteNachkommastellen()) {
        return negativErlaubt_ ? Id::zahlGenaueNachkommastellenNegativ : Id::zahlGenaueNachkommastellen;
    }
    return maxNachkommastellen_ > 0 ? Id::zahlNachkommastellenBereich : Id::zahlBeliebig;
}

std::string FormatDefinitionZahl::meldungstext(int runtimeFormalError, char trenner) const {
    // Each text is offered all values, even those not given, which would read as -1. A finding
    // about a bound arises only when that bound is set, so its value is then a real one. The
    // record writes minimum and maximum with a point, so 0.01 is shown as 0,01 where the separator
    // is a comma.
    return katalogText(runtimeFormalError,
                       {
                           {platzhalter::decimalSeparator, std::string(1, trenner)},
                           {platzhalter::decimalSeparatorInvalid, trenner == '.' ? "Kommata" : "Punkte"},
                           {platzhalter::zeros, nullen_},
                           {platzhalter::numberOfDecimalPlaces, toString(nachkommastellen_)},
                           {platzhalter::maxNumberOfDecimalPlaces, toString(maxNachkommastellen_)},
                           {platzhalter::numberOfDigitsBeforeDecimalPoint, toString(maxVorkommastellen_)},
                           {platzhalter::minLength, toString(minLaenge_)},
                           {platzhalter::maxLength, toString(maxLaenge_)},
                           {platzhalter::minValue, replaceChar(minimum_.text, '.', trenner)},
                           {platzhalter::maxValue, replaceChar(maximum_.text, '.', trenner)},
                       });
}

std::string FormatDefinitionZahl::getNullwert(const IMetaDataValidierung* meta,
                                              const DarstellungsEinstellungen& einstellungen) const {
    // Only a fixed count of places shows in the zero: two give 0,00 with a comma, while optional
    // or free places give a bare 0. `meta` is needed only past this line and must not be null
    // there.
    if (nullen_.empty()) return "0";
    const DarstellungsInformation darstellung(meta->getDezimalTrenner(), einstellungen, meta->getVZJahr());
    return std::string("0") + darstellung.getDezimalTrenner() + nullen_;
}

std::string FormatDefinitionZahl::konvertiere(const std::string& wert, const DarstellungsInformation* darstellung,
                                              bool zurDarstellung, IDefdatenSteuernummer* /*defdaten*/) const {
    if (wert.empty() || !darstellung->isDezimalTrennerGesetzt()) return wert;
    // Only the separator changes; sign, zeros and places stay as they are. With a point inside and
    // a comma on display, 12.50 becomes 12,50 and the way back restores it.
    const char intern = darstellung->getStandardDezimalTrenner();
    const char anzeige = darstellung->getDezimalTrenner();
    return zurDarstellung ? replaceChar(wert, intern, anzeige) : replaceChar(wert, anzeige, intern);
}

int FormatDefinitionZahl::vergleiche(const std::string& a, const std::string& b) const {
    // Compares numbers and not text, so 9 comes before 10.
    return ordne(RationalNumber(a), RationalNumber(b));
}

}  // namespace olvernrules_48_0
