#pragma once

#include <string>

#include "comp/ulvoozu2/DataProcessingInfo.h"
#include "comp/ulvoozu2/steps/ProcessingStep.h"

namespace ulvo::ozu2 {

/// The values of the attribute "id" of an Empfaenger.
namespace empfaengerid {
inline constexpr char finanzamt[] = "F";
inline constexpr char land[] = "L";
}  // namespace empfaengerid

/// Checks that a block is addressed to the type of recipient that the data kind goes to.
class CheckEmpfaenger final : public INutzdatenProcessingStep {
public:
    explicit CheckEmpfaenger(const DataProcessingInfo& info) : empfaengerTyp_(info.getValidReceiver()) {}

    int execute(IProcessingParameters& parameter, OZUDaten& nutzdaten, ProcessingContext& kontext,
                IResultCollector& ergebnis) override;

    /// Compares the texts as they are, untrimmed. `dienst` is asked for tax offices and states only.
    int pruefe(const std::string& empfaenger, const std::string& id, IDefdatenService* dienst) const;

private:
    char empfaengerTyp_;
};

}  // namespace ulvo::ozu2
