/*
 * Decides whether recipient and id fit the one-character type that the data kind prescribes.
 * `execute` serves parsed blocks and `pruefe` plain texts, and both end in the same switch. The
 * branches that check test the id before the recipient, so a wrong id gives `empfaengerFalsch`
 * whatever the recipient says. Tax offices and states are looked up in the `IDefdatenService`.
 */
#include "comp/ulvoozu2/steps/CheckEmpfaenger.h"

#include <string_view>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "comp/ulvoozu2/Logging.h"
#include "comp/ulvoozu2/payload/OZUDaten.h"
#include "util/Conversions.h"
#include "util/StringUtils.h"

namespace ulvo::ozu2 {
namespace {

/// The values of the property "validReceiver".
namespace typ {
constexpr char nurCS = 'C';
constexpr char nurOP = 'O';
constexpr char finanzamt = 'F';
constexpr char land = 'L';
constexpr char ungeprueft = 'X';
}  // namespace typ

// Returns the code as well as logging, so that a branch can refuse in one statement.
int meldeFalscheId(std::string_view erwartet, std::string_view bedeutung) {
    log(loglevel::error, "Als Empfaenger id im NutzdatenHeader ist der Wert '", erwartet, "' (fuer ", bedeutung,
        ") anzugeben");
    return resultcode::empfaengerFalsch;
}

// A fixed recipient is written with the id of a state. If "CS" is expected, "CS" with "L" passes,
// while "CS" with "F" and "OP" with "L" are both refused.
int pruefeFestenEmpfaenger(const std::string& empfaenger, const std::string& id, std::string_view erwartet) {
    if (id != empfaengerid::land) return meldeFalscheId(empfaengerid::land, "Landeskuerzel");
    if (empfaenger == erwartet) return resultcode::ok;
    log(loglevel::error, "Als Empfaenger im NutzdatenHeader ist der Wert '", erwartet, "' anzugeben");
    return resultcode::empfaengerFalsch;
}

bool istFinanzamt(const std::string& empfaenger, IDefdatenService& dienst) {
    try {
        return dienst.isBundesfinanzamtsnummer(util::toInt(empfaenger));
    } catch (const boost::bad_lexical_cast&) {
        // A text that does not convert to a number counts as no tax office, so the caller gets a
        // code and no exception.
        return false;
    }
}

int pruefeFinanzamt(const std::string& empfaenger, const std::string& id, IDefdatenService* dienst) {
    if (id != empfaengerid::finanzamt) return meldeFalscheId(empfaengerid::finanzamt, "Finanzamtsnummer");
    // The null test has to come first, because the service is dereferenced for the call. Without a
    // service, no office number is accepted.
    if (dienst != nullptr && istFinanzamt(empfaenger, *dienst)) return resultcode::ok;
    log(loglevel::error, "Empfaenger im NutzdatenHeader enthaelt ungueltige Bundesfinanzamtnummer");
    return resultcode::finanzamtsnummerUngueltig;
}

int pruefeLand(const std::string& empfaenger, const std::string& id, IDefdatenService* dienst) {
    if (id != empfaengerid::land) return meldeFalscheId(empfaengerid::land, "Landeskuerzel");
    if (dienst != nullptr && dienst->isLaenderkuerzel(empfaenger)) return resultcode::ok;
    log(loglevel::error, "Der Empfaenger im NutzdatenHeader enthaelt ein ungueltiges Landeskuerzel");
    return resultcode::landeskuerzelUngueltig;
}

}  // namespace

int CheckEmpfaenger::execute(IProcessingParameters& /*parameter*/, OZUDaten& nutzdaten, ProcessingContext& kontext,
                             IResultCollector& /*ergebnis*/) {
    // `pruefe` compares exactly, so the trimming happens here; an id of " F " would otherwise not
    // equal "F".
    return pruefe(util::trim(nutzdaten.getEmpfaenger()), util::trim(nutzdaten.getEmpfaengerId()),
                  kontext.getDefdatenService());
}

int CheckEmpfaenger::pruefe(const std::string& empfaenger, const std::string& id, IDefdatenService* dienst) const {
    switch (empfaengerTyp_) {
        case typ::nurCS:
            return pruefeFestenEmpfaenger(empfaenger, id, "CS");
        case typ::nurOP:
            return pruefeFestenEmpfaenger(empfaenger, id, "OP");
        case typ::finanzamt:
            return pruefeFinanzamt(empfaenger, id, dienst);
        case typ::land:
            return pruefeLand(empfaenger, id, dienst);
        case typ::ungeprueft:
            log(loglevel::debug, "Die Pruefung des Elements <Empfaenger> in den Nutzdaten ist deaktiviert");
            return resultcode::ok;
        default:
            // A type without a case of its own lets the block through, and this warning is the
            // only trace. A new type therefore needs a case above.
            log(loglevel::warning, "Interner Fehler: Unbekannter Empfaengertyp im NutzdatenHeader erwartet");
            return resultcode::ok;
    }
}

}  // namespace ulvo::ozu2
