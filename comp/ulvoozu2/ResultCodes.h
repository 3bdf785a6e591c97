#pragma once

#include "host/api/ResultCodes.h"

namespace ulvo::ozu2 {

namespace resultcode = plugin2::iface::resultcode;

/// Whether processing may go on: findings are no failure.
constexpr bool isResultCodeOk(int code) {
    return code == resultcode::ok || code == resultcode::fehlerGefunden || code == resultcode::hinweiseGefunden;
}

/// The code of a sequence of steps after one more step. Hints yield to errors, both yield to a failure, and the first
/// failure stays.
constexpr int mergeResultCodes(int bisher, int neu) {
    if (!isResultCodeOk(bisher) || neu == resultcode::ok) return bisher;
    if (bisher == resultcode::fehlerGefunden && neu == resultcode::hinweiseGefunden) return bisher;
    return neu;
}

}  // namespace ulvo::ozu2
