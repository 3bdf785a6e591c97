/*
 * Applies the wrapped block step to the blocks of a request in list order, merges the codes into
 * one and tells the host how far it has got.
 */
#include "comp/ulvoozu2/steps/LoopNutzdaten.h"

#include <cstddef>
#include <cstdint>

#include "comp/ulvoozu2/HostServices.h"
#include "comp/ulvoozu2/steps/NutzdatenZugriff.h"

namespace ulvo::ozu2 {
namespace {

constexpr std::uint32_t phaseBloeckePruefen = 30;

}  // namespace

int LoopNutzdaten::execute(IProcessingData& daten, ProcessingContext& kontext, IResultCollector& ergebnis) {
    OZUNutzdatenListe* liste = erwarteNutzdatenListe(daten);
    if (liste == nullptr) return resultcode::nutzdatenInkonsistent;

    IProcessingParameters& parameter = daten.getParameters();
    const std::size_t anzahl = liste->size();
    const auto fortschritt = createProgress(kontext.getPluginContext());
    const auto melde = [&](std::size_t erledigt) {
        if (!fortschritt) return;
        fortschritt->report(phaseBloeckePruefen, static_cast<std::uint32_t>(erledigt),
                            static_cast<std::uint32_t>(anzahl));
    };

    int code = resultcode::ok;
    // The code is tested before each block: an empty list gives ok, and a failure in the first of
    // three blocks leaves the other two unvisited.
    for (std::size_t i = 0; i < anzahl && isResultCodeOk(code); ++i) {
        melde(i);
        code = mergeResultCodes(code, step_->execute(parameter, *liste->at(i), kontext, ergebnis));
    }
    // A failure code does not skip this call, so the last report is the full count.
    melde(anzahl);
    return code;
}

}  // namespace ulvo::ozu2
