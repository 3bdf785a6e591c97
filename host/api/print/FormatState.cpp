#include "host/api/print/FormatState.h"

#include <utility>

namespace ulvo::print2 {

bool FormatState::getVariableStore(BaseIntrusivePtr<FormatStateVariables>& store, int scope) const {
    const auto entry = stores_.find(scope);
    if (entry == stores_.end() || !entry->second) return false;
    store = entry->second;
    return true;
}

void FormatState::setVariableStore(int scope, BaseIntrusivePtr<FormatStateVariables> store) {
    stores_.insert_or_assign(scope, std::move(store));
}

void FormatState::setService(std::string_view name, BaseIntrusivePtr<util::AbstractService> service) {
    services_.insert_or_assign(std::string(name), std::move(service));
}

}  // namespace ulvo::print2
