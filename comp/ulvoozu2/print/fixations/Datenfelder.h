#pragma once

#include <optional>
#include <string>

#include "host/api/print/DataSetServiceULvODataImpl.h"

namespace ulvo::print2::businesslogic {

/// Nothing when the field does not exist, which an empty id never does.
inline std::optional<std::string> feldWert(const DataSetServiceULvODataImpl& dienst, const std::string& id) {
    BaseIntrusivePtr<DataField> feld;
    if (id.empty() || !dienst.getDataField(id, feld)) return std::nullopt;
    return feld->getWert();
}

/// The value between `vor` and `nach`; "" when the field does not exist.
inline std::string feldText(const DataSetServiceULvODataImpl& dienst, const std::string& id, const char* vor = "",
                            const char* nach = "") {
    const std::optional<std::string> wert = feldWert(dienst, id);
    return wert ? vor + *wert + nach : "";
}

}  // namespace ulvo::print2::businesslogic
