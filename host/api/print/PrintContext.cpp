#include "host/api/print/PrintContext.h"

namespace ulvo::print2 {

using businesslogic::Druckmodus;

std::string_view getULVOPRINT2_CONTEXT_PRINT_MODE() {
    return "ulvoprint.druckmodus";
}

std::string_view getContext_KEY_LETZTER_SB() {
    return "ulvoprint.letzterSachbereich";
}

Druckmodus getDruckmodus(const FormatStateVariables& global) {
    int modus = 0;
    return global.getIntVariable(getULVOPRINT2_CONTEXT_PRINT_MODE(), modus) ? Druckmodus{modus} : Druckmodus::unknown;
}

void setDruckmodus(FormatStateVariables& global, Druckmodus modus) {
    global.setIntVariable(getULVOPRINT2_CONTEXT_PRINT_MODE(), static_cast<int>(modus));
}

}  // namespace ulvo::print2
