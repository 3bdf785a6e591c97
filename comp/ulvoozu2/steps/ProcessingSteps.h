#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "comp/ulvoozu2/steps/ProcessingStep.h"

namespace ulvo::ozu2 {

/// A step made of steps of its own interface.
template <typename Step>
class Composite : public Step {
public:
    void add(std::unique_ptr<Step> step) { children_.push_back(std::move(step)); }

    /// The composite itself is never counted.
    int countSteps(const std::string& typeName) const override {
        int anzahl = 0;
        for (const auto& child : children_) anzahl += child->countSteps(typeName);
        return anzahl;
    }

protected:
    /// Runs the children in order, merges their codes and stops at the first failure.
    template <typename... Arguments>
    int executeChildren(Arguments&... arguments) {
        int code = resultcode::ok;
        for (const auto& child : children_) {
            code = mergeResultCodes(code, child->execute(arguments...));
            if (!isResultCodeOk(code)) break;
        }
        return code;
    }

private:
    std::vector<std::unique_ptr<Step>> children_;
};

/// A sequence of steps over the request, which logs its beginning and its end.
class ProcessingSteps final : public Composite<IProcessingStep> {
public:
    explicit ProcessingSteps(std::string name) : name_(std::move(name)) {}

    int execute(IProcessingData& daten, ProcessingContext& kontext, IResultCollector& ergebnis) override;

private:
    std::string name_;
};

/// A sequence of steps over one data block, which logs its beginning and its end unless its name is empty.
class NutzdatenProcessingSteps final : public Composite<INutzdatenProcessingStep> {
public:
    explicit NutzdatenProcessingSteps(std::string name) : name_(std::move(name)) {}

    int execute(IProcessingParameters& parameter, OZUDaten& nutzdaten, ProcessingContext& kontext,
                IResultCollector& ergebnis) override;

private:
    std::string name_;
};

}  // namespace ulvo::ozu2
