#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/api/IPrintDaten.h"
#include "host/print/TemplateElement.h"

namespace ulvo::host {

/// The values of the data field that an element names in `feld`, as a reader should see them.
///
/// `anzeige="true=ja;false=nein"` replaces whole values. `format="datum"` writes yyyy-MM-dd, with or without a time
/// behind it, the German way. A value that fits neither is shown as it is.
class FieldValues {
public:
    explicit FieldValues(const TemplateElement& element);

    /// In the order of their rows, without empty ones. None when the data kind has no such field.
    std::vector<std::string> of(const plugin2::iface::IPrintDaten& daten) const;

private:
    std::string display(const std::string& value) const;

    std::string name_;
    bool isDate_;
    std::map<std::string, std::string> replacements_;
};

}  // namespace ulvo::host
