#pragma once

// The checks of one data block that come between its recipient and its rules.

#include <string>
#include <vector>

#include "comp/ulvoozu2/payload/OZUDaten.h"
#include "comp/ulvoozu2/steps/ProcessingStep.h"

namespace ulvo::ozu2 {

/// Refuses a block in whose header a Zusatz/Info text begins with "#!".
class CheckNdhZusatzInfo final : public INutzdatenProcessingStep {
public:
    int execute(IProcessingParameters& parameter, OZUDaten& nutzdaten, ProcessingContext& kontext,
                IResultCollector& ergebnis) override;

    /// The check of one Info text.
    static int pruefe(const std::string& info);
};

/// Checks that one text of the block, trimmed, is among the accepted values.
class CheckContent final : public INutzdatenProcessingStep {
public:
    using Getter = const std::string& (OZUDaten::*)() const;

    /// Any other value is a finding. In `erlaubteWerte`, each of ',', ':' and ';' separates.
    CheckContent(const std::string& feldName, Getter getter, const std::string& erlaubteWerte, int fehlerId,
                 const std::string& fehlerText);
    /// Any other value gives `resultCode`.
    CheckContent(const std::string& feldName, Getter getter, const std::string& erlaubteWerte, int resultCode);

    int execute(IProcessingParameters& parameter, OZUDaten& nutzdaten, ProcessingContext& kontext,
                IResultCollector& ergebnis) override;

private:
    std::string feldName_;
    Getter getter_;
    std::vector<std::string> erlaubt_;
    int fehlerId_ = 0;
    std::string fehlerText_;
    int resultCode_;
};

/// Refuses a block that holds a field with the Eingefuegt-Kennzeichen "J" or "P", and logs each such entry.
class CheckEingefuegtKennzeichen final : public INutzdatenProcessingStep {
public:
    /// `meta` must outlive the step.
    explicit CheckEingefuegtKennzeichen(const IMetaDatenartVZApp* meta) : meta_(meta) {}

    int execute(IProcessingParameters& parameter, OZUDaten& nutzdaten, ProcessingContext& kontext,
                IResultCollector& ergebnis) override;

private:
    const IMetaDatenartVZApp* meta_;
};

}  // namespace ulvo::ozu2
