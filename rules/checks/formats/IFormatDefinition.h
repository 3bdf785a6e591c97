#pragma once

#include <string>

#include <boost/any.hpp>

namespace olvernrules_48_0 {

class DarstellungsEinstellungen;
class DarstellungsInformation;
class FormatPruefKontext;
class IDefdatenSteuernummer;
class IMetaDataValidierung;

/// What a formal check answers.
namespace pruefergebnis {
inline constexpr int gueltig = 0;
inline constexpr int fehler = 1;
/// Reported like an error, but the value is usable: a test identification number.
inline constexpr int testIdNummer = 2;
}  // namespace pruefergebnis

/// What `getFormatArt` answers: one code per class, so all four kinds of text are `string`.
namespace formatart {
inline constexpr int zahl = 0;
inline constexpr int string = 1;
inline constexpr int datum = 2;
inline constexpr int datumBereich = 3;
inline constexpr int ja = 4;
inline constexpr int jaNein = 5;
inline constexpr int vordefiniert = 6;
}  // namespace formatart

/// The values of the property "Feldtyp". A predefined type gives its `FeldtypVordefiniertName` instead.
namespace feldtypname {
inline constexpr char zahl[] = "Zahl";
inline constexpr char geldBetragMitCent[] = "GeldBetragMitCent";
inline constexpr char geldBetragOhneCent[] = "GeldBetragOhneCent";
inline constexpr char string[] = "String";
inline constexpr char enumeration[] = "Enumeration";
inline constexpr char offeneEnumeration[] = "NichtAbgeschlosseneEnumeration";
inline constexpr char datum[] = "Datum";
inline constexpr char datumBereich[] = "DatumBereich";
inline constexpr char ja[] = "Ja";
inline constexpr char jaNein[] = "JaNein";
}  // namespace feldtypname

/// What the value of one field must look like. Immutable, and shared by all runs and threads.
class IFormatDefinition {
public:
    virtual ~IFormatDefinition() = default;

    /// Reports the first fault of the context's value, if any, and answers a `pruefergebnis`.
    /// Only the date formats read `meta`.
    virtual int check(FormatPruefKontext& kontext, const IMetaDataValidierung* meta) const = 0;
    /// A property of the format by its meta key. Never null: an unknown key gives an empty value.
    virtual const boost::any* getWert(const std::string& schluessel) const = 0;
    /// How zero is displayed; "" for everything but numbers.
    virtual std::string getNullwert(const IMetaDataValidierung* /*meta*/,
                                    const DarstellungsEinstellungen& /*einstellungen*/) const {
        return {};
    }
    virtual int getFormatArt() const = 0;
    /// Turns a valid value from internal into display form (`zurDarstellung`) or back. "" stays "".
    virtual std::string konvertiere(const std::string& wert, const DarstellungsInformation* /*darstellung*/,
                                    bool /*zurDarstellung*/, IDefdatenSteuernummer* /*defdaten*/) const {
        return wert;
    }
    /// Orders two internal values: -1 or 1, and 0 when they are equal or not comparable.
    virtual int vergleiche(const std::string& a, const std::string& b) const = 0;

protected:
    /// The answer of `vergleiche` for two things that have a `<`.
    template <class T>
    static int ordne(const T& a, const T& b) {
        if (a < b) return -1;
        return b < a ? 1 : 0;
    }
};

}  // namespace olvernrules_48_0
