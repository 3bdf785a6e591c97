/*
 * Lets a setting take the place of the reference time: the text is read, refused for a real case
 * and only then parsed. Exceptions from parsing end here as a result code.
 */
#include "comp/ulvoozu2/steps/Testdatum.h"

#include <exception>
#include <stdexcept>
#include <string>

#include <boost/date_time/posix_time/time_parsers.hpp>

#include "comp/ulvoozu2/HostServices.h"
#include "comp/ulvoozu2/Logging.h"

namespace ulvo::ozu2 {
namespace {

std::string liesTestdatum(PluginContext* kontext) {
    const plugin2::iface::IEinstellungen* einstellungen = getEinstellungen(kontext);
    // Missing settings are treated like a missing entry: the empty text makes the caller carry on
    // without a test date.
    if (einstellungen == nullptr) return {};

    std::string testDatum;
    if (einstellungen->getString(einstellung::testDatum, testDatum) == plugin2::iface::IEinstellungen::gefunden) {
        return testDatum;
    }
    log(loglevel::info, "Die Einstellung 'test.datum' ist unbekannt.");
    return {};
}

boost::posix_time::ptime alsZeitpunkt(std::string testDatum) {
    constexpr std::size_t laengeDesDatums = 8;
    if (testDatum.size() < laengeDesDatums) throw std::invalid_argument("Erwartet wird die Form yyyyMMddhhmmss");
    // Boost expects a T between date and time, so yyyyMMddhhmmss becomes yyyyMMddThhmmss. The
    // length test above keeps `insert` from being called with a position past the end.
    return boost::posix_time::from_iso_string(testDatum.insert(laengeDesDatums, "T"));
}

}  // namespace

int uebernimmTestdatum(const IProcessingParameters& parameter, PluginContext* kontext,
                       boost::posix_time::ptime& referenzZeitpunkt) {
    const std::string testDatum = liesTestdatum(kontext);
    if (testDatum.empty()) return resultcode::ok;
    if (!parameter.isTestfall()) {
        log(loglevel::error,
            "Wenn in den Einstellungen ein Test-Datum gesetzt ist, darf kein Echtfall übergeben werden.");
        return resultcode::testdatumImEchtfall;
    }

    try {
        // The assignment follows a successful parse, so a failure leaves the caller's value as it
        // was.
        referenzZeitpunkt = alsZeitpunkt(testDatum);
        return resultcode::ok;
    } catch (const std::exception& e) {
        log(loglevel::error, "Fehler beim Auswerten des Test-Datums '", testDatum, "': ", e.what());
        return resultcode::testdatumUngueltig;
    }
}

}  // namespace ulvo::ozu2
