/*
 * Lets print templates test global variables: the factory gets an allocator for each class name,
 * and a condition reads its attributes when it is evaluated. The two that look at a variable share
 * one lookup, which keeps an unset variable apart from one set to empty text. A missing attribute
 * throws a PrintError instead of counting as false.
 */
#include "host/print/Conditions.h"

#include <memory>
#include <optional>
#include <string>

#include "host/print/PrintError.h"

namespace ulvo::host {
namespace {

using print2::FormatState;

std::string requiredParameter(const Condition& condition, const std::string& name) {
    std::string value;
    if (condition.getParameter(name, value)) return value;
    throw PrintError("Die Druckvorlage ist fehlerhaft: einer Bedingung fehlt das Attribut " + name);
}

/// The global variable that the condition names.
std::optional<std::string> variableOf(const Condition& condition, const FormatState& state) {
    // Read before the store, so a missing `varname` is an error even when there are no global
    // variables.
    const std::string name = requiredParameter(condition, "varname");
    print2::BaseIntrusivePtr<print2::FormatStateVariables> global;
    if (!state.getVariableStore(global, FormatState::globalScope) || !global->hasVariable(name)) return std::nullopt;
    return global->getText(name);
}

class Bedingung_istWahr final : public Condition {
public:
    bool evaluate(FormatState* /*state*/) override { return true; }
};

class Bedingung_istGesetzt final : public Condition {
public:
    bool evaluate(FormatState* state) override { return variableOf(*this, *state).has_value(); }
};

class Bedingung_variablenWert final : public Condition {
public:
    bool evaluate(FormatState* state) override {
        // An empty optional equals no string: an unset variable does not match even an empty
        // `varstringwert`, while a variable set to empty text does.
        return variableOf(*this, *state) == requiredParameter(*this, "varstringwert");
    }
};

}  // namespace

void registerHostConditions(print2::ObjectFactory& factory) {
    using print2::ObjectAllocator;
    factory.registerClass("Bedingung_istWahr", std::make_unique<ObjectAllocator<Bedingung_istWahr>>());
    factory.registerClass("Bedingung_istGesetzt", std::make_unique<ObjectAllocator<Bedingung_istGesetzt>>());
    factory.registerClass("Bedingung_variablenWert", std::make_unique<ObjectAllocator<Bedingung_variablenWert>>());
}

}  // namespace ulvo::host
