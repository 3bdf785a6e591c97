#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "host/api/IPrintDaten.h"
#include "host/api/print/DataField.h"
#include "host/api/print/FormatState.h"

namespace ulvo::print2 {

/// Gives fixations and conditions the data block that is being printed.
class DataSetServiceULvODataImpl : public util::AbstractService {
public:
    /// `daten` may be null, and must otherwise outlive the service.
    explicit DataSetServiceULvODataImpl(plugin2::iface::IPrintDaten* daten) : daten_(daten) {}

    /// The name under which a `FormatState` holds the service.
    static std::string_view getDataSetServiceName();

    plugin2::iface::IPrintDaten* getPrintDaten() const { return daten_; }

    /// The first instance of the field whose name or path is `id`. False, with `field` unchanged, when the block has no
    /// entry for it.
    virtual bool getDataField(const std::string& id, BaseIntrusivePtr<DataField>& field) const;

    /// The item that the engine is laying out; null while there is none.
    const BaseIntrusivePtr<DataItem>& getCurrentDataItem() const { return current_; }
    void setCurrentDataItem(BaseIntrusivePtr<DataItem> item) { current_ = std::move(item); }

private:
    plugin2::iface::IPrintDaten* daten_;
    BaseIntrusivePtr<DataItem> current_;
};

}  // namespace ulvo::print2
