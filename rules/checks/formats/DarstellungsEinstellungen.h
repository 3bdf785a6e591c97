#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace olvernrules_48_0 {

/// The keys that the runtime reads, all with the empty sub-key.
namespace darstellungsschluessel {
inline constexpr std::string_view DEZIMAL_TRENNER = "DezimalTrenner";
inline constexpr std::string_view WERT_WAHR = "WertWahr";
inline constexpr std::string_view WERT_FALSCH = "WertFalsch";
inline constexpr std::string_view KONVERTIERE_STEUERNUMMER = "KonvertiereSteuernummer";
inline constexpr std::string_view KONVERTIERE_ENUMERATIONEN = "KonvertiereEnumerationen";
inline constexpr std::string_view DATUM_TRENNER = "DatumTrenner";
inline constexpr std::string_view DATUM_BEREICH_TRENNER = "DatumBereichTrenner";
inline constexpr std::string_view DATUM_REIHENFOLGE = "DatumReihenfolge";
inline constexpr std::string_view DATUM_NULLEN_OPTIONAL = "DatumNullenOptional";
}  // namespace darstellungsschluessel

class UngueltigeDarstellungsInformationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The host's description of the form in which users type values, as texts by key and sub-key.
/// They are checked only when a `DarstellungsInformation` is built from them.
class DarstellungsEinstellungen {
public:
    /// What an absent setting reads as.
    static constexpr std::string_view NICHT_GESETZT = "null";
    /// The two values of a switch.
    static constexpr std::string_view JA = "j";
    static constexpr std::string_view NEIN = "n";

    /// Replaces an earlier value. Throws `std::runtime_error` for an empty key.
    void setWert(std::string_view schluessel, std::string_view unterschluessel, std::string_view wert);
    void setWert(std::string_view schluessel, std::string_view wert) { setWert(schluessel, "", wert); }

    const std::string& getWert(std::string_view schluessel, std::string_view unterschluessel = "") const;
    /// The settings that have no sub-key.
    std::map<std::string, std::string> getWerte() const;
    /// Tells a stored "null" from an absent setting.
    bool hatWert(std::string_view schluessel) const { return finde(schluessel, "") != nullptr; }
    bool isLeer() const { return werte_.empty(); }

private:
    const std::string* finde(std::string_view schluessel, std::string_view unterschluessel) const;

    std::map<std::pair<std::string, std::string>, std::string> werte_;
};

}  // namespace olvernrules_48_0
