// The exports that `evaluate` runs. The sender block is in BaseFixation2Absender.cpp, the rest in
// BaseFixation2Texte.cpp.

#include "comp/ulvoozu2/print/fixations/BaseFixation2.h"

#include <string_view>

#include "comp/ulvoozu2/Logging.h"
#include "comp/ulvoozu2/print/Druckvariablen.h"
#include "host/api/print/PrintException.h"
#include "host/api/print/PrintUtil.h"
#include "util/Conversions.h"
#include "util/StringUtils.h"
#include "util/UlvoDate.h"

namespace ulvo::print2::businesslogic {

using ozu2::log;
namespace loglevel = ozu2::loglevel;

namespace {

constexpr char quelldatei[] = "comp/ulvoozu2/print/fixations/BaseFixation2";

// Works on a reference, so whoever holds a pointer has to rule out null first: `evaluate` and
// `istSigniert` throw, `exportUebermittlungszeitpunkt` logs and returns.
const plugin2::iface::ISteuerfall& steuerfall(const plugin2::iface::IPrintDaten& daten) {
    return daten.getProcessingParameters()->getSteuerfall();
}

std::string_view jaOderNein(bool wert) {
    return wert ? variablenwert::ja : variablenwert::nein;
}

// An empty value writes nothing at all, so the variable stays absent or keeps what an earlier
// export gave it.
void setzeFallsNichtLeer(SimplyTypedMap& ziel, std::string_view name, const std::string& wert) {
    if (!wert.empty()) ziel.setStringVariable(name, wert);
}

// `name` and `hinweis` become the two variables that `exportDruckmodus` writes; `istFehler` makes
// it log the hint as well. The flag defaults to false, so only the error rows have to name it.
struct DruckmodusTexte {
    std::string_view name;
    std::string_view hinweis;
    bool istFehler = false;
};

// The switch has no default on purpose of the control flow: a value outside the four cases, such
// as one cast from an integer, drops through to the last return and is reported as an error, not
// mistaken for a real mode.
DruckmodusTexte texteFuer(Druckmodus modus) {
    switch (modus) {
        case Druckmodus::unknown:
            return {"UNKNOWN", "Unbekannter Druckmodus", true};
        case Druckmodus::preview:
            return {"PREVIEW", "*** Vorschau ***"};
        case Druckmodus::live:
            // One blank and not an empty text, so the hint variable is written with some content
            // in a live print too.
            return {"LIVE", " "};
        case Druckmodus::debug:
            return {"DEBUG", "*** Debugversion ***"};
    }
    return {"UNGUELTIG", "Ungueltiger Druckmodus", true};
}

// The item's property supplies the variable name, the field supplies the value. Both failures cost
// just this one field: they are logged, and the loop in `exportDebugVariablen` goes on with the
// next number.
void exportDebugFeld(const DataField& feld, const std::string& eigenschaft, SimplyTypedMap& ziel) {
    // The property hangs on the data item, which is reached through this one field type; any other
    // type gives null here.
    const auto* mitItem = dynamic_cast<const DataItemDataField*>(&feld);
    if (mitItem == nullptr) {
        log(loglevel::error,
            "Fehler: aufruf mit DataField, das keine DataItem ist! "
            "Dieser Iterator kann nur mit dem neuen Data API benutzt werden!");
        return;
    }
    const DataItem& item = *mitItem->getDataItem();
    if (std::string name; item.getEigenschaft(eigenschaft, name)) {
        ziel.setStringVariable(name, feld.getWert());
    } else {
        log(loglevel::error, "Bei Feld mit ID >", item.getKennung(), "< ist die Eigenschaft >", eigenschaft,
            "< nicht gesetzt.Konnte Wert nicht laden - Feld wird ignoriert");
    }
}

}  // namespace

void BaseFixation2::evaluate(FormatState* state, const std::list<std::string>& /*exportNamen*/,
                             SimplyTypedMap* parameter, SimplyTypedMap* ziel) {
    // Service, case data and global variables are all fetched before the first export, so when one
    // of them is missing the print ends without a half-filled `ziel`.
    Datendienst dienst;
    if (!getDataSetService(state, dienst)) {
        throw PrintException("DataSetService nicht vorhanden - BaseFixation wird abgebrochen", quelldatei, __LINE__);
    }
    IPrintDaten* daten = dienst->getPrintDaten();
    if (daten == nullptr) {
        throw PrintException(
            "Keine Steuerfalldaten vorhanden. Besteht eine ULvOData Anbindung? "
            "Klasse nicht funktionsfaehig - BaseFixation wird abgebrochen",
            quelldatei, __LINE__);
    }
    GlobaleVariablen global;
    if (!getVariables(state, FormatState::globalScope, global)) {
        throw PrintException("Keine globalen Variablen gefunden - BaseFixation wird abgebrochen", quelldatei, __LINE__);
    }

    // The order counts. `exportOperatingMode` calls the client or server hook, and what a hook
    // puts into `global` can still be read by `exportFusstext` and by `getDruckmodus` further
    // down. Moving the footer or the print mode ahead of it would hide such values from them.
    exportSigniert(global, daten);
    exportTestfall(dienst, ziel);
    exportOperatingMode(state, global);
    exportFusstext(daten, global, parameter, ziel);
    exportHashcode(steuerfall(*daten).getHashcode(), ziel);
    exportUebermittlungszeitpunkt(daten, ziel);
    // Two lists, one procedure: the flag is passed on to `exportDataField` for each id, so whether
    // a field is required depends on the list that names it.
    exportFeldvariablen(state, parameter, ziel, "feldvariablen.feldids", /*optional=*/false);
    exportFeldvariablen(state, parameter, ziel, "feldvariablen.feldids.optional", /*optional=*/true);
    exportDebugVariablen(state, ziel, "UlvoPrintDebugVariable");
    exportDruckmodus(getDruckmodus(*global), ziel);
    ziel->setStringVariable("export.ist_erste_seite_druck",
                            daten->getProcessingParameters()->isTeilpruefung() ? "1" : "0");
    ziel->setStringVariable("export.meta.copyright", "");
}

// Null throws here, since without a case there is no verdict to give; the verdict itself comes
// straight from the case.
bool BaseFixation2::istSigniert(IPrintDaten* daten) {
    if (daten == nullptr) {
        log(loglevel::error, "Kein Steuerfall übergeben!");
        throw PrintException("Kein Steuerfall übergeben! - Abbruch.", quelldatei, __LINE__);
    }
    log(loglevel::debug, "Steuerfall Versandart: ", steuerfall(*daten).getVersandart());
    return steuerfall(*daten).istSigniert();
}

void BaseFixation2::exportSigniert(GlobaleVariablen& global, IPrintDaten* daten) {
    // The qualified name switches off virtual dispatch. The call also comes before the look at
    // `global`, so null case data throws even if a verdict is already stored.
    const bool signiert = BaseFixation2::istSigniert(daten);
    if (global->hasVariable(variable::istSigniert)) {
        log(loglevel::debug, "Ausdruck gilt bereits als signiert: ", global->getText(variable::istSigniert));
        return;
    }
    log(loglevel::debug, "Steuerfall Versandart: ", steuerfall(*daten).getVersandart());
    global->setStringVariable(variable::istSigniert, jaOderNein(signiert));
    log(loglevel::debug, signiert ? "Ausdruck gilt als signiert" : "Ausdruck gilt als nicht signiert");
}

void BaseFixation2::exportTestfall(Datendienst dienst, SimplyTypedMap* ziel) {
    const plugin2::iface::ISteuerfall& fall = steuerfall(*dienst->getPrintDaten());
    const std::string& merker = fall.getTestmerker();
    // The raw marker is exported whatever the verdict below turns out to be.
    ziel->setStringVariable("datensatz.testmerker", merker);
    log(loglevel::debug, "Testmerker: ", merker);
    log(loglevel::debug, "Hersteller: ", fall.getHersteller());

    // The marker is compared as text, not as a number: empty, "0" and nine zeros mean no test
    // case, while "00" would count as one.
    const bool testfall = !merker.empty() && merker != "0" && merker != "000000000";
    log(loglevel::debug, testfall ? "Steuerfall ist ein Testfall" : "Steuerfall ist kein Testfall");
    ziel->setStringVariable("export.steuerfall.istTestfall", jaOderNein(testfall));
}

void BaseFixation2::exportOperatingMode(FormatState* state, GlobaleVariablen& global) {
    // Checked before the stored mode is looked at, so a missing service throws even when there is
    // nothing left to do.
    if (Datendienst dienst; !getDataSetService(state, dienst)) {
        throw PrintException("DataSetService nicht vorhanden - exportOperatingMode wird abgebrochen", quelldatei,
                             __LINE__);
    }
    // The return also skips the hooks below, so a second call with the same `global` does not
    // initialise the mode twice.
    if (global->hasVariable(variable::betriebsmodus)) return;

    std::string angabe;
    // Two keys are in play: `contextkey::betriebsmodus` is the numeric setting that comes in,
    // `variable::betriebsmodus` the name that the conditions compare with.
    const bool angegeben = global->getStringVariable(contextkey::betriebsmodus, angabe);
    if (!angegeben) {
        log(loglevel::warning, "Betriebsmodus per Variable ", contextkey::betriebsmodus,
            " NICHT angegeben - Annahme: Client - Betrieb");
    }

    // A missing setting and a wrong one are treated differently. Missing means client, with a
    // warning; a number that is neither server nor client is stored as `unbekannt`, logged as an
    // error, and calls no hook.
    const int modus = angegeben ? ulvo::util::toInt(angabe, 0) : betriebsmodus::client;
    const std::string_view name = modus == betriebsmodus::server   ? variablenwert::server
                                  : modus == betriebsmodus::client ? variablenwert::client
                                                                   : variablenwert::unbekannt;
    // Stored before the switch, so a hook can already read the mode from `global`.
    global->setStringVariable(variable::betriebsmodus, name);
    switch (modus) {
        case betriebsmodus::server:
            initServerModus(global);
            break;
        case betriebsmodus::client:
            initClientModus(global);
            break;
        default:
            log(loglevel::error, "Unbekannter Betriebsmodus von ulvoprint: ", modus);
    }
    if (angegeben) log(loglevel::debug, "ULvOPrint Betriebsmodus: ", name);
}

void BaseFixation2::exportFusstext(IPrintDaten* daten, GlobaleVariablen& global, SimplyTypedMap* /*parameter*/,
                                   SimplyTypedMap* ziel) {
    setzeFallsNichtLeer(*ziel, "export.meta.fusstext", daten->getProcessingParameters()->getFusstext());
    // With print version "39, 2, 2, 0", plugin "checkZiBo" and plugin version "39, 1, 0, 0" the
    // line reads "gedruckt mit ULvO-Print 39.2.2/ZiBo 39.1.0".
    ziel->setStringVariable("export.meta.programmversion",
                            "gedruckt mit ULvO-Print " + formatiereVersion(global->getText(contextkey::printVersion)) +
                                '/' + removeCheckPrefix(global->getText(variable::pluginName)) + ' ' +
                                formatiereVersion(global->getText(variable::pluginVersion)));
}

std::string BaseFixation2::formatiereVersion(const std::string& version) {
    using ulvo::util::replaceAll;
    // Works from the inside out: "39, 2, 2, 0" loses its last part and becomes "39, 2, 2", then
    // "39. 2. 2", then "39.2.2".
    return replaceAll(replaceAll(ulvo::util::substringBeforeLast(version, ","), ",", "."), " ", "");
}

std::string BaseFixation2::removeCheckPrefix(const std::string& name) {
    constexpr std::string_view prefix = "check";
    // Only a prefix in exactly this lower-case spelling is cut; "check" inside a name stays, and a
    // name that is just "check" becomes empty.
    return name.starts_with(prefix) ? name.substr(prefix.size()) : name;
}

void BaseFixation2::exportHashcode(const std::string& hash, SimplyTypedMap* ziel) {
    setzeFallsNichtLeer(*ziel, "export.hashcode", hash);
}

void BaseFixation2::exportUebermittlungszeitpunkt(IPrintDaten* daten, SimplyTypedMap* ziel) {
    // Unlike `istSigniert`, this does not throw: a missing transmission time leaves two variables
    // unset, and the print can go on.
    if (daten == nullptr) {
        log(loglevel::error, "Steuerfall ist nicht gesetzt!");
        return;
    }
    const std::string& text = steuerfall(*daten).getUebermittlungszeitpunkt();
    if (text.empty()) {
        log(loglevel::debug, "Uebermittlungszeitpunkt nicht gesetzt!");
        return;
    }
    ulvo::util::UlvoDate zeitpunkt;
    ulvo::util::UlvoDate::parseCompact(text, zeitpunkt);
    // Date and time are separate variables, and each is left out on its own if its formatted text
    // is empty.
    setzeFallsNichtLeer(*ziel, "export.meta.datenuebermittlung.datum", zeitpunkt.format("%d.%m.%Y"));
    setzeFallsNichtLeer(*ziel, "export.meta.datenuebermittlung.zeit", zeitpunkt.format("%H:%M:%S"));
}

void BaseFixation2::exportFeldvariablen(FormatState* state, SimplyTypedMap* parameter, SimplyTypedMap* ziel,
                                        const std::string& listenName, bool optional) {
    std::list<std::string> ids;
    PrintUtil_splitStringX(parameter->getText(listenName), ",", ids);
    const std::string prefix = parameter->getText("prefix.feldvariablen");
    // The field is looked up by its bare id; the prefix goes into the variable name alone. With
    // the list "A1,B2" and the prefix "feld." the exports are "feld.A1" and "feld.B2".
    for (const std::string& id : ids) exportDataField(state, id, ziel, prefix + id, optional, "");
}

// Fetches the service and the global variables itself, so a fixation can call it without going
// through `evaluate`. Each failed check returns instead of throwing, because debug output must not
// end a print.
void BaseFixation2::exportDebugVariablen(FormatState* state, SimplyTypedMap* ziel, const std::string& name) {
    Datendienst dienst;
    if (!getDataSetService(state, dienst)) return;
    if (dienst->getPrintDaten() == nullptr) {
        log(loglevel::error,
            "Keine Steuerfalldaten vorhanden. Besteht eine ULvOData Anbindung? Klasse nicht funktionsfaehig!");
        return;
    }
    GlobaleVariablen global;
    if (!getVariables(state, FormatState::globalScope, global)) return;
    if (getDruckmodus(*global) != Druckmodus::debug) {
        log(loglevel::debug,
            "Debug-Variablen wurden nicht gesetzt, da diese Funktionalitaet nur im Druckmodus >DEBUG< moeglich ist!");
        return;
    }

    BaseIntrusivePtr<DataField> feld;
    // Counting stops at the first number without a field: with ".1", ".2" and ".4" present, the
    // last one is not exported.
    for (int i = 1; dienst->getDataField(name + '.' + std::to_string(i), feld); ++i) {
        exportDebugFeld(*feld, name, *ziel);
    }
}

// An unknown or invalid mode is exported like the others and logged in addition; it does not stop
// the print.
void BaseFixation2::exportDruckmodus(Druckmodus modus, SimplyTypedMap* ziel) {
    const DruckmodusTexte texte = texteFuer(modus);
    ziel->setStringVariable("export.druckmodus", texte.name);
    ziel->setStringVariable("export.druckmodus.hinweis", texte.hinweis);
    if (texte.istFehler) log(loglevel::error, texte.hinweis);
}

void BaseFixation2::getAusgabeDateiname(plugin2::iface::IProcessingParameters* anfrage, const std::string& vor,
                                        const std::string& nach, SimplyTypedMap* ziel) {
    // The preview mark follows the flag of the request, not the print mode in the global
    // variables. With `vor` "a_", case type "10" and `nach` "_b", a preview is named
    // "a_10_b_Preview.pdf".
    const char* vorschau = anfrage->isVorschau() ? "_Preview" : "";
    ziel->setStringVariable("ulvoprint.output.filename",
                            vor + anfrage->getSteuerfall().getUnterfallart() + nach + vorschau + ".pdf");
}

}  // namespace ulvo::print2::businesslogic
