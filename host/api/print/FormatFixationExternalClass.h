#pragma once

#include <list>
#include <string>

#include "host/api/print/DataSetServiceULvODataImpl.h"
#include "host/api/print/FormatState.h"
#include "host/api/print/Variables.h"

namespace ulvo::print2 {

/// The base of a fixation: a class that a template names to have print variables filled before a block is laid out.
class FormatFixationExternalClass : public BaseObject {
public:
    /// `exportNamen` are the exports that the template announces and `parameterVariablen` the variables that it
    /// declares for the fixation. The template may read everything that ends up in `exportVariablen`. No pointer is
    /// null. Throws `PrintException` to end the print.
    virtual void evaluate(FormatState* state, const std::list<std::string>& exportNamen,
                          SimplyTypedMap* parameterVariablen, SimplyTypedMap* exportVariablen) = 0;

    /// Does nothing.
    virtual void hook3();

    /// Sets the variable `name` to `prefix` and the value of the data field `id`. Without such a field nothing is set;
    /// unless the field is `optional`, that is logged and gives false.
    virtual bool exportDataField(FormatState* state, const std::string& id, SimplyTypedMap* exportVariablen,
                                 const std::string& name, bool optional, const std::string& prefix);

protected:
    // Both give false, and leave the last argument unchanged, when the state has no such thing.
    static bool getDataSetService(FormatState* state, BaseIntrusivePtr<DataSetServiceULvODataImpl>& service);
    static bool getVariables(FormatState* state, int scope, BaseIntrusivePtr<FormatStateVariables>& variables);
};

}  // namespace ulvo::print2
