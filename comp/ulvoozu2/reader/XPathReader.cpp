/*
 * Runs one parse over a request's XML and turns the outcome into a result code. readOlvernData
 * puts a fresh list into the job and lets readXml fill it; readXml registers one
 * XPathReaderHandler as content and error handler, and parse turns what the callbacks throw into
 * codes and log lines. The offsets that the handler found are kept in two members, from which
 * readOlvernData marks the data part, so it uses them only after readXml has succeeded.
 */
#include "comp/ulvoozu2/reader/XPathReader.h"

#include <algorithm>
#include <memory>
#include <new>
#include <utility>

#include <xercesc/util/OutOfMemoryException.hpp>

#include "comp/ulvoozu2/HostServices.h"
#include "comp/ulvoozu2/Logging.h"
#include "comp/ulvoozu2/ResultCodes.h"
#include "comp/ulvoozu2/reader/Parsermeldung.h"
#include "comp/ulvoozu2/reader/ReaderException.h"
#include "comp/ulvoozu2/reader/XPathReaderHandler.h"
#include "util/xml/SafeReader.h"

namespace ulvo::ozu2 {
namespace {

// ReaderException is itself a std::exception, so its clause has to stand first; otherwise its code
// would be lost and the log would show what() instead of the message.
int parse(xercesc::SAX2XMLReader& reader, const std::string& xml) {
    constexpr std::string_view vorspann = "ulvo::ozu2::XPathReader::readXml: ";
    try {
        reader.parse(util::xml::MemorySource(xml, "sonstige Datenarten (XPath, in Memory)"));
        return resultcode::ok;
    } catch (const ReaderException& fehler) {
        log(loglevel::error, vorspann, ohneFreischaltcode(fehler.getMeldung(), xml));
        return fehler.getFehlercode();
    } catch (const std::exception& fehler) {
        log(loglevel::error, vorspann, fehler.what());
        return resultcode::xmlFehlerhaft;
    } catch (const xercesc::OutOfMemoryException&) {
        log(loglevel::error, vorspann, "Nicht genuegend Arbeitsspeicher");
        throw std::bad_alloc();
    } catch (...) {
        log(loglevel::error, vorspann, "Ausnahme aufgetreten");
        throw;
    }
}

}  // namespace

XPathReader::XPathReader(plugin2::iface::PluginContext* kontext, bool mehrereNutzdatenbloecke)
    : kontext_(kontext), mehrereNutzdatenbloecke_(mehrereNutzdatenbloecke) {}

int XPathReader::readOlvernData(plugin2::iface::IProcessingData& job, const XPathMapping& mapping) {
    constexpr const char* funktion = "ulvo::ozu2::XPathReader::readOlvernData";
    const TraceScope trace(loglevel::info, funktion);

    if (job.getNutzdaten() != nullptr) {
        log(loglevel::warning, funktion,
            ": Der uebergebene Nutzdatenbereich ist nicht leer, er wird vor dem Einlesen geloescht!");
    }
    // The job gets the list before the parse, so blocks finished before a fault stay in it. The
    // reference is taken first because neueListe is empty after the move.
    auto neueListe = std::make_unique<OZUNutzdatenListe>();
    OZUNutzdatenListe& liste = *neueListe;
    ersetzeNutzdaten(job, std::move(neueListe));

    const std::string& xml = job.getXml();
    const int rc = readXml(liste, mapping, xml);
    if (rc != resultcode::ok) {
        log(loglevel::error, "Das Einlesen der OlvernDaten ist fehlgeschlagen. Fehlercode: ", rc);
        return rc;
    }
    job.setDatenbereich(xml.data() + datenBeginn_, datenEnde_ - datenBeginn_);
    log(loglevel::info, "Das Einlesen der OlvernDaten war erfolgreich.");
    return rc;
}

int XPathReader::readXml(OZUNutzdatenListe& liste, const XPathMapping& mapping, const std::string& xml) {
    const auto progress = createProgress(kontext_);
    meldeLesefortschritt(progress.get(), 0, xml.size());

    const auto reader = util::xml::createSafeReader(xml);
    XPathReaderHandler handler(liste, mapping, reader.get(), mehrereNutzdatenbloecke_, xml.size(), progress.get());
    reader->setContentHandler(&handler);
    reader->setErrorHandler(&handler);
    if (const int rc = parse(*reader, xml); rc != resultcode::ok) return rc;

    datenBeginn_ = handler.getDatenBeginn();
    // Without a block both offsets are 0. With a block but no recorded end, say 120 and 0, the end
    // is raised to 120, so the subtraction in readOlvernData gives 0 and cannot wrap.
    datenEnde_ = datenBeginn_ == 0 ? 0 : std::max(handler.getDatenEnde(), datenBeginn_);
    meldeLesefortschritt(progress.get(), xml.size(), xml.size());
    return handler.getFehlercode();
}

}  // namespace ulvo::ozu2
