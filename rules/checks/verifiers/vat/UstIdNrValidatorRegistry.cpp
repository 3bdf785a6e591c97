/*
 * Builds the table from country code to validator and looks codes up in it. The table is filled
 * once, on first use, and is then only read, so the verifiers share its validators. A further
 * country needs a class and an entry in the array.
 */
#include "rules/checks/verifiers/vat/UstIdNrValidatorRegistry.h"

#include <utility>

#include "rules/checks/verifiers/vat/LandesValidatoren.h"

namespace olvernrules_48_0 {

UstIdNrValidatorRegistry erzeugeUstIdNrValidatorRegistry() {
    // An array, not an initializer list passed to the registry, because the elements of such a
    // list are const and a `unique_ptr` cannot be copied out of it.
    std::unique_ptr<const IUstIdNrValidator> validatoren[] = {
        std::make_unique<AustriaValidator>(),        std::make_unique<BelgienValidator>(),
        std::make_unique<BulgarienValidator>(),      std::make_unique<ZypernValidator>(),
        std::make_unique<TschechienValidator>(),     std::make_unique<DeutschlandValidator>(),
        std::make_unique<DaenemarkValidator>(),      std::make_unique<EstlandValidator>(),
        std::make_unique<GriechenlandValidator>(),   std::make_unique<SpanienValidator>(),
        std::make_unique<FinnlandValidator>(),       std::make_unique<FrankreichValidator>(),
        std::make_unique<BritannienValidator>("GB"), std::make_unique<BritannienValidator>("XI"),
        std::make_unique<KroatienValidator>(),       std::make_unique<UngarnValidator>(),
        std::make_unique<IrlandValidator>(),         std::make_unique<ItalienValidator>(),
        std::make_unique<LitauenValidator>(),        std::make_unique<LuxemburgValidator>(),
        std::make_unique<LettlandValidator>(),       std::make_unique<MaltaValidator>(),
        std::make_unique<NiederlandeValidator>(),    std::make_unique<PolenValidator>(),
        std::make_unique<PortugalValidator>(),       std::make_unique<RumaenienValidator>(),
        std::make_unique<SchwedenValidator>(),       std::make_unique<SlowenienValidator>(),
        std::make_unique<SlowakeiValidator>(),
    };
    UstIdNrValidatorRegistry registry;
    for (auto& validator : validatoren) {
        // Each validator names its own key, so key and rule cannot drift apart. The British class
        // appears twice, under "GB" and "XI".
        std::string code = validator->getLaenderkennzeichen();
        registry.emplace(std::move(code), std::move(validator));
    }
    return registry;
}

const UstIdNrValidatorRegistry& getUstIdNrValidatorRegistry() {
    // The language guarantees that a local static is initialized once, even when several threads
    // arrive together.
    static const UstIdNrValidatorRegistry registry = erzeugeUstIdNrValidatorRegistry();
    return registry;
}

// The registry keeps ownership: the pointer is valid only as long as the registry and its entry
// exist. Callers must test for null, which means an unknown code.
const IUstIdNrValidator* findeUstIdNrValidator(const UstIdNrValidatorRegistry& registry, const std::string& code) {
    const auto eintrag = registry.find(code);
    return eintrag == registry.end() ? nullptr : eintrag->second.get();
}

}  // namespace olvernrules_48_0
