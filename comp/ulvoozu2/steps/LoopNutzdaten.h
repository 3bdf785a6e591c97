#pragma once

#include <memory>
#include <string>
#include <utility>

#include "comp/ulvoozu2/steps/ProcessingStep.h"

namespace ulvo::ozu2 {

/// Runs one step over every data block of a request, reports its progress and stops at the first failure code.
class LoopNutzdaten final : public IProcessingStep {
public:
    explicit LoopNutzdaten(std::unique_ptr<INutzdatenProcessingStep> step) : step_(std::move(step)) {}

    int execute(IProcessingData& daten, ProcessingContext& kontext, IResultCollector& ergebnis) override;
    int countSteps(const std::string& typeName) const override {
        return IProcessingStep::countSteps(typeName) + step_->countSteps(typeName);
    }

private:
    std::unique_ptr<INutzdatenProcessingStep> step_;
};

}  // namespace ulvo::ozu2
