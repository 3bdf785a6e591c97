#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "comp/ulvoozu2/Logging.h"
#include "comp/ulvoozu2/payload/OZUNutzdatenListe.h"
#include "comp/ulvoozu2/steps/ProcessingStep.h"

namespace ulvo::ozu2 {

/// The blocks of the request. Null, with a log line, when it holds no such payload: the step then fails with
/// `resultcode::nutzdatenInkonsistent`.
inline OZUNutzdatenListe* erwarteNutzdatenListe(IProcessingData& daten) {
    auto* liste = dynamic_cast<OZUNutzdatenListe*>(daten.getNutzdaten());
    if (liste == nullptr) {
        log(loglevel::error, "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor");
    }
    return liste;
}

/// Calls `besuche(identifier, befrageMeta(path))` for every entry of a block. The rows of a field follow one another
/// and share one answer, so a long list costs one question to the meta data.
/// An entry without identifier or a `std::runtime_error` ends the walk with a log line and `internerFehler`.
template <typename Frage, typename Besuch>
int besucheEintraege(const OZUDaten& nutzdaten, Frage befrageMeta, Besuch besuche) {
    std::string pfad;
    std::optional<std::invoke_result_t<Frage, const std::string&>> antwort;

    for (const std::unique_ptr<olvernrules_48_0::IDatenIterator> eintrag{nutzdaten.createIterator()};
         eintrag->hasNext(); eintrag->next()) {
        const IIdentifier* feld = eintrag->getIdentifier();
        if (feld == nullptr) {
            log(loglevel::error, "Daten-Iterator liefert einen ungueltigen Identifier");
            return resultcode::internerFehler;
        }
        try {
            if (!antwort || feld->getPfad() != pfad) {
                pfad = feld->getPfad();
                antwort = befrageMeta(pfad);
            }
            besuche(*feld, *antwort);
        } catch (const std::runtime_error& e) {
            log(loglevel::error, "Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu \"", pfad,
                "\" : ", e.what());
            return resultcode::internerFehler;
        }
    }
    return resultcode::ok;
}

}  // namespace ulvo::ozu2
