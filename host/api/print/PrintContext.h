#pragma once

#include <string_view>

#include "host/api/print/Variables.h"

/// The global variables by which the engine tells fixations and conditions what kind of print this is.
namespace ulvo::print2 {

namespace businesslogic {
enum class Druckmodus : int { unknown = 0, preview = 1, live = 2, debug = 3 };
}

/// The values of `contextkey::betriebsmodus`.
namespace betriebsmodus {
inline constexpr int server = 1;
inline constexpr int client = 2;
}  // namespace betriebsmodus

namespace contextkey {
inline constexpr std::string_view betriebsmodus = "ulvo.betriebsmodus";
/// The version of the engine, written like "1, 2, 3, 0".
inline constexpr std::string_view printVersion = "ulvo.print.ulvoPrintVersion";
}  // namespace contextkey

/// The name of the int variable that holds the `Druckmodus`.
std::string_view getULVOPRINT2_CONTEXT_PRINT_MODE();
/// The name of the variable that holds the Sachbereich of the field printed last.
std::string_view getContext_KEY_LETZTER_SB();

/// `unknown` when none is set; any other number is passed on as it is.
businesslogic::Druckmodus getDruckmodus(const FormatStateVariables& global);
void setDruckmodus(FormatStateVariables& global, businesslogic::Druckmodus modus);

}  // namespace ulvo::print2
