#pragma once

#include <memory>

#include "rules/checks/formats/IFormatDefinition.h"

namespace olvernrules_48_0 {

class IMetaDatenartVZApp;
struct FormatInfo;

/// The format of a field whose `Feldtyp` is `formatArt`; null for a code that names no field type.
/// `beschreibung` must be the record of that type. `datenart` is asked only by a table enumeration, for its tables.
std::unique_ptr<IFormatDefinition> createFormatDefinition(int formatArt, const FormatInfo* beschreibung,
                                                          IMetaDatenartVZApp* datenart);

}  // namespace olvernrules_48_0
