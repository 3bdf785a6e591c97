#pragma once

#include <memory>
#include <string>
#include <utility>

#include "comp/ulvoozu2/adapters/OzuApplikationsbedingung.h"
#include "comp/ulvoozu2/steps/ProcessingStep.h"

namespace olvernrules_48_0 {
class IXQValidator;
class ValidierungsModus;
}  // namespace olvernrules_48_0

namespace ulvo::ozu2 {

/// Runs the validator of a data kind over one block, with the rules and the reference time that request and settings
/// ask for, and turns the outcome into a result code. The validator is borrowed and may be shared.
class OzuValidator final : public INutzdatenProcessingStep {
public:
    /// Checks for empty contexts unless the kind's O-XML schema version is absent or 1.x.
    explicit OzuValidator(const olvernrules_48_0::IXQValidator* validator);
    OzuValidator(const olvernrules_48_0::IXQValidator* validator, bool leereKontextePruefen);

    void addApplikationsbedingung(const std::string& name, std::unique_ptr<OzuApplikationsbedingung> bedingung) {
        bedingungen_.add(name, std::move(bedingung));
    }

    /// Of the validator's exceptions only a `ValidatorException` becomes a code.
    int execute(IProcessingParameters& parameter, OZUDaten& nutzdaten, ProcessingContext& kontext,
                IResultCollector& ergebnis) override;

private:
    void validiere(bool teilpruefung, OZUDaten& nutzdaten, OzuErgebnisAdapter& adapter,
                   const olvernrules_48_0::ValidierungsModus& modus, olvernrules_48_0::ILogger& logger) const;

    ApplikationsbedingungRegistry bedingungen_;
    const olvernrules_48_0::IXQValidator* validator_;
    bool leereKontextePruefen_;
};

}  // namespace ulvo::ozu2
