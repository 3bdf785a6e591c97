/*
 * Evaluates the comparisons of generated rules for numbers, times and texts. The overloads share
 * `gilt`, which applies one of the six relations, and `toleranz`, which turns a tolerance operator
 * into its limit. Both return nothing for other operators, so a caller can tell an unsuitable code
 * from a relation that fails.
 */
#include "rules/core/values/Vergleich.h"

#include <optional>
#include <stdexcept>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "rules/core/values/OZURationalNumber.h"

namespace olvernrules_48_0 {
namespace {

using Op = Vergleichsoperator;

std::runtime_error codefehler(const std::string& text) {
    return std::runtime_error("Fehlerhafte Codeerzeugung: " + text);
}

std::string unbekannterOperator(Op op) {
    return "Unbekannter Vergleichsoperator <" + std::to_string(static_cast<int>(op)) + ">";
}

/// Nothing when `op` is none of the six relations.
template <typename T>
std::optional<bool> gilt(Op op, const T& a, const T& b) {
    switch (op) {
        case Op::GROESSER:
            return a > b;
        case Op::UNGLEICH:
            return a != b;
        case Op::KLEINER:
            return a < b;
        case Op::GLEICH:
            return a == b;
        case Op::GROESSER_GLEICH:
            return a >= b;
        case Op::KLEINER_GLEICH:
            return a <= b;
        default:
            return std::nullopt;
    }
}

/// Nothing when `op` is no tolerance comparison.
std::optional<int> toleranz(Op op) {
    switch (op) {
        case Op::ABWEICHUNG_UEBER_10:
            return 10;
        case Op::ABWEICHUNG_UEBER_5:
            return 5;
        case Op::ABWEICHUNG_UEBER_2:
            return 2;
        case Op::ABWEICHUNG_UEBER_1:
            return 1;
        default:
            return std::nullopt;
    }
}

/// The result for a relation that holds as long as `a` does not rise against `b`.
ValidType kleinerErgebnis(const OZURationalNumber& a, const OZURationalNumber& b) {
    // For 3 and 5 the relation breaks if the 3 may still grow or the 5 may still shrink; either
    // possibility makes the result `UNKNOWN`.
    return a.getKannGroesserSein() || b.getKannKleinerSein() ? ValidType::UNKNOWN : ValidType::FALSE;
}

ValidType ungleichErgebnis(const OZURationalNumber& a, const OZURationalNumber& b) {
    // Two different numbers become equal by moving towards each other, so the smaller one goes
    // first: for 7 and 3 the question is whether the 3 may grow or the 7 may shrink.
    return a < b ? kleinerErgebnis(a, b) : kleinerErgebnis(b, a);
}

}  // namespace

ValidType vergleiche(const Vergleichsoperator& op, const OZURationalNumber& a, const OZURationalNumber& b) {
    // This comes before the operator is looked at, so an unknown code gives `TRUE` here instead of
    // an exception.
    if (a.getWert().isUngueltig() || b.getWert().isUngueltig() || a.isUndefiniert() || b.isUndefiniert()) {
        return ValidType::TRUE;
    }
    if (const auto grenze = toleranz(op)) {
        // The limit itself is still tolerated: with a limit of 5, the pair 10 and 15 gives `TRUE`,
        // while 10 and 16 goes on to `ungleichErgebnis`.
        return (a - b).abs().getWert() > *grenze ? ungleichErgebnis(a, b) : ValidType::TRUE;
    }
    const auto erfuellt = gilt(op, a, b);
    if (!erfuellt) throw codefehler(unbekannterOperator(op));
    if (!*erfuellt) return ValidType::TRUE;

    // Swapped, because `kleinerErgebnis` expects the operand that has to stay the smaller one
    // first.
    if (op == Op::GROESSER || op == Op::GROESSER_GLEICH) return kleinerErgebnis(b, a);
    if (op == Op::KLEINER || op == Op::KLEINER_GLEICH) return kleinerErgebnis(a, b);
    if (op == Op::UNGLEICH) return ungleichErgebnis(a, b);
    // `GLEICH` is the one operator left. A change in either direction ends equality, so one empty
    // operand is enough for `UNKNOWN`.
    return a.isLeer() || b.isLeer() ? ValidType::UNKNOWN : ValidType::FALSE;
}

bool vergleiche(const Vergleichsoperator& op, const boost::posix_time::ptime& a, const boost::posix_time::ptime& b) {
    if (a.is_not_a_date_time() || b.is_not_a_date_time()) return false;
    if (const auto erfuellt = gilt(op, a, b)) return *erfuellt;
    throw codefehler(unbekannterOperator(op) + "\n");
}

bool vergleiche(const Vergleichsoperator& op, const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return false;
    if (op == Op::GLEICH) return a == b;
    if (op == Op::UNGLEICH) return a != b;

    // The call serves to classify the operator, and its answer is ignored: a value means one of
    // the four ordering relations, since the two permitted ones have returned above.
    if (gilt(op, a, b).has_value()) {
        throw codefehler("Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt.");
    }
    if (toleranz(op).has_value()) throw codefehler("Aufruf eines ToleranzVergleichs mit Stringparametern");
    throw codefehler(unbekannterOperator(op) + "\n");
}

}  // namespace olvernrules_48_0
