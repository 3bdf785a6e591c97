#pragma once

#include "host/api/print/DataSetServiceULvODataImpl.h"
#include "host/api/print/FormatConditionalAssignmentPredicate.h"

namespace ulvo::print2 {

/// The base of the plug-in's print conditions: access to the engine's state, and verdicts to build conditions from.
class Basic_Bedingung : public formatting::finder::FormatConditionalAssignmentPredicate {
public:
    // Both log and give false when the state has no such thing.
    static bool getVariablen(FormatState* state, int scope, BaseIntrusivePtr<FormatStateVariables>& variablen);
    static bool findeDataSetService(FormatState* state, BaseIntrusivePtr<DataSetServiceULvODataImpl>& dienst);

    // Each of these is false when `item` is null, or the state lacks what it needs.
    static bool pruefeKennzahlVorhanden(FormatState* state, const BaseIntrusivePtr<DataItem>& item);
    static bool pruefeMziIstEins(FormatState* state, const BaseIntrusivePtr<DataItem>& item);
    /// Never holds in the document types that print no Usb numbers.
    static bool pruefeHatUsb(FormatState* state, const BaseIntrusivePtr<DataItem>& item);
    /// Whether the item being laid out opens a Sachbereich.
    static bool pruefeSachbereichWechsel(FormatState* state);

protected:
    /// The global variables. Without them it throws a `PrintException` that names `file` and `line`.
    static BaseIntrusivePtr<FormatStateVariables> erwarteGlobaleVariablen(FormatState* state, const char* file,
                                                                          int line);
};

}  // namespace ulvo::print2
