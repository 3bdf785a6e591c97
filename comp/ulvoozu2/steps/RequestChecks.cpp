/*
 * Looks at a request as a whole. Three checks refuse it for too many blocks, for repeated tickets
 * or for PDF files that cannot be written, and a further step fills the recipient into the request
 * header. All of them work on the block list and fail if the payload is of another type, except
 * that the print check returns early when no file is to be written.
 */
#include "comp/ulvoozu2/steps/RequestChecks.h"

#include <string>
#include <string_view>
#include <unordered_set>

#include "comp/ulvoozu2/HostServices.h"
#include "comp/ulvoozu2/Logging.h"
#include "comp/ulvoozu2/print/ProtocolFileName.h"
#include "comp/ulvoozu2/steps/CheckEmpfaenger.h"
#include "comp/ulvoozu2/steps/NutzdatenZugriff.h"
#include "platform/Files.h"
#include "util/Conversions.h"

namespace ulvo::ozu2 {
namespace {

using plugin2::iface::IFileSystemObject;

// An existing file is merely probed, while a missing one is created for trial and removed again.
// An empty name means that none could be determined and counts as an internal error, not as a lack
// of write access.
int pruefeSchreibzugriff(IFileSystemObject& datei, const std::string& name) {
    if (name.empty()) {
        log(loglevel::error, "Vollstaendiger PDF-Dateiname kann nicht bestimmt werden");
        return resultcode::internerFehler;
    }

    datei.setPath(name);
    if (datei.access(IFileSystemObject::vorhanden)) {
        // The permission alone is not enough: a file that reports itself writable but fails the
        // exclusive open is refused as well.
        if (datei.access(IFileSystemObject::beschreibbar) &&
            platform::probeExclusiveOpen(name) == platform::Error::none) {
            return resultcode::ok;
        }
        log(loglevel::error, "PDF-Datei fuer Ausdruck kann nicht beschrieben werden: ", name);
        return resultcode::pdfNichtSchreibbar;
    }

    if (!datei.create()) {
        log(loglevel::error, "PDF-Datei fuer Ausdruck kann nicht angelegt werden: ", name);
        return resultcode::pdfNichtSchreibbar;
    }
    // Reached only for a file that did not exist before and was created just above, so no earlier
    // document is deleted.
    datei.remove(IFileSystemObject::nurDieseDatei);
    return resultcode::ok;
}

}  // namespace

int CheckMaxNumSammeldaten::execute(IProcessingData& daten, ProcessingContext& /*kontext*/,
                                    IResultCollector& ergebnis) {
    const OZUNutzdatenListe* liste = erwarteNutzdatenListe(daten);
    if (liste == nullptr) return resultcode::nutzdatenInkonsistent;
    // Has to come before the size test, where 0 blocks would pass as within the limit.
    if (liste->empty()) {
        log(loglevel::error, "Inkonsistenter Zustand: Es sind keine Nutzdaten vorhanden");
        return resultcode::internerFehler;
    }

    if (liste->size() <= maxAnzahl_) return resultcode::ok;
    // With a limit of 1 the code is the same whether or not an error id was given.
    if (maxAnzahl_ == 1) return resultcode::sammeldatenNichtErlaubt;
    if (fehlerId_ == ohneFehlerId) return resultcode::zuVieleNutzdatenbloecke;
    // Index `maxAnzahl_` is the first block over the limit: with a limit of 3 and 5 blocks,
    // `at(3)` is the fourth. It exists, because the list is known to be longer than the limit
    // here.
    ergebnis.addNutzdatenblockFehler(liste->at(maxAnzahl_)->getNutzdatenTicket(), fehlerId_);
    return resultcode::fehlerGefunden;
}

int CheckNutzdatenTickets::execute(IProcessingData& daten, ProcessingContext& /*kontext*/,
                                   IResultCollector& /*ergebnis*/) {
    const OZUNutzdatenListe* liste = erwarteNutzdatenListe(daten);
    if (liste == nullptr) return resultcode::nutzdatenInkonsistent;
    if (liste->empty()) {
        log(loglevel::error, "Interner Fehler: Es liegen keine Nutzdaten vor");
        return resultcode::internerFehler;
    }

    log(loglevel::debug, "NutzdatenTickets-Checks");
    // A view copies no characters, so the set relies on the ticket strings staying in place until
    // the loop has ended.
    std::unordered_set<std::string_view> tickets;
    for (const auto& block : *liste) {
        const std::string& ticket = block->getNutzdatenTicket();
        // `second` is false when an equal ticket is already in the set: for the tickets A, B, A
        // the third block ends the check.
        if (!tickets.insert(ticket).second) {
            log(loglevel::error, "Nutzdatenticket ", ticket, " kommt mehrfach vor");
            return resultcode::ticketMehrfach;
        }
    }
    return resultcode::ok;
}

int CheckPrintWriteAccess::execute(IProcessingData& daten, ProcessingContext& kontext, IResultCollector& /*ergebnis*/) {
    const IProcessingParameters& parameter = daten.getParameters();
    const bool ohneDatei = parameter.getPdfZiel() != IProcessingParameters::pdfZielDatei;
    // Past this line `ohneDatei` is false, so the calls below receive the case of printing into
    // files.
    if (!parameter.isPdfDruck() || ohneDatei) return resultcode::ok;

    const OZUNutzdatenListe* liste = erwarteNutzdatenListe(daten);
    if (liste == nullptr) return resultcode::nutzdatenInkonsistent;

    if (!hatFactory(plugin2::iface::FactoryId::dateisystemobjekt)) {
        log(loglevel::error, "Factory fuer Dateisystemobjekt kann nicht instanziiert werden");
        return resultcode::internerFehler;
    }
    const auto datei = createFileSystemObject(kontext.getPluginContext());
    if (!datei) {
        log(loglevel::error, "Dateisystemobjekt kann nicht instanziiert werden");
        return resultcode::internerFehler;
    }

    const bool mehrereBloecke = liste->size() > 1;
    // The tickets are checked before any file is touched. A code other than `ok` keeps the loop
    // from starting, and within the loop the first file that fails ends it.
    int code = PrintUtils::pruefeTicketsFuerDateinamen(*liste, parameter.getPdfDateiname(), ohneDatei, mehrereBloecke);
    for (std::size_t i = 0; i < liste->size() && code == resultcode::ok; ++i) {
        const std::string name =
            PrintUtils::getProtocolFileName(kontext.getPluginContext(), parameter.getPdfDateiname(),
                                            liste->at(i)->getNutzdatenTicket(), ohneDatei, mehrereBloecke);
        code = pruefeSchreibzugriff(*datei, name);
    }
    return code;
}

int AnreichernEmpfaenger::execute(IProcessingData& daten, ProcessingContext& kontext, IResultCollector& /*ergebnis*/) {
    // The cast is made here instead of through `erwarteNutzdatenListe`, so a wrong payload and an
    // empty list share one log line and `internerFehler`.
    const auto* liste = dynamic_cast<const OZUNutzdatenListe*>(daten.getNutzdaten());
    if (liste == nullptr || liste->empty()) {
        log(loglevel::error, "Es liegen keine Nutzdaten vor");
        return resultcode::internerFehler;
    }

    const OZUDaten& block = *liste->at(0);
    std::string empfaenger = block.getEmpfaenger();
    if (block.getEmpfaengerId() == empfaengerid::finanzamt) {
        // A tax office is reduced to the leading two characters of its number: "2801" gives 28,
        // for which the service supplies the abbreviation. `substr` accepts a shorter or empty
        // string without throwing.
        const int land = util::toInt(empfaenger.substr(0, 2), 0);
        empfaenger = kontext.getDefdatenService()->getLandeskuerzel(land);
    }

    plugin2::iface::IRequestHeader& header = daten.getParameters().getRequestHeader();
    header.setEmpfaenger(empfaenger);
    // The id becomes `land` in either case, also where the recipient was taken over unchanged.
    header.setEmpfaengerId(empfaengerid::land);
    return resultcode::ok;
}

}  // namespace ulvo::ozu2
