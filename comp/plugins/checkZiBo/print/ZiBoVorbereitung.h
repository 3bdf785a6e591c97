#pragma once

#include <list>
#include <string>

#include "host/api/print/FormatFixationExternalClass.h"

namespace ulvo::zibo {

/// The fixation that the plug-in's template names: the plug-in's name and version, the sub-case kind, the exports of
/// `BaseFixation2` and the name of the output file.
class ZiBoVorbereitung final : public print2::FormatFixationExternalClass {
public:
    void evaluate(print2::FormatState* state, const std::list<std::string>& exportNamen,
                  print2::SimplyTypedMap* parameterVariablen, print2::SimplyTypedMap* exportVariablen) override;
};

}  // namespace ulvo::zibo
