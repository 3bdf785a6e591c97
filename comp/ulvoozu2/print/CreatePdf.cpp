/*
 * Prints the data blocks of a payload one after the other, each through its own call of the print
 * engine with its own print data. The tickets are checked for use in file names before the loop,
 * and a failure there means that the loop does not start. Within the loop, the code from one block
 * decides whether the next is printed. Standard exceptions from the loop are logged and turned
 * into a result code, while those from the steps before it reach the caller.
 */
#include "comp/ulvoozu2/print/CreatePdf.h"

#include "comp/ulvoozu2/Logging.h"
#include "comp/ulvoozu2/ResultCodes.h"
#include "comp/ulvoozu2/payload/OZUNutzdatenListe.h"
#include "comp/ulvoozu2/print/FileCodePage.h"
#include "comp/ulvoozu2/print/PrintDaten.h"
#include "comp/ulvoozu2/print/ProtocolFileName.h"

namespace ulvo::ozu2::PrintUtils {

using namespace plugin2::iface;

namespace {

unsigned anzahlZuDrucken(const OZUNutzdatenListe& liste, bool nurErsterBlock) {
    // With no block or just one, the restriction changes nothing, so it is not logged.
    if (!nurErsterBlock || liste.size() <= 1) return static_cast<unsigned>(liste.size());
    log(loglevel::info, "Druck erfolgt nur fuer den ersten von ", liste.size(), " Nutzdatenbloecken");
    return 1;
}

// Returns `code` unchanged, so that the loop can log it and test it in its condition.
int meldeBlockErgebnis(unsigned index, int code) {
    if (code == resultcode::ok) {
        log(loglevel::debug, "Beende PDF-Erstellung des ", index, "-ten Nutzdatenblocks: Keine Fehler");
    } else {
        log(loglevel::error, "Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = ", code);
    }
    return code;
}

}  // namespace

int createPdf(PluginContext* kontext, IProcessingData& daten, IPrintEngine& engine, print2::ObjectFactory& factory,
              IPrintArgument* argument, const PropertyList& eigenschaften, const std::string& vorlage,
              const olvernrules_48_0::IXQValidator* validator, bool nurErsterBlock, bool flag) {
    // The cast gives null for a missing payload and also for one of another type, so both end with
    // the same error.
    auto* liste = dynamic_cast<OZUNutzdatenListe*>(daten.getNutzdaten());
    if (liste == nullptr) {
        log(loglevel::error, "Keine Nutzdaten vorhanden");
        return resultcode::unbekannterFehler;
    }
    const unsigned anzahl = anzahlZuDrucken(*liste, nurErsterBlock);
    log(loglevel::info, "Beginne PDF-Erstellung von ", anzahl, " Nutzdatenbloecken");

    IProcessingParameters& parameter = daten.getParameters();
    const bool ohneDatei = parameter.getPdfZiel() != IProcessingParameters::pdfZielDatei;
    // Counts the blocks to be printed, not those in the list: with three blocks and
    // `nurErsterBlock` it is false.
    const bool mehrere = anzahl > 1;

    // A host may print a payload that it has not processed, so the tickets cannot be taken as checked.
    int code = pruefeTicketsFuerDateinamen(*liste, parameter.getPdfDateiname(), ohneDatei, mehrere);
    // The handler stands outside the loop, so an exception in one block leaves the blocks after it
    // unprinted.
    try {
        for (unsigned i = 0; i < anzahl && code == resultcode::ok; ++i) {
            OZUDaten& block = *liste->at(i);
            const std::string ticket = convertUtf8ToCodePage(block.getNutzdatenTicket());
            PrintDaten druckdaten(block, i, anzahl, validator, &parameter,
                                  getProtocolFileName(kontext, parameter.getPdfDateiname(), ticket, ohneDatei, mehrere),
                                  argument);
            log(loglevel::debug, "Beginn PDF-Erstellung des ", i, "-ten Nutzdatenblocks");
            code = meldeBlockErgebnis(
                i, engine.erstellePdf(daten, druckdaten, factory, eigenschaften, vorlage, mehrere, nullptr, flag));
        }
    } catch (const std::exception& ausnahme) {
        code = meldeAusnahme(ausnahme);
    }

    log(loglevel::info, "Beende PDF-Erstellung: ", code == resultcode::ok ? "Keine Fehler" : "Fehler sind aufgetreten");
    return code;
}

// The result code is the same whatever the exception, so only the log line tells what went wrong.
int meldeAusnahme(const std::exception& ausnahme) {
    log(loglevel::error, "Es wurde eine Ausnahme beim Druck erzeugt und gefangen: ", ausnahme.what());
    return resultcode::unbekannterFehler;
}

}  // namespace ulvo::ozu2::PrintUtils
