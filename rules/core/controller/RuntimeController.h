#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "rules/core/identifiers/IdentifierTemplate.h"
#include "rules/core/identifiers/RtInternalIdentifier.h"
#include "rules/core/iteration/EbenenMaske.h"
#include "rules/core/iteration/IterationState.h"
#include "rules/core/values/OZUDate.h"
#include "rules/core/values/OZURationalNumber.h"
#include "rules/core/values/OZUString.h"
#include "rules/core/values/ValidType.h"
#include "rules/core/values/Vergleich.h"

namespace olvernrules_48_0 {

class DatumsGrenze;
class FeldWerteSpeicher;
class IErgebnis;
class IMetaDataValidierung;
class IterationContext;
class IterationsBereich;
class RepetitionNotUniqueErrorCache;
class ValidationLogger;
class ValidierungsModus;

/// The field references that a built-in takes together, in the order in which it looks at them.
using Templates = std::vector<IdentifierTemplate>;

/// Whether a field instance has a value. An instance is not applicable when it failed the formal check or lies
/// outside a partial run; built-ins never hold such an instance against the data.
enum class Status { VORHANDEN, FEHLT, NICHT_ANWENDBAR };

/// All that a rule sees of a run: the built-in functions. They only read the data; they are defined family by family
/// in rules/core/builtins/.
///
/// A rule reports when its condition is not `TRUE`, so conditions answer `TRUE` when there is nothing to object to,
/// and many are phrased as the negation of what they detect. An objection that rests on a template with a filter is
/// `UNKNOWN` instead of `FALSE`. Numbers carry direction flags where missing instances could change them.
///
/// Belongs to one run on one thread, and borrows all its collaborators.
class RuntimeController {
public:
    RuntimeController(IErgebnis* ergebnis, FeldWerteSpeicher* speicher, ValidationLogger* logger,
                      ValidierungsModus* modus, IMetaDataValidierung* meta);
    RuntimeController(const RuntimeController&) = delete;
    RuntimeController& operator=(const RuntimeController&) = delete;
    virtual ~RuntimeController() = default;

    virtual void regelNichtAusgewertet(const std::string& grund) = 0;

    ValidationLogger* getLogger() const { return logger_; }
    const FeldWerteSpeicher& getSpeicher() const { return *speicher_; }
    const IMetaDataValidierung& getMeta() const { return *meta_; }
    /// Empty in a full run.
    const EbenenMaske& getRelevanteEbenen() const { return relevanteEbenen_; }

    void starteRegelZeit(std::int64_t& start) const;
    void stoppeRegelZeit(const std::string& regelName, std::size_t anzahl, const std::int64_t& start) const;

    // ---- Instances and their presence (Instanzen.cpp)

    /// Throws `std::invalid_argument` for a repeatable template.
    static RtInternalIdentifier makeIdentifier(const IterationState& state, const IdentifierTemplate& tpl);
    /// With `streng`, a group of a K58TR data kind is also not applicable when it encloses a faulty field.
    bool isAnwendbar(const RtInternalIdentifier& id, bool streng) const;
    Status getStatus(const RtInternalIdentifier& id, bool streng) const;

    /// Whether the data has no value in row `zeile` of the root container `pfadName` (no leading '/') under `usb`.
    /// 0 stands for any row and any Usb number.
    ValidType instanzFehlt(const std::string& pfadName, int zeile, int usb) const;
    /// `UNKNOWN` when that row is missing although it is applicable; always `TRUE` in a partial run.
    ValidType instanzVorhanden(const std::string& pfadName, int zeile, int usb, const IdentifierTemplate& tpl) const;
    /// The row that a marker for a semantic index or a key iteration stands for; any other `zeile` unchanged.
    int loeseZeileAuf(const std::string& pfadName, int zeile, const IterationState& state,
                      const IdentifierTemplate& tpl) const;
    /// False, with a trace line, when the Usb index fields of the data are inconsistent; the rule must then stop.
    bool pruefeUsbIndexFelder();

    /// Cuts the range to the highest indices in the data, with `nachMaske` only on the levels that a partial run
    /// leaves open. Tells whether it cut.
    bool begrenzeBereich(IterationContext& kontext, bool nachMaske) const;
    bool begrenzeUsbAufFormular(IterationContext& kontext) const;
    /// Lets a large range skip the index tuples that have no value.
    void nutzeBuchfuehrung(IterationContext& kontext) const;
    /// Whether a partial run hides some of the instances, so that no count or aggregate can be formed over them.
    bool isTeilweiseRelevant(const IterationContext& kontext) const;
    /// False in a partial run that names the field for some Usb numbers only, or not at all.
    bool isAlleUsbRelevant(const std::string& pfadName) const;

    // ---- Values of one instance (Feldwerte.cpp): `leer` when absent, `undefiniert` when not applicable

    OZUString getString(const RtInternalIdentifier& id) const;
    OZUString getString(const IterationState& state, const IdentifierTemplate& tpl) const;
    OZUString getString(const IdentifierTemplate& tpl, const IterationState& state) const;
    /// "" when absent or not applicable.
    std::string getWertText(const RtInternalIdentifier& id) const;
    OZURationalNumber getZahl(const RtInternalIdentifier& id) const;
    OZURationalNumber getZahl(const IterationState& state, const IdentifierTemplate& tpl) const;
    /// Like `getZahl`, without asking whether the instance is applicable.
    OZURationalNumber getZahlOderLeer(const RtInternalIdentifier& id) const;
    /// Read with the field's date format. An open day or month counts as the first; an open year is `undefiniert`.
    OZUDate getDatum(const RtInternalIdentifier& id) const;
    OZUDate getDatum(const IterationState& state, const IdentifierTemplate& tpl) const;
    /// Any field read with the pattern `format`. An open day or month counts as the first or, without `anfang`, the
    /// last. A text that is no date gives no time point.
    OZUDate getDatum(const RtInternalIdentifier& id, bool anfang, const std::string& format) const;
    /// The bounds of a date range; no time point for a field of another format.
    OZUDate getDatumVon(const RtInternalIdentifier& id) const;
    OZUDate getDatumBis(const RtInternalIdentifier& id) const;
    /// A date constant. A pattern without year means the assessment year.
    OZUDate datumAusText(const std::string& text, const std::string& format) const;

    /// The day of the run's reference time, at midnight.
    OZUDate getHeute() const;
    OZUDate getJetzt() const;
    /// 1 January of the data kind's reference year.
    OZUDate getDatenartDatum() const;

    // ---- Conditions on presence (Vorhandensein.cpp). Rows of a range beyond the data count as empty.

    ValidType einerLeer(const IterationState& state, const Templates& templates) const;
    /// An instance that is not applicable counts as filled. Never `FALSE`.
    ValidType einerNichtLeer(const IterationState& state, const Templates& templates) const;
    ValidType alleLeer(const IterationState& state, const Templates& templates) const;
    /// Never `FALSE`.
    ValidType alleNichtLeer(const IterationState& state, const Templates& templates) const;
    /// Never `FALSE`.
    ValidType alleOderKeiner(const IterationState& state, const Templates& templates) const;
    ValidType hoechstensEinerNichtLeer(const IterationState& state, const Templates& templates) const;
    ValidType genauEinerNichtLeer(const IterationState& state, const Templates& templates) const;
    static ValidType wertVorhanden(const OZUValue& wert);
    static ValidType keinWertVorhanden(const OZUValue& wert);

    // ---- Comparisons and tests of one value (Vergleiche.cpp). An operand without value gives `TRUE`, except that
    // an empty number compares as 0. An operator that does not fit the operands throws `std::runtime_error`.

    static ValidType nichtVergleicheZahl(const Vergleichsoperator& op, const OZURationalNumber& a,
                                         const OZURationalNumber& b);
    static ValidType nichtVergleicheDatum(const Vergleichsoperator& op, const OZUDate& a, const OZUDate& b);
    static ValidType nichtVergleicheString(const Vergleichsoperator& op, const OZUString& a, const std::string& b);
    static ValidType nichtVergleicheString(const Vergleichsoperator& op, const std::string& a, const OZUString& b);
    static ValidType nichtVergleicheString(const Vergleichsoperator& op, const OZUString& a, const OZUString& b);
    static ValidType nichtVergleicheText(const Vergleichsoperator& op, const std::string& a, const std::string& b);
    /// The pattern operator demands that the whole text matches, any other operator that it does not.
    static ValidType pruefeMuster(const Vergleichsoperator& op, const OZUString& wert, const std::string& muster);

    ValidType zahlEnthalten(const IterationState& state, const IdentifierTemplate& tpl,
                            const std::set<OZURationalNumber>& menge) const;
    ValidType zahlNichtEnthalten(const IterationState& state, const IdentifierTemplate& tpl,
                                 const std::set<OZURationalNumber>& menge) const;
    ValidType textEnthalten(const IterationState& state, const IdentifierTemplate& tpl,
                            const std::set<OZUString>& menge) const;
    ValidType textNichtEnthalten(const IterationState& state, const IdentifierTemplate& tpl,
                                 const std::set<OZUString>& menge) const;
    /// Whether the first template's value belongs to one of the named categories of its enumeration.
    ValidType wertInKategorien(const IterationState& state, const Templates& templates,
                               const std::vector<OZUString>& kategorien) const;
    /// Tests the value as one of the predefined type `typName`, whatever the field's own format.
    ValidType istGueltigVordefiniert(const IterationState& state, const IdentifierTemplate& tpl,
                                     const std::string& typName) const;
    ValidType istUngueltigVordefiniert(const IterationState& state, const IdentifierTemplate& tpl,
                                       const std::string& typName) const;

    // ---- Values of all instances against a set or each other (Mengen.cpp). They compare as numbers when the first
    // of `templates` is a number field, otherwise as texts.

    ValidType einerInMenge(const IterationState& state, const Templates& templates,
                           const std::set<std::string>& menge) const;
    ValidType keinerInMenge(const IterationState& state, const Templates& templates,
                            const std::set<std::string>& menge) const;
    ValidType alleInMenge(const IterationState& state, const Templates& templates,
                          const std::set<std::string>& menge) const;
    ValidType einerInFeldwerten(const IterationState& state, const Templates& templates,
                                const Templates& wertTemplates) const;
    ValidType keinerInFeldwerten(const IterationState& state, const Templates& templates,
                                 const Templates& wertTemplates) const;
    ValidType alleInFeldwerten(const IterationState& state, const Templates& templates,
                               const Templates& wertTemplates) const;
    ValidType werteEindeutig(const IterationState& state, const Templates& templates) const;
    /// Date ranges that touch overlap.
    ValidType keineBereichsueberschneidung(const IterationState& state, const Templates& templates) const;
    /// Tests the first instance of `templates` against all of `andereTemplates`.
    ValidType bereichUeberschneidetKeinen(const IterationState& state, const Templates& templates,
                                          const Templates& andereTemplates) const;
    bool isZahlFeld(const std::string& name) const;

    // ---- Counts and positions (Anzahlen.cpp): `undefiniert` where the run cannot see all instances

    OZURationalNumber anzahlNichtLeer(const IterationState& state, const Templates& templates) const;
    /// Counts the instances of each group (the key) in which one of its fields has a value.
    OZURationalNumber anzahlGefuellterGruppen(const IterationState& state,
                                              const std::map<IdentifierTemplate, Templates>& gruppen) const;
    OZURationalNumber anzahlGleicherText(const std::string& text, const IterationState& state,
                                         const Templates& templates) const;
    OZURationalNumber anzahlGleicheZahl(const OZURationalNumber& zahl, const IterationState& state,
                                        const Templates& templates) const;
    /// The highest last index of an instance with a value.
    OZURationalNumber hoechsteLfdNr(const IterationState& state, const Templates& templates) const;
    OZURationalNumber getErsterIndex(const IterationState& state, const IdentifierTemplate& tpl) const;
    OZURationalNumber getLetzterIndex(const IterationState& state, const IdentifierTemplate& tpl) const;
    OZURationalNumber getAnzahlZeilen(const std::string& pfadName, int usb) const;
    OZURationalNumber getAnzahlUsb() const;
    int getMaxLfdNummer() const;
    int getMaxUsb() const;

    // ---- Numbering and order of rows (Zeilen.cpp)

    /// `UNKNOWN` unless the Usb numbers of the root container run 1, 2, 3, ...
    ValidType usbLueckenlos(const std::string& pfadName) const;
    /// `UNKNOWN` unless its rows under `usb` run 1, 2, 3, ...
    ValidType zeilenLueckenlos(const std::string& pfadName, int zeile, int usb) const;
    /// The reverse sense: `UNKNOWN` when the second indices of the instances with a value do run 1, 2, 3, ...
    ValidType zweiterIndexNichtLueckenlos(const IterationState& state, const Templates& templates) const;
    /// `UNKNOWN` when the state's row (its index 2) is filled and the row before it is empty.
    ValidType zeilenNichtAufsteigend(const IterationState& state, const Templates& templates) const;
    /// `FALSE` when another row has the same values in the key fields `templates`. The rows are those on the state
    /// positions `ebenen` and the last one. The first call examines them all and fills `cache` for the later ones.
    ValidType zeilenEindeutig(const IterationState& state, const Templates& templates, const std::vector<int>& ebenen,
                              RepetitionNotUniqueErrorCache& cache, int ebene) const;

    // ---- Aggregates (Aggregation.cpp): `undefiniert` where the run cannot see all instances

    OZURationalNumber anzahlVerschiedeneDaten(const IterationState& state, const Templates& templates) const;
    OZURationalNumber anzahlVerschiedeneZahlen(const IterationState& state, const Templates& templates) const;
    OZURationalNumber anzahlVerschiedeneTexte(const IterationState& state, const Templates& templates) const;
    OZUDate erstesDatum(const IterationState& state, const Templates& templates) const;
    OZURationalNumber ersteZahl(const IterationState& state, const Templates& templates) const;
    OZUString ersterText(const IterationState& state, const Templates& templates) const;
    OZUDate maxDatum(const IterationState& state, const Templates& templates) const;
    OZUDate minDatum(const IterationState& state, const Templates& templates) const;
    OZURationalNumber maxZahl(const IterationState& state, const Templates& templates) const;
    OZURationalNumber minZahl(const IterationState& state, const Templates& templates) const;
    OZURationalNumber summe(const IterationState& state, const Templates& templates) const;
    /// Pairs the instances of the first template with those of the last; of a single template, each with the next.
    OZURationalNumber summeDerProdukte(const IterationState& state, const Templates& templates) const;
    static OZURationalNumber maxZahlAusListe(const std::set<OZURationalNumber>& zahlen);
    static OZURationalNumber minZahlAusListe(const std::set<OZURationalNumber>& zahlen);
    static OZUDate maxDatumAusListe(const std::vector<OZUDate>& daten);
    static OZUDate minDatumAusListe(const std::vector<OZUDate>& daten);

    // ---- Numbers and texts (Umwandlungen.cpp). Texts are measured in code points, counted from 0.

    /// Towards minus infinity, to `stellen` decimal places.
    static OZURationalNumber zahlAbrunden(const OZURationalNumber& zahl, int stellen);
    OZURationalNumber zahlAbrunden(const RtInternalIdentifier& id, int stellen) const;
    /// Towards plus infinity.
    static OZURationalNumber zahlAufrunden(const OZURationalNumber& zahl, int stellen);
    OZURationalNumber zahlAufrunden(const RtInternalIdentifier& id, int stellen) const;
    /// Halves away from zero.
    static OZURationalNumber zahlRunden(const OZURationalNumber& zahl, int stellen);
    OZURationalNumber zahlRunden(const RtInternalIdentifier& id, int stellen) const;
    static OZURationalNumber zahlBetrag(const OZURationalNumber& zahl);
    OZURationalNumber zahlBetrag(const RtInternalIdentifier& id) const;
    OZURationalNumber zahlBetrag(const IterationState& state, const IdentifierTemplate& tpl) const;
    OZURationalNumber laenge(const RtInternalIdentifier& id) const;
    OZURationalNumber laenge(const IterationState& state, const IdentifierTemplate& tpl) const;
    static OZUString makeString(std::string&& text);
    /// The characters from `von` up to, not including, `bis`; "" when the text is shorter than `bis`.
    OZUString teilString(const RtInternalIdentifier& id, int von, int bis) const;
    /// 0 unless that part is all digits.
    OZURationalNumber zahlAusTeilString(const RtInternalIdentifier& id, int von, int bis) const;

    // ---- Date arithmetic (Datumsrechnung.cpp). An impossible date or time gives no time point.

    static OZUDate plusJahre(const OZUDate& datum, const OZURationalNumber& zahl);
    static OZUDate plusMonate(const OZUDate& datum, const OZURationalNumber& zahl);
    static OZUDate plusTage(const OZUDate& datum, const OZURationalNumber& zahl);
    static OZUDate plusStunden(const OZUDate& datum, const OZURationalNumber& zahl);
    static OZUDate plusMinuten(const OZUDate& datum, const OZURationalNumber& zahl);
    static OZUDate plusSekunden(const OZUDate& datum, const OZURationalNumber& zahl);
    /// The whole units from `a` to `b`.
    static OZURationalNumber differenzInJahren(const OZUDate& a, const OZUDate& b);
    static OZURationalNumber differenzInMonaten(const OZUDate& a, const OZUDate& b);
    static OZURationalNumber differenzInTagen(const OZUDate& a, const OZUDate& b);
    static OZURationalNumber differenzInStunden(const OZUDate& a, const OZUDate& b);
    static OZURationalNumber differenzInMinuten(const OZUDate& a, const OZUDate& b);
    static OZURationalNumber differenzInSekunden(const OZUDate& a, const OZUDate& b);
    static OZURationalNumber getJahr(const OZUDate& datum);
    static OZURationalNumber getQuartal(const OZUDate& datum);
    static OZURationalNumber getMonat(const OZUDate& datum);
    static OZURationalNumber getTag(const OZUDate& datum);
    static OZURationalNumber getStunde(const OZUDate& datum);
    static OZURationalNumber getMinute(const OZUDate& datum);
    static OZURationalNumber getSekunde(const OZUDate& datum);
    static OZUDate nurDatum(const OZUDate& datum);
    /// A time of day lies on 1 January 1970.
    static OZUDate nurUhrzeit(const OZUDate& datum);
    static OZUDate datumMitUhrzeit(const OZUDate& datum, const OZUDate& uhrzeit);
    static OZUDate datumAusTeilen(const OZURationalNumber& tag, const OZURationalNumber& monat,
                                  const OZURationalNumber& jahrhundert, const OZURationalNumber& jahr);
    static OZUDate datumAusTeilen(const OZURationalNumber& tag, const OZURationalNumber& monat,
                                  const OZURationalNumber& jahr);
    static OZUDate uhrzeitAusTeilen(const OZURationalNumber& stunde, const OZURationalNumber& minute,
                                    const OZURationalNumber& sekunde);

protected:
    /// Sizes `maske` for the relevant instances of a partial run, with every level open.
    void initialisiereEbenenMaske(EbenenMaske& maske) const;

    IMetaDataValidierung* const meta_;
    IErgebnis* const ergebnis_;
    ValidationLogger* const logger_;
    ValidierungsModus* const modus_;
    FeldWerteSpeicher* const speicher_;
    EbenenMaske relevanteEbenen_;

private:
    ValidType instanzFehlt(const std::string& pfadName, int zeile, int usb, const IdentifierTemplate& tpl) const;
    OZUDate getBereichsgrenze(const RtInternalIdentifier& id, const DatumsGrenze& grenze) const;
    IterationsBereich erzeugeZeilenBereich(const std::vector<int>& indizes, const std::vector<int>& ebenen,
                                           int ebene) const;
    /// Whether the value is a valid one of the predefined type; nothing for an instance without value.
    std::optional<bool> pruefeVordefiniert(const RtInternalIdentifier& id, const std::string& typName) const;

    const boost::posix_time::ptime referenzDatum_;
};

}  // namespace olvernrules_48_0
