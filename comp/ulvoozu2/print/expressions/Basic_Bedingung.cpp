/*
 * Supplies the parts from which print conditions are built: access to the engine's services and
 * variables, and verdicts on a data item. A verdict looks for what it needs first and is false
 * when that is missing, so a gap in the state makes a condition fail without stopping the print.
 * The exception is the access to the global variables for conditions that cannot do without them,
 * which throws.
 */
#include "comp/ulvoozu2/print/expressions/Basic_Bedingung.h"

#include <string>

#include "comp/ulvoozu2/Logging.h"
#include "comp/ulvoozu2/print/Druckvariablen.h"
#include "host/api/print/PrintContext.h"
#include "host/api/print/PrintException.h"

namespace ulvo::print2 {

using ozu2::log;
namespace loglevel = ozu2::loglevel;

namespace {

// Passes the result through, so that a verdict and the logging of its reason fit into one
// expression.
template <typename... Teile>
bool urteil(bool ergebnis, const Teile&... begruendung) {
    log(loglevel::debug, begruendung...);
    return ergebnis;
}

bool ohneDaten() {
    return urteil(false, "keine Daten vorhanden");
}

}  // namespace

bool Basic_Bedingung::getVariablen(FormatState* state, int scope, BaseIntrusivePtr<FormatStateVariables>& variablen) {
    // `variablen` is filled by this call and may be used only after true.
    if (state->getVariableStore(variablen, scope)) return true;
    log(loglevel::error, "Kann auf den Variablenspeciher mit Gueltigkeitsbereich ", scope,
        " nicht zugreifen - Bedingung wird ignoriert!");
    return false;
}

bool Basic_Bedingung::findeDataSetService(FormatState* state, BaseIntrusivePtr<DataSetServiceULvODataImpl>& dienst) {
    const std::string_view name = DataSetServiceULvODataImpl::getDataSetServiceName();
    if (state->findService(name, dienst)) return true;
    log(loglevel::error, "Kann Service ", name, " zum Zugriff auf ULvOData nicht auffinden - Bedingung wird ignoriert");
    return false;
}

bool Basic_Bedingung::pruefeKennzahlVorhanden(FormatState* /*state*/, const BaseIntrusivePtr<DataItem>& item) {
    if (!item) return ohneDaten();
    // Because of the `&&` only a positive verdict is logged; without a Kennzahl the answer is
    // false and silent.
    return item->hatKennzahl() && urteil(true, "eine kennzahl vorhanden ");
}

bool Basic_Bedingung::pruefeMziIstEins(FormatState* /*state*/, const BaseIntrusivePtr<DataItem>& item) {
    if (!item) return ohneDaten();
    if (!item->getMzi()) return urteil(false, "kein Mzi");
    // A missing Mzi was logged above; one other than 1 gives false without a log line.
    return item->getMzi() == 1 && urteil(true, "Mzi ist 1");
}

bool Basic_Bedingung::pruefeHatUsb(FormatState* state, const BaseIntrusivePtr<DataItem>& item) {
    if (!item) return ohneDaten();
    BaseIntrusivePtr<DataSetServiceULvODataImpl> dienst;
    BaseIntrusivePtr<FormatStateVariables> global;
    // The `||` stops at the first miss, so only that one is logged.
    if (!findeDataSetService(state, dienst) || !getVariablen(state, FormatState::globalScope, global)) return false;

    // The document type outranks the item: even an item with a Usb number gets false here.
    if (dokumenttyp::istFzdOderKeeU(global->getText(variable::dokumentTyp))) return false;
    return item->hatUsb() ? urteil(true, "hat USB") : urteil(false, "hat kein USB");
}

bool Basic_Bedingung::pruefeSachbereichWechsel(FormatState* state) {
    BaseIntrusivePtr<DataSetServiceULvODataImpl> dienst;
    BaseIntrusivePtr<FormatStateVariables> global;
    if (!findeDataSetService(state, dienst) || !getVariablen(state, FormatState::globalScope, global)) return false;

    const BaseIntrusivePtr<DataItem>& item = dienst->getCurrentDataItem();
    if (!item) return ohneDaten();
    const std::string& aktueller = item->getSachbereich();
    // An item without a Sachbereich opens none, whatever came before it.
    if (aktueller.empty()) return urteil(false, "Kein aktueller Sachbereich");

    std::string letzter;
    // With nothing stored yet, the first Sachbereich counts as a change.
    if (!global->getStringVariable(getContext_KEY_LETZTER_SB(), letzter)) {
        return urteil(true, "Kein vorangangener Sachbereich");
    }
    log(loglevel::debug, "Letzter Sachbereich ist=", letzter);
    // Stored "A" and current "B" is a change, "A" and "A" is not. The current one is only
    // compared, not stored here, so the answer stays the same until the variable is updated
    // elsewhere.
    return aktueller != letzter && urteil(true, "Aktueller Sachbereich ist=", aktueller);
}

BaseIntrusivePtr<FormatStateVariables> Basic_Bedingung::erwarteGlobaleVariablen(FormatState* state, const char* file,
                                                                                int line) {
    BaseIntrusivePtr<FormatStateVariables> global;
    if (!getVariablen(state, FormatState::globalScope, global)) {
        // `file` and `line` come from the caller, so the exception points to the condition that
        // needed the variables and not to this helper.
        throw PrintException("Keine globalen Variablen gefunden - Bedingung ist Voraschau wird abgebrochen.", file,
                             line);
    }
    return global;
}

}  // namespace ulvo::print2
