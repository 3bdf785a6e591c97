#pragma once

#include <string>

#include "generated/common/Regelwerk.h"
#include "rules/core/controller/RuntimeController.h"

namespace ulvo::generated {

/// The vocabulary of a rule's condition: the runtime's built-ins, bound to one state of the rule's iteration.
///
/// A condition is a three-valued disjunction, of which only `TRUE` satisfies the rule. So the tests answer whether
/// their built-in gives `TRUE`, and a rule joins them with `||`.
///
/// Fields are template arguments, which lets each list of field references be built once for all runs. A field
/// stands for all its rows.
class Auswertung {
public:
    Auswertung(const rules::RuntimeController& ctl, const rules::IterationState& zustand)
        : ctl_(ctl), zustand_(zustand) {}

    template <const rules::FeldInfo&... felder>
    bool einerLeer() const {
        return istWahr(ctl_.einerLeer(zustand_, verweise<felder...>()));
    }
    template <const rules::FeldInfo&... felder>
    bool einerNichtLeer() const {
        return istWahr(ctl_.einerNichtLeer(zustand_, verweise<felder...>()));
    }
    template <const rules::FeldInfo&... felder>
    bool alleLeer() const {
        return istWahr(ctl_.alleLeer(zustand_, verweise<felder...>()));
    }

    /// Both hold too when an operand has no value.
    static bool nicht(const rules::OZUDate& a, rules::Vergleichsoperator op, const rules::OZUDate& b) {
        return istWahr(rules::RuntimeController::nichtVergleicheDatum(op, a, b));
    }
    static bool nicht(const rules::OZUString& a, rules::Vergleichsoperator op, const std::string& b) {
        return istWahr(rules::RuntimeController::nichtVergleicheString(op, a, b));
    }

    template <const rules::FeldInfo& feld>
    rules::OZUString text() const {
        return ctl_.getString(zustand_, verweise<feld>().front());
    }
    template <const rules::FeldInfo& feld>
    rules::OZUDate datum() const {
        return ctl_.getDatum(zustand_, verweise<feld>().front());
    }
    /// The first day that a date with an open day or month may mean.
    template <const rules::FeldInfo& feld>
    rules::OZUDate fruehestesDatum(const std::string& muster) const {
        return ctl_.getDatum(rules::RuntimeController::makeIdentifier(zustand_, verweise<feld>().front()), true,
                             muster);
    }
    rules::OZUDate heute() const { return ctl_.getHeute(); }

private:
    static bool istWahr(rules::ValidType wert) { return wert == rules::ValidType::TRUE; }
    static rules::IdentifierTemplate verweis(const rules::FeldInfo& feld);

    template <const rules::FeldInfo&... felder>
    static const rules::Templates& verweise() {
        static const rules::Templates templates{verweis(felder)...};
        return templates;
    }

    const rules::RuntimeController& ctl_;
    const rules::IterationState& zustand_;
};

/// The rule that a field must have a value.
template <const rules::FeldInfo& feld>
constexpr Regel pflichtfeld(std::string_view pfad, const char* code, const char* meldung) {
    return {pfad, code, &feld, [](const Auswertung& a) { return a.einerNichtLeer<feld>(); }, meldung};
}

}  // namespace ulvo::generated
