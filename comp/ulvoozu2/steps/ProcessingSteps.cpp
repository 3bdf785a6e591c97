/*
 * Runs the children of the two composite steps through `executeChildren`, framed by debug lines
 * that carry the sequence's name.
 */
#include "comp/ulvoozu2/steps/ProcessingSteps.h"

#include "comp/ulvoozu2/Logging.h"

namespace ulvo::ozu2 {
namespace {

// The closing line is also written when `lauf` returns a failure code, but not when it throws,
// since the exception passes straight through.
template <typename Lauf>
int protokolliert(const std::string& name, Lauf lauf) {
    log(loglevel::debug, "Beginne Verarbeitung von ", name);
    const int code = lauf();
    log(loglevel::debug, "Beende Verarbeitung von ", name);
    return code;
}

}  // namespace

int ProcessingSteps::execute(IProcessingData& daten, ProcessingContext& kontext, IResultCollector& ergebnis) {
    return protokolliert(name_, [&] { return executeChildren(daten, kontext, ergebnis); });
}

int NutzdatenProcessingSteps::execute(IProcessingParameters& parameter, OZUDaten& nutzdaten, ProcessingContext& kontext,
                                      IResultCollector& ergebnis) {
    const auto lauf = [&] { return executeChildren(parameter, nutzdaten, kontext, ergebnis); };
    return name_.empty() ? lauf() : protokolliert(name_, lauf);
}

}  // namespace ulvo::ozu2
