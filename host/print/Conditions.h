#pragma once

#include "host/api/print/FormatConditionalAssignmentPredicate.h"
#include "host/api/print/ObjectFactory.h"

namespace ulvo::host {

using Condition = print2::formatting::finder::FormatConditionalAssignmentPredicate;

/// Registers the conditions that every template may use:
///  - `Bedingung_istWahr` always holds;
///  - `Bedingung_istGesetzt` holds when the global variable `varname` is set, be it to the empty text;
///  - `Bedingung_variablenWert` holds when it is set to exactly `varstringwert`.
void registerHostConditions(print2::ObjectFactory& factory);

}  // namespace ulvo::host
