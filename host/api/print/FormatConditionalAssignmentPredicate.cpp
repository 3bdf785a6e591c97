#include "host/api/print/FormatConditionalAssignmentPredicate.h"

#include <utility>

namespace ulvo::print2::formatting::finder {

bool FormatConditionalAssignmentPredicate::getParameter(const std::string& name, std::string& value) const {
    const auto entry = parameters_.find(name);
    if (entry == parameters_.end()) return false;
    value = entry->second;
    return true;
}

void FormatConditionalAssignmentPredicate::setParameters(Parameters parameters) {
    parameters_ = std::move(parameters);
}

}  // namespace ulvo::print2::formatting::finder
