#pragma once

#include <string>
#include <string_view>

#include "rules/checks/dates/DatumDarstellungsOptionen.h"
#include "rules/checks/formats/DarstellungsEinstellungen.h"

namespace olvernrules_48_0 {

/// The checked display settings of one run, which the formats consult to convert between the form that users type
/// and the internal form that rules work on. Immutable once built.
class DarstellungsInformation {
public:
    /// The arguments of `getDezimalTrennerMuster`.
    static constexpr int DEZIMAL_PUNKT = 0;
    static constexpr int DEZIMAL_KOMMA = 1;

    /// `standardDezimalTrenner` and `jahr` are the rule set's.
    /// Throws `UngueltigeDarstellungsInformationException` for the first setting that is wrong.
    DarstellungsInformation(char standardDezimalTrenner, const DarstellungsEinstellungen& einstellungen, int jahr);

    const DarstellungsEinstellungen& getEinstellungen() const { return einstellungen_; }
    const std::string& getEinstellung(std::string_view schluessel) const { return einstellungen_.getWert(schluessel); }

    /// Tax numbers are shown in the layout of their federal state.
    bool isKonvertiereSteuernummer() const { return konvertiereSteuernummer_; }
    /// Enumeration values are shown by their display texts.
    bool isKonvertiereEnumerationen() const { return konvertiereEnumerationen_; }

    bool isDezimalTrennerGesetzt() const { return dezimalTrennerGesetzt_; }
    char getDezimalTrenner() const { return dezimalTrenner_; }
    char getStandardDezimalTrenner() const { return standardDezimalTrenner_; }
    bool isDezimalKomma() const { return dezimalTrenner_ != '.'; }
    /// The separator as a regular expression.
    static std::string getDezimalTrennerMuster(int art) { return art == DEZIMAL_PUNKT ? "\\." : ","; }

    /// "null" when the host gives no text.
    const std::string& getWertWahr() const { return wertWahr_; }
    const std::string& getWertFalsch() const { return wertFalsch_; }

    /// As in `DatumDarstellungsOptionen`, except that without any settings these five answer their first argument.
    std::string datumNachIntern(const std::string& text, const std::string& format, bool teilbekannt) const;
    std::string datumZurDarstellung(const std::string& text, const std::string& format, bool teilbekannt) const;
    std::string datumBereichNachIntern(const std::string& text, const std::string& format, const std::string& trenner,
                                       const int* grenzModus) const;
    std::string datumBereichZurDarstellung(const std::string& text, const std::string& format,
                                           const std::string& trenner, const int* grenzModus) const;
    std::string getDatumDarstellungsFormat(const std::string& format) const;

    std::string getBereichTrenner(const std::string& trenner) const {
        return datumOptionen_.getBereichTrenner(trenner);
    }
    bool erlaubtSchlusspunkt(const std::string& format) const { return datumOptionen_.erlaubtSchlusspunkt(format); }
    int getMaxDatumLaenge(const std::string& format) const { return datumOptionen_.getMaxDatumLaenge(format); }
    int getMinDatumLaenge(const std::string& format) const { return datumOptionen_.getMinDatumLaenge(format); }
    int getMaxDatumBereichLaenge(const std::string& format, const std::string& trenner) const {
        return datumOptionen_.getMaxDatumBereichLaenge(format, trenner);
    }
    int getMinDatumBereichLaenge(const std::string& format, const std::string& trenner) const {
        return datumOptionen_.getMinDatumBereichLaenge(format, trenner);
    }

private:
    DarstellungsEinstellungen einstellungen_;
    DatumDarstellungsOptionen datumOptionen_;
    bool konvertiereSteuernummer_;
    bool konvertiereEnumerationen_;
    bool dezimalTrennerGesetzt_;
    std::string wertWahr_;
    std::string wertFalsch_;
    char standardDezimalTrenner_;
    char dezimalTrenner_;
};

}  // namespace olvernrules_48_0
