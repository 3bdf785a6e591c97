#pragma once

#include <deque>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "rules/checks/catalogue/Platzhalter.h"
#include "rules/checks/formats/DarstellungsInformation.h"
#include "rules/checks/run/FeldWerteSpeicher.h"
#include "rules/checks/run/LegalCharTester.h"
#include "rules/checks/run/ValidierungsModus.h"
#include "rules/core/support/ValidationLogger.h"

namespace olvernrules_48_0 {

class IErgebnis;
class IFormatDefinition;
class IValidatorIntern;

/// One run over one data set: its state, its formal check and the gate between that and the rules.
/// Borrows everything it is given, belongs to the calling thread and catches nothing.
class CheckCommand {
public:
    /// Throws `UngueltigeDarstellungsInformationException` for an invalid decimal separator in the display settings.
    CheckCommand(IValidatorIntern* regeln, const ValidierungsModus& modus, IMetaDataValidierung* meta, ILogger* logger);
    CheckCommand(const CheckCommand&) = delete;
    CheckCommand& operator=(const CheckCommand&) = delete;
    virtual ~CheckCommand() = default;

    /// Logs and reports a formal error, filling "<fieldName>" in `text`; does nothing in a run for hints or infos.
    void meldeFormalenFehler(IErgebnis* ergebnis, const IIdentifier& feld, const std::string& errorKey,
                             const std::string& text);
    /// The same for a text whose other placeholders take `werte`: they are filled in one pass with "<fieldName>", so
    /// that a value of the data is reported as it stands.
    void meldeFormalenFehler(IErgebnis* ergebnis, const IIdentifier& feld, const std::string& errorKey,
                             const std::string& text, std::initializer_list<Ersetzung> werte);

    /// What the run has stored so far.
    const FeldWerteSpeicher& getSpeicher() const { return speicher_; }

protected:
    static constexpr int keinMaxUsb = -1;

    /// Checks every instance of the store's data set against the meta data, and the values of the relevant ones (of
    /// all, when `relevante` is null or empty) against their formats. Fills the store.
    void formalePruefung(const std::set<RtInternalIdentifier>* relevante, IErgebnis* ergebnis);
    /// Whether the rules are to run after the formal check.
    bool regelnAusfuehren(IErgebnis* ergebnis) const;

    ValidationLogger logger_;
    ValidierungsModus modus_;
    DarstellungsInformation darstellung_;
    IValidatorIntern* regeln_;
    IMetaDataValidierung* meta_;
    FeldWerteSpeicher speicher_;
    /// The highest Usb limit among the fields that the formal check met.
    int maxUsb_ = keinMaxUsb;

private:
    /// What the meta data says about a field, looked up once per run. It all lives in the meta data.
    struct Feldvorgaben {
        const std::string& uniqueName;
        const std::vector<long>& maxIndizes;
        int usbGrenze;
        const IFormatDefinition& format;
        bool ohneWertpruefung;
        bool ohneZeichenpruefung;
    };
    enum class Protokoll { Mit, Ohne };

    /// Null when the path names no field.
    const Feldvorgaben* findeVorgaben(const std::string& pfad);
    void pruefeFeld(const IIdentifier& feld, const Feldvorgaben& vorgaben, const RelevanzMenge* relevante,
                    IErgebnis* ergebnis);
    void pruefeContainer(const IIdentifier& container, IErgebnis* ergebnis);

    // Each of these reports its own finding and answers whether the instance passed.
    bool pruefeAnzahlIndices(const IIdentifier& feld, const std::vector<long>& maxIndizes, IErgebnis* ergebnis);
    bool pruefeIndices(const IIdentifier& feld, const std::vector<long>& maxIndizes, IErgebnis* ergebnis);
    bool pruefeUsb(const IIdentifier& feld, int usbGrenze, IErgebnis* ergebnis);
    /// Answers a `pruefergebnis`.
    int pruefeWert(const IIdentifier& feld, const Feldvorgaben& vorgaben, const std::string& wert, IErgebnis* ergebnis);

    void speichereWert(const RtInternalIdentifier& id, std::string darstellung, std::string intern);
    void sammleUmgebendeGruppen(const RelevanzMenge* relevante);
    void uebergibWerte();

    void meldeFormalenFehler(IErgebnis* ergebnis, const IIdentifier& feld, const std::string& errorKey,
                             const std::string& text, Protokoll protokoll);
    void meldeFormalenFehler(IErgebnis* ergebnis, const IIdentifier& feld, const std::string& errorKey,
                             const std::string& text, std::initializer_list<Ersetzung> werte, Protokoll protokoll);
    void meldeUnbekanntesFeld(IErgebnis* ergebnis);

    LegalCharTester zeichenTester_;
    bool melden_;
    int anzahlTestIdNr_ = 0;
    std::map<std::string, Feldvorgaben> vorgabenNachPfad_;
    /// The values that passed. They wait here until every Usb number of the data is known.
    InstanzMenge gesammelt_;
    /// By the numbers of `gesammelt_`.
    std::deque<FeldWert> gesammelteWerte_;
};

}  // namespace olvernrules_48_0
