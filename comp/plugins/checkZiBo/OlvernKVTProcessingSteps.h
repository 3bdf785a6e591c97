#pragma once

#include <memory>
#include <string>

#include "comp/ulvoozu2/DataProcessingInfo.h"
#include "comp/ulvoozu2/steps/ProcessingSteps.h"

namespace olvernrules_48_0 {
class IXQValidator;
}

namespace ulvo::ozu2 {
class CheckContent;
}

namespace ulvo::zibo {

/// The pipeline of the OlvernKVT data kinds: the checks of the request, then header checks and validation block by
/// block, then the recipient of the request.
class OlvernKVTProcessingSteps final : public ozu2::IProcessingStep {
public:
    /// `validator` must outlive the pipeline. `datenart` is the name that the request gives.
    OlvernKVTProcessingSteps(const olvernrules_48_0::IXQValidator* validator, std::string datenart,
                             const ozu2::DataProcessingInfo& info);

    int execute(ozu2::IProcessingData& daten, ozu2::ProcessingContext& kontext,
                ozu2::IResultCollector& ergebnis) override {
        return steps_.execute(daten, kontext, ergebnis);
    }
    int countSteps(const std::string& typeName) const override { return steps_.countSteps(typeName); }

    /// The step that accepts only the current version of `datenart`.
    static std::unique_ptr<ozu2::CheckContent> createVersionCheck(const std::string& datenart);

private:
    ozu2::ProcessingSteps steps_;
    std::string datenart_;
};

}  // namespace ulvo::zibo
