#pragma once

#include <cstdint>
#include <variant>

namespace olvernrules_48_0 {

/// The type of a field; it says which record of the `FormatInfo` family describes the field's format.
enum class Feldtyp : std::uint32_t {
    Zahl = 0,
    String = 1,
    Datum = 2,
    DatumBereich = 3,
    Ja = 4,
    JaNein = 5,
    Vordefiniert = 6,
    Enumeration = 7,
    NichtAbgeschlosseneEnumeration = 8,  ///< `OffeneEnumerationFormatInfo`
    TabellenEnumeration = 9,             ///< needs the data kind's `ITableCache`
    TabellenEnde = 10,                   ///< only in the end row of a field table
};

/// "Not given" in an unsigned member of a static record; signed members use -1.
inline constexpr std::uint32_t nichtAngegeben = 0xFFFFFFFF;

/// For the texts of a record where null and "" both mean "none".
constexpr bool hatText(const char* text) {
    return text != nullptr && *text != '\0';
}

// The format records are static data: texts are UTF-8, lists of texts end with null, and lengths count characters.
// The defaults let a table name only what matters, with designated initialisers.

struct ZahlFormatInfo {
    bool negativErlaubt = false;
    bool nullErlaubt = false;
    bool fuehrendeNullenErlaubt = false;
    std::int32_t maxVorkommastellen = -1;
    std::int32_t nachkommastellen = -1;
    std::int32_t maxNachkommastellen = -1;
    std::int32_t minLaengePruefung = -1;  ///< what the check enforces
    std::int32_t minLaenge = -1;          ///< what the meta data reports
    std::int32_t maxLaengePruefung = -1;
    std::int32_t maxLaenge = -1;
    bool geldbetrag = false;
    const char* minWert = "";  ///< "" for no bound
    const char* maxWert = "";
};

struct StringFormatInfo {
    std::int32_t minLaengePruefung = -1;  ///< what the check enforces
    std::int32_t maxLaengePruefung = -1;
    std::uint32_t minLaenge = nichtAngegeben;  ///< what the meta data reports
    std::uint32_t maxLaenge = nichtAngegeben;
    const char* muster = "";      ///< regular expression for the whole value; "" for none
    const char* fehlertext = "";  ///< reported for a value that does not match, even when empty
    bool zeilenumbruecheErlaubt = false;
    bool ohneWertpruefung = false;
};

struct DatumFormatInfo {
    const char* muster = "";
    bool zusatzPruefung = false;       ///< also require a year from 1900
    std::int32_t teilbekanntheit = 0;  ///< 0 all parts known; 1 day, 2 month, 3 year optional
};

struct DatumBereichFormatInfo {
    const char* muster = "";  ///< of both bounds
    bool zusatzPruefung = false;
    const char* trenner = "";
    std::int32_t grenzModus = 0;  ///< how partially known bounds are completed
};

struct JaFormatInfo {
    const char* wertWahr = "";
};

struct JaNeinFormatInfo {
    const char* wertWahr = "";
    const char* wertFalsch = "";
};

struct VordefiniertFormatInfo {
    std::uint32_t minLaenge = nichtAngegeben;
    std::uint32_t maxLaenge = nichtAngegeben;
    const char* typName = "";
};

struct EnumerationFormatInfo {
    const char* fehlertext = "";
    const char* const* werte = nullptr;
    const char* const* oberflaechenwerte = nullptr;  ///< in the order of `werte`; null for none
    const char* const* kategorien = nullptr;         ///< null for none
    const char* const* kategorieTexte = nullptr;     ///< all categories of the first value, then of the second ...
    const char* sValue = "";                         ///< the default value
};

struct OffeneEnumerationFormatInfo {
    std::uint32_t maxLaenge = nichtAngegeben;
    const char* const* werte = nullptr;  ///< suggestions; null for none
};

struct TabellenEnumerationFormatInfo {
    const char* fehlertext = "";
    const char* tabelle = "";
    const char* schluesselSpalte = "";              ///< the column of the allowed values
    const char* const* kategorieSpalten = nullptr;  ///< null for none
};

/// The format of a field: `constexpr FormatInfo ja{JaFormatInfo{.wertWahr = "X"}};`
struct FormatInfo {
    std::variant<ZahlFormatInfo, StringFormatInfo, DatumFormatInfo, DatumBereichFormatInfo, JaFormatInfo,
                 JaNeinFormatInfo, VordefiniertFormatInfo, EnumerationFormatInfo, OffeneEnumerationFormatInfo,
                 TabellenEnumerationFormatInfo>
        satz;

    /// The alternatives stand in the order of `Feldtyp`.
    constexpr Feldtyp feldtyp() const { return static_cast<Feldtyp>(satz.index()); }

    /// Throws `std::bad_variant_access` when a field's `Feldtyp` does not fit its record.
    template <class Record>
    const Record& als() const {
        return std::get<Record>(satz);
    }
};

}  // namespace olvernrules_48_0
