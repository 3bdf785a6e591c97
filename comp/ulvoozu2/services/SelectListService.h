#pragma once

#include <memory>
#include <string>

#include "comp/ulvoozu2/services/BasePluginService.h"
#include "host/api/Services.h"

namespace olvernrules_48_0 {
class IMetaDatenartVZApp;
class IXQValidator;
}  // namespace olvernrules_48_0

namespace ulvo::ozu2 {

/// Lists the values that the open enumerations of a data kind offer, for hosts that build input forms.
class SelectListService final : public BasePluginService<plugin2::iface::ISelectListService> {
public:
    /// Keeps the meta data of `validator`, which must outlive the service.
    SelectListService(const olvernrules_48_0::IXQValidator& validator,
                      std::unique_ptr<plugin2::iface::PluginContext> context);

    int getSelectList(const std::string& feld, std::string& xml) override;

private:
    const olvernrules_48_0::IMetaDatenartVZApp* meta_;
};

/// For data kinds without meta data: it never has a list.
class SelectEmptyListService final : public BasePluginService<plugin2::iface::ISelectListService> {
public:
    explicit SelectEmptyListService(std::unique_ptr<plugin2::iface::PluginContext> context);

    int getSelectList(const std::string& feld, std::string& xml) override;
};

}  // namespace ulvo::ozu2
