/*
 * Checks whole VAT ids and bare German numbers, and answers with an error id or
 * `fehlerid::gueltig`. Each verifier tests form and length first, then looks up the country's
 * validator in the shared registry. The order of the tests decides which error a value with
 * several faults gets.
 */
#include "rules/checks/verifiers/vat/UStIdNrVerifier.h"

#include <cstddef>

#include "rules/checks/verifiers/FehlerIds.h"
#include "rules/checks/verifiers/vat/UstIdNrValidatorRegistry.h"
#include "rules/core/support/Regex.h"
#include "rules/core/support/Utf8.h"

namespace olvernrules_48_0 {
namespace {

constexpr std::size_t codeLaenge = 2;

// Of the national part.
constexpr std::size_t deutscheLaenge = 9;
constexpr std::size_t minLaenge = 5;
constexpr std::size_t maxLaenge = 12;

bool erfuelltLandesregel(const std::string& code, const std::string& nationalerTeil) {
    const IUstIdNrValidator* validator = findeUstIdNrValidator(getUstIdNrValidatorRegistry(), code);
    // A code without a validator fails like a wrong check digit.
    return validator != nullptr && validator->pruefe(nationalerTeil);
}

}  // namespace

UStIdNrVerifier& UStIdNrVerifier::getInstance() {
    static UStIdNrVerifier verifier;
    return verifier;
}

unsigned UStIdNrVerifier::pruefe(const std::string& wert, IDefdatenSteuernummer* /*defdaten*/) const {
    // Compiled once, on the first call, and reused after that.
    static const Regex aufbau(R"([A-Z]{2}[a-zA-Z0-9\+\*]*)");
    if (!aufbau.matches(wert)) return fehlerid::ustIdNrAufbau;

    const std::string code = wert.substr(0, codeLaenge);
    const std::string nationalerTeil = wert.substr(codeLaenge);
    // Must precede the general limits: "DE123" is to get the German length error, not the one for
    // too short.
    if (code == "DE" && nationalerTeil.size() != deutscheLaenge) return fehlerid::ustIdNrDeutscheLaenge;
    if (nationalerTeil.size() < minLaenge) return fehlerid::ustIdNrZuKurz;
    if (nationalerTeil.size() > maxLaenge) return fehlerid::ustIdNrZuLang;
    // Only the Dutch rule can read these two characters.
    if (code != "NL" && nationalerTeil.find_first_of("+*") != std::string::npos) return fehlerid::ustIdNrUngueltig;
    return erfuelltLandesregel(code, nationalerTeil) ? fehlerid::gueltig : fehlerid::ustIdNrUngueltig;
}

DeutscheUStIdNrVerifier& DeutscheUStIdNrVerifier::getInstance() {
    static DeutscheUStIdNrVerifier verifier;
    return verifier;
}

unsigned DeutscheUStIdNrVerifier::pruefe(const std::string& wert, IDefdatenSteuernummer* /*defdaten*/) const {
    static const Regex aufbau("[1-9]{1}[0-9]{8}");
    // A value wrong in both length and form gets the length error.
    if (utf8Length(wert) != deutscheLaenge) return fehlerid::deutscheUStIdNrLaenge;
    if (!aufbau.matches(wert)) return fehlerid::deutscheUStIdNrAufbau;
    // The value has no country code, so the German one is supplied here.
    return erfuelltLandesregel("DE", wert) ? fehlerid::gueltig : fehlerid::deutscheUStIdNrPruefziffer;
}

}  // namespace olvernrules_48_0
