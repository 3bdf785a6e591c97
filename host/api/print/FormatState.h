#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "host/api/print/BaseObject.h"
#include "host/api/print/Variables.h"

namespace ulvo::print2 {

namespace util {
/// Something that the engine offers to fixations and conditions under a name.
class AbstractService : public BaseObject {};
}  // namespace util

/// What fixations and conditions see of the engine while it renders one data block. It starts out empty:
///
///     FormatState state;
///     state.setVariableStore(FormatState::globalScope, makeObject<FormatStateVariables>());
///     state.setService(DataSetServiceULvODataImpl::getDataSetServiceName(),
///                      makeObject<DataSetServiceULvODataImpl>(&druckdaten));
class FormatState {
public:
    using Services = std::map<std::string, BaseIntrusivePtr<util::AbstractService>, std::less<>>;

    static constexpr int globalScope = 1;

    /// False, with `store` unchanged, when the scope has none.
    bool getVariableStore(BaseIntrusivePtr<FormatStateVariables>& store, int scope) const;
    void setVariableStore(int scope, BaseIntrusivePtr<FormatStateVariables> store);

    void setService(std::string_view name, BaseIntrusivePtr<util::AbstractService> service);

    /// False, with `service` unchanged, when the name is unknown or stands for another kind of service.
    template <typename Service>
    bool findService(std::string_view name, BaseIntrusivePtr<Service>& service) const {
        const auto entry = services_.find(name);
        auto* found = entry == services_.end() ? nullptr : dynamic_cast<Service*>(entry->second.get());
        if (found != nullptr) service = found;
        return found != nullptr;
    }

private:
    std::map<int, BaseIntrusivePtr<FormatStateVariables>> stores_;
    Services services_;
};

}  // namespace ulvo::print2
