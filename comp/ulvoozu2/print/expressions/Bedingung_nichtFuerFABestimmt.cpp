/*
 * Combines four print variables from the global scope, two of which `BaseFixation2` writes while
 * its `evaluate` runs (operating mode and signature), and stops at the first one that rules out
 * the sender's own copy.
 */
#include "comp/ulvoozu2/print/expressions/Bedingung_nichtFuerFABestimmt.h"

#include "comp/ulvoozu2/print/Druckvariablen.h"
#include "host/api/print/PrintContext.h"

namespace ulvo::print2 {

bool Bedingung_nichtFuerFABestimmt::evaluate(FormatState* state) {
    const auto global =
        erwarteGlobaleVariablen(state, "comp/ulvoozu2/print/expressions/Bedingung_nichtFuerFABestimmt", __LINE__);
    return global->getText(variable::betriebsmodus) == variablenwert::client &&
           global->getText(variable::dokumentTyp) != dokumenttyp::fzd &&
           getDruckmodus(*global) == businesslogic::Druckmodus::live &&
           global->getText(variable::istSigniert) == variablenwert::ja;
}

}  // namespace ulvo::print2
