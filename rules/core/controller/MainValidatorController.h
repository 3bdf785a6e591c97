#pragma once

#include <exception>
#include <string>

#include "rules/core/controller/RuntimeController.h"
#include "rules/core/support/RtExternalIdentifier.h"

namespace olvernrules_48_0 {

class CheckCommand;

/// The context of the rules of one run: the built-ins, and the reporting of what the current rule finds.
/// Built by the command for its rule phase.
class MainValidatorController final : public RuntimeController {
public:
    MainValidatorController(IErgebnis* ergebnis, FeldWerteSpeicher* speicher, ValidationLogger* logger,
                            ValidierungsModus* modus, IMetaDataValidierung* meta, CheckCommand* kommando);

    /// Starts a partial run, once the store knows its relevant instances: closes the levels that they fix.
    void setRelevanteEbenen();

    /// Names the rule to which all further reports belong. `regelart` 0 reports errors, 1 hints, any other infos.
    /// With `usbBeibehalten` reports carry the Usb numbers of the data, otherwise the iteration's running numbers.
    void setRegel(const std::string& regelName, const int& regelart, bool usbBeibehalten);

    /// Reports the current rule at the field's instance in `state`, with the placeholders of the text filled.
    void meldeRegelverstoss(const std::string& feldName, const IterationState& state, const std::string& fehlerCode,
                            const std::string& meldungsText);
    /// Reports that the current rule failed with `e`, whose text appears literally.
    void meldeAuswertungsfehler(const std::string& feldName, const IterationState& state, const std::string& fehlerCode,
                                const std::exception& e);
    /// Hands a finished text to the result sink.
    void fuegeErgebnisEin(const std::string& fehlerCode, const std::string& text, const IIdentifier& feld);
    /// Reports the catalogue text `runtimeFormalError` as a formal error; later rules find the instance faulty.
    void meldeFormalenFehler(const std::string& feldName, const IterationState& state, const std::string& errorKey,
                             int runtimeFormalError);
    void regelNichtAusgewertet(const std::string& grund) override;

    /// `FALSE` when the application's condition holds. Throws `ValidatorException` when it is missing or throws.
    ValidType pruefeApplikationsbedingung(const std::string& name, const RtInternalIdentifier& feld);

    /// Fills the placeholders between dollar signs (Meldungstext.cpp):
    ///
    ///     $$                   a dollar sign
    ///     $Feld@-2@1@e$        the instance's path in the data, again between dollar signs
    ///     $Feld@-2@1@e.Wert$   its value in display form
    ///     $Feld@-2@1@e->Name$  the column Name of its table enumeration
    ///     $index(Feld).Wert$   the key of the current row in display form; with ->Name that column of the key
    ///     $#0$, $#1$, ...      the iteration's index on that level
    ///     $#1+2$, $#1-2$       the iteration's last index plus or minus the second number, at least 0
    ///     $#Feld@-2@1@e$       the instance's last index; ? when its key selects no row
    ///     $#Usb$               the Usb number of the data
    ///     $#LfdNr.AnlageNBez$  the first or second person of a joint return
    std::string erzeugeMeldungstext(const IterationState& state, const std::string& text) const;

private:
    /// The instance in the data's terms, with the Usb number that the current rule reports.
    RtExternalIdentifier zuMeldendesFeld(const RtInternalIdentifier& id) const;
    [[noreturn]] void wirfValidatorException(const std::string& text) const;

    std::string ersetzePlatzhalter(std::string token, const IterationState& state) const;
    std::string nummerPlatzhalter(const std::string& token, const IterationState& state) const;
    std::string indexPlatzhalter(const std::string& token, const IterationState& state,
                                 const std::string& feldName) const;
    const std::string& schluesselWert(const std::string& feldName, const IterationState& state) const;
    std::string wertText(const RtInternalIdentifier& id) const;
    std::string usbText(int usb) const;

    std::string regelName_;
    bool usbBeibehalten_ = false;
    int regelart_ = 0;
    CheckCommand* const kommando_;
};

}  // namespace olvernrules_48_0
