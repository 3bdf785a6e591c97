/*
 * Supplies the print template with its variables. The plug-in's name and version go into the
 * global scope of the format state, while the facts about the case go into `exportVariablen`,
 * partly through a `BaseFixation2`. Without a data set service or its print data the fixation
 * gives up with a `PrintException`.
 */
#include "comp/plugins/checkZiBo/print/ZiBoVorbereitung.h"

#include "comp/plugins/checkZiBo/Produkt.h"
#include "comp/ulvoozu2/Logging.h"
#include "comp/ulvoozu2/print/Druckvariablen.h"
#include "comp/ulvoozu2/print/fixations/BaseFixation2.h"
#include "host/api/print/PrintException.h"

namespace ulvo::zibo {

using namespace print2;

void ZiBoVorbereitung::evaluate(FormatState* state, const std::list<std::string>& exportNamen,
                                SimplyTypedMap* parameterVariablen, SimplyTypedMap* exportVariablen) {
    constexpr char quelldatei[] = "comp/plugins/checkZiBo/print/ZiBoVorbereitung";
    // Logs the exit on the throwing paths below as well.
    const ozu2::TraceScope trace(ozu2::loglevel::trace, "ulvo::zibo::ZiBoVorbereitung::evaluate");

    BaseIntrusivePtr<DataSetServiceULvODataImpl> dienst;
    if (!getDataSetService(state, dienst)) {
        throw PrintException("DataSetService nicht vorhanden - ZiBoVorbereitung wird abgebrochen", quelldatei,
                             __LINE__);
    }
    // Unlike the data set service, the global scope is optional: if it is missing, the two
    // variables stay unset and the evaluation goes on. They are set before the print data are
    // checked, so they remain even if that check throws.
    if (BaseIntrusivePtr<FormatStateVariables> global; getVariables(state, FormatState::globalScope, global)) {
        global->setStringVariable(variable::pluginName, productName);
        global->setStringVariable(variable::pluginVersion, productVersion);
    }
    const plugin2::iface::IPrintDaten* daten = dienst->getPrintDaten();
    // Must precede the call of `getProcessingParameters`, which would otherwise go through a null
    // pointer.
    if (daten == nullptr) {
        throw PrintException(
            "Keine Steuerfalldaten vorhanden. Besteht eine ULvOData Anbindung? "
            "Klasse nicht funktionsfaehig - ZiBoVorbereitung wird abgebrochen",
            quelldatei, __LINE__);
    }

    plugin2::iface::IProcessingParameters* anfrage = daten->getProcessingParameters();
    // Local to the call, so no state of the base fixation carries over from one evaluation to the
    // next. Its three calls share the same `exportVariablen`.
    businesslogic::BaseFixation2 basis;
    basis.exportUnterfallart(anfrage->getSteuerfall().getUnterfallart(), exportVariablen);
    basis.evaluate(state, exportNamen, parameterVariablen, exportVariablen);
    basis.getAusgabeDateiname(anfrage, "", "", exportVariablen);
}

}  // namespace ulvo::zibo
