/*
 * Holds the table that ties each predefined type name to its error key and its verifier, and looks
 * types up in it. `findeVordefiniertenTyp` answers an unknown name with null and leaves the
 * decision to its caller, while `getFeldtypVerifier` throws. The table stores functions instead of
 * objects, so a lookup alone creates no verifier.
 */
#include "rules/checks/verifiers/VordefinierteTypen.h"

#include <algorithm>
#include <stdexcept>

#include "rules/checks/catalogue/ErrorKeys.h"
#include "rules/checks/verifiers/BankVerifier.h"
#include "rules/checks/verifiers/BundesfinanzamtsnummerVerifier.h"
#include "rules/checks/verifiers/DatumVerifier.h"
#include "rules/checks/verifiers/EMailVerifier.h"
#include "rules/checks/verifiers/EWAzVerifier.h"
#include "rules/checks/verifiers/FeldtypVordefiniertName.h"
#include "rules/checks/verifiers/IdNrVerifier.h"
#include "rules/checks/verifiers/LaenderkuerzelVerifier.h"
#include "rules/checks/verifiers/SteuernummerVerifier.h"
#include "rules/checks/verifiers/vat/UStIdNrVerifier.h"

namespace olvernrules_48_0 {
namespace {

namespace name = FeldtypVordefiniertName;

// Yields one shared object per verifier class. A class with `getInstance`, such as
// `SteuernummerVerifier`, supplies its own, so no second instance arises beside it; another, such
// as `IdNrVerifier`, gets a function-local static, which is initialized once even when threads
// compete.
template <typename Verifier>
IFeldtypVordefiniert& instanz() {
    if constexpr (requires { Verifier::getInstance(); }) {
        return Verifier::getInstance();
    } else {
        static Verifier verifier;
        return verifier;
    }
}

// A trailing true marks a type whose values `FeldtypVordefiniertPruefer` may convert between
// display and internal form. Names must stay unique, because the search stops at the first match.
constexpr VordefinierterTyp typen[] = {
    {name::IDNr, errorkey::ungueltigeIDNummer, instanz<IdNrVerifier>},
    {name::Bundesfinanzamtsnummer, errorkey::ungueltigeBundesfinanzamtsnummer, instanz<BundesfinanzamtsnummerVerifier>},
    {name::EMail, errorkey::ungueltigeEmail, instanz<EMailVerifier>},
    {name::IBAN, errorkey::ungueltigeIBAN, instanz<IBANVerifier>},
    {name::BIC, errorkey::ungueltigeBIC, instanz<BICVerifier>},
    {name::DATUM_MMJJ, errorkey::ungueltigesDatumMMJJ, instanz<DatumMMJJVerifier>},
    {name::DATUM_TTMMJJ, errorkey::ungueltigesDatumTTMMJJ, instanz<DatumTTMMJJVerifier>},
    {name::WirtschaftsIdentifikationsnummer, errorkey::ungueltigeWirtschaftsIdentifikationsnummer,
     instanz<WIdNrVerifier>},
    {name::Steuernummer, errorkey::ungueltigeSteuernummer, instanz<SteuernummerVerifier>, true},
    {name::Bundessteuernummer, errorkey::ungueltigeBundessteuernummer, instanz<BundessteuernummerVerifier>, true},
    {name::EinheitswertAktenzeichen, errorkey::ungueltigesEinheitswertAktenzeichen, instanz<EWAzVerifier>, true},
    {name::Laenderkuerzel, errorkey::ungueltigesLaenderkuerzel, instanz<LaenderkuerzelVerifier>},
    {name::UStIdNr, errorkey::ungueltigeUStIDNr, instanz<UStIdNrVerifier>},
    {name::deutscheUStIdNr, errorkey::ungueltigeDeutscheUStIDNr, instanz<DeutscheUStIdNrVerifier>},
};

}  // namespace

// The comparison is exact, including case. The pointer leads into the static table, so callers may
// keep it and must not delete it.
const VordefinierterTyp* findeVordefiniertenTyp(std::string_view typName) {
    const auto* typ = std::ranges::find(typen, typName, &VordefinierterTyp::name);
    return typ == std::end(typen) ? nullptr : typ;
}

IFeldtypVordefiniert& getFeldtypVerifier(const std::string& typName) {
    const VordefinierterTyp* typ = findeVordefiniertenTyp(typName);
    if (typ == nullptr) throw std::runtime_error("Ungueltiger Vordefinierter Typ");
    return typ->verifier();
}

}  // namespace olvernrules_48_0
