/*
 * A print condition that holds for a preview: the operating mode is client or unknown, the
 * document type is not `fzd` and the print mode is not live; without global variables it throws.
 */
#include "comp/ulvoozu2/print/expressions/Bedingung_istVorschau.h"

#include "comp/ulvoozu2/print/Druckvariablen.h"
#include "host/api/print/PrintContext.h"

namespace ulvo::print2 {

bool Bedingung_istVorschau::evaluate(FormatState* state) {
    const auto global =
        erwarteGlobaleVariablen(state, "comp/ulvoozu2/print/expressions/Bedingung_istVorschau", __LINE__);
    const std::string betrieb = global->getText(variable::betriebsmodus);
    return (betrieb == variablenwert::client || betrieb == variablenwert::unbekannt) &&
           global->getText(variable::dokumentTyp) != dokumenttyp::fzd &&
           getDruckmodus(*global) != businesslogic::Druckmodus::live;
}

}  // namespace ulvo::print2
