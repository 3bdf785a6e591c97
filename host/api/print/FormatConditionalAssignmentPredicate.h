#pragma once

#include <map>
#include <string>

#include "host/api/print/FormatState.h"

namespace ulvo::print2::formatting::finder {

/// The base of a condition: a class that a template names to choose between alternatives.
class FormatConditionalAssignmentPredicate : public BaseObject {
public:
    using Parameters = std::map<std::string, std::string>;

    /// `state` is not null. Throws `PrintException` to end the print.
    virtual bool evaluate(FormatState* state) = 0;

    /// False, with `value` unchanged, when there is no such parameter.
    virtual bool getParameter(const std::string& name, std::string& value) const;
    /// The attributes of the template's condition element; they replace all earlier ones.
    virtual void setParameters(Parameters parameters);

private:
    Parameters parameters_;
};

}  // namespace ulvo::print2::formatting::finder
