/*
 * Takes the recipient out of the first NutzdatenHeader of an Olvern document, checks it and writes
 * a state code to the request header. The work is split over two calls: `readNutzdaten` parses the
 * XML and leaves an `EmpfaengerData` in the job, and `process` takes that payload up again, so a
 * successful read has to come first. For parsing, columns are registered in an `XmlQuery`, and the
 * indexes kept in `Spalten` then address the matching values in the `XmlResultSet`. The payload
 * carries the recipient twice, because the check uses the header's own pair while the request gets
 * the pair to report.
 */
#include "comp/ulvoozu2/services/NdhProcessingService.h"

#include <limits>
#include <optional>
#include <utility>

#include "comp/ulvoozu2/HostServices.h"
#include "comp/ulvoozu2/Logging.h"
#include "comp/ulvoozu2/ResultCodes.h"
#include "comp/ulvoozu2/reader/Parsermeldung.h"
#include "comp/ulvoozu2/steps/BlockChecks.h"
#include "comp/ulvoozu2/steps/CheckEmpfaenger.h"
#include "util/Conversions.h"
#include "util/xml/Entities.h"
#include "util/xml/ParseXml.h"

namespace ulvo::ozu2 {
namespace {

using namespace plugin2::iface;
using util::xml::XmlQuery;
using util::xml::XmlResultSet;

// As the value of `getAllowMultipleData`, this means no limit: no block column is registered and
// nothing is counted.
constexpr unsigned beliebigVieleBloecke = std::numeric_limits<unsigned>::max();

// Column indexes as `query.add` returned them. `bloecke` stays empty if the number of blocks is
// unlimited, which tells `parseHeader` to skip the count.
struct Spalten {
    std::optional<std::size_t> bloecke;
    std::size_t info = 0;
    std::size_t empfaenger = 0;
    std::size_t empfaengerId = 0;
};

Spalten addSpalten(XmlQuery& query, unsigned maxBloecke) {
    Spalten spalten;
    if (maxBloecke == 1) {
        // Two matches are enough to prove that a limit of 1 is exceeded, so no more are asked for.
        spalten.bloecke = query.add({"//Nutzdatenblock", 2});
    } else if (maxBloecke != beliebigVieleBloecke) {
        spalten.bloecke = query.add({"/Olvern/DatenTeil/Nutzdatenblock", XmlQuery::unlimited});
    }
    // The Info texts of all blocks are wanted here, whereas the recipient below comes from the
    // first block alone.
    spalten.info = query.add({"/Olvern/DatenTeil/Nutzdatenblock/NutzdatenHeader/Zusatz/Info", XmlQuery::unlimited});
    const std::string empfaenger = "/Olvern[1]/DatenTeil[1]/Nutzdatenblock[1]/NutzdatenHeader[1]/Empfaenger[1]";
    spalten.empfaenger = query.add({empfaenger, 1});
    spalten.empfaengerId = query.add({empfaenger + "/@id", 1});
    return spalten;
}

// The order decides which code wins. A parse error comes first, as the columns mean little after
// it, then a refused Info text, then a missing recipient or id.
int pruefeHeader(const XmlResultSet& result, const Spalten& spalten, std::string_view xml) {
    if (result.hasError()) {
        log(loglevel::error, "Fehler beim Einlesen der XML-Daten: ", ohneFreischaltcode(result.getErrorMessage(), xml));
        return resultcode::xmlFehlerhaft;
    }
    for (const auto& [data, length] : result.getRawValues(spalten.info)) {
        // The raw value is turned into its text content first, because `pruefe` compares the
        // leading characters literally.
        const int rc = CheckNdhZusatzInfo::pruefe(util::xml::textContent({data, length}));
        if (rc != resultcode::ok) return rc;
    }
    if (!result.hasValue(spalten.empfaenger)) {
        log(loglevel::error, "Empfaenger-Element konnte im NutzdatenHeader nicht gefunden werden");
        return resultcode::empfaengerFalsch;
    }
    if (!result.hasValue(spalten.empfaengerId)) {
        log(loglevel::error, "Empfaenger id-Attribut konnte im NutzdatenHeader nicht gefunden werden");
        return resultcode::empfaengerFalsch;
    }
    return resultcode::ok;
}

/// The text of a column's first element, however it is written. Child elements stay in it as markup, so that it
/// passes no check.
std::string liesText(const XmlResultSet& result, std::size_t spalte) {
    // `front` needs at least one value. `parseHeader` gets here only after `pruefeHeader` has
    // found one in this column.
    const auto [data, length] = result.getRawValues(spalte).front();
    const std::optional<std::string> text = util::xml::simpleContent({data, length});
    return text ? *text : result.getString(spalte);
}

}  // namespace

NdhProcessingService::EmpfaengerData::EmpfaengerData(std::string empfaenger, std::string empfaengerId,
                                                     std::string ndhEmpfaenger, std::string ndhEmpfaengerId)
    : empfaenger(std::move(empfaenger)),
      empfaengerId(std::move(empfaengerId)),
      ndhEmpfaenger(std::move(ndhEmpfaenger)),
      ndhEmpfaengerId(std::move(ndhEmpfaengerId)) {}

void NdhProcessingService::EmpfaengerData::dump() const {
    log(loglevel::info, "EmpfaengerData: Empfaenger = ", empfaenger, ", EmpfaengerId = ", empfaengerId,
        ", NDH-Empfaenger = ", ndhEmpfaenger, ", NDH-EmpfaengerId = ", ndhEmpfaengerId);
}

NdhProcessingService::NdhProcessingService(PropertyList properties, std::unique_ptr<PluginContext> context)
    : NdhProcessingService(std::move(properties), std::move(context), "", "") {}

// The id comes before the recipient here, but after it in `EmpfaengerData`. Both are strings, so
// the compiler does not notice a swap.
NdhProcessingService::NdhProcessingService(PropertyList properties, std::unique_ptr<PluginContext> context,
                                           std::string empfaengerId, std::string empfaenger)
    : OlvernDataProcessingService(std::move(properties), std::move(context)),
      empfaenger_(std::move(empfaenger)),
      empfaengerId_(std::move(empfaengerId)) {}

// Query and result live for this call only; the payload keeps its own copies of the texts.
// `parseHeader` is virtual, so an override in a derived service is used here too.
int NdhProcessingService::readNutzdaten(IProcessingData& job) {
    XmlQuery query;
    XmlResultSet result;
    return parseHeader(job, query, result);
}

int NdhProcessingService::optionalOperation2() {
    return resultcode::nichtUnterstuetzt;
}

int NdhProcessingService::optionalOperation3() {
    return resultcode::nichtUnterstuetzt;
}

int NdhProcessingService::process(IProcessingData& job, IDefdatenService& defdaten, IResultCollector& /*ergebnis*/) {
    // The cast gives null for a missing payload as well as for one of another type, and both end
    // as an internal error.
    const auto* daten = dynamic_cast<const EmpfaengerData*>(job.getNutzdaten());
    if (daten == nullptr) {
        log(loglevel::error, "Es liegen keine passenden Empfaenger-Daten zum Uebertragen vor");
        return resultcode::internerFehler;
    }
    // The check gets the pair from the header, the next step the pair to report. A fixed recipient
    // therefore cannot hide a wrong one in the document.
    int rc = CheckEmpfaenger(getDataProcessingInfo()).pruefe(daten->ndhEmpfaenger, daten->ndhEmpfaengerId, &defdaten);
    if (rc == resultcode::ok) rc = getBundesland(job, daten->empfaenger, daten->empfaengerId, defdaten);
    // Either step can give this code: the check for a refused office number, `getBundesland` for
    // an office without a state.
    if (rc == resultcode::finanzamtsnummerUngueltig) {
        log(loglevel::error,
            "Konnte kein Bundesland aus der Bundesfinanzamtnummer im NutzdatenHeader bestimmen. "
            "Bundesfinanzamtnummer ungueltig oder unbekannt");
    }
    return rc;
}

int NdhProcessingService::print(IProcessingData& /*job*/, IPrintArgument* /*argument*/, IPrintEngine& /*engine*/) {
    return resultcode::nichtUnterstuetzt;
}

int NdhProcessingService::parseHeader(IProcessingData& job, XmlQuery& query, XmlResultSet& result) {
    const unsigned maxBloecke = getDataProcessingInfo().getAllowMultipleData();
    const Spalten spalten = addSpalten(query, maxBloecke);
    const std::string& xml = job.getXml();
    util::xml::parseXml(result, xml.data(), xml.size(), query, "", nullptr, "UTF-8");
    if (const int rc = pruefeHeader(result, spalten, xml); rc != resultcode::ok) return rc;

    std::string empfaenger;
    std::string empfaengerId;
    try {
        empfaenger = liesText(result, spalten.empfaenger);
        empfaengerId = result.getString(spalten.empfaengerId);
    } catch (const XmlResultSet::ParseException& fehler) {
        log(loglevel::error, "Fehler beim Lesen der XML-Daten: ", fehler.what(), fehler.xpath);
        return resultcode::xmlFehlerhaft;
    }

    // With a limit of 1, a second block gives `sammeldatenNichtErlaubt`. With a limit of 100, 100
    // blocks pass and the 101st gives `zuVieleNutzdatenbloecke`.
    if (spalten.bloecke && result.count(*spalten.bloecke) > maxBloecke) {
        return maxBloecke == 1 ? resultcode::sammeldatenNichtErlaubt : resultcode::zuVieleNutzdatenbloecke;
    }

    // The fixed pair is used whole or not at all. If just one of the two is set, both texts come
    // from the header, so recipient and id always belong together.
    const bool fest = !empfaenger_.empty() && !empfaengerId_.empty();
    // Stays the last step, so that each failure above returns before the job is touched.
    ersetzeNutzdaten(
        job, std::make_unique<EmpfaengerData>(fest ? empfaenger_ : empfaenger, fest ? empfaengerId_ : empfaengerId,
                                              empfaenger, empfaengerId));
    return resultcode::ok;
}

int NdhProcessingService::getBundesland(IProcessingData& job, std::string empfaenger, const std::string& empfaengerId,
                                        IDefdatenService& defdaten) {
    if (empfaengerId == empfaengerid::finanzamt) {
        // The first two digits of the office number select the state: "5133" asks for number 51.
        // `substr` from position 0 also accepts a shorter text.
        empfaenger = defdaten.getLandeskuerzel(util::toInt(empfaenger.substr(0, 2), 0));
        if (empfaenger.empty()) return resultcode::finanzamtsnummerUngueltig;
    }
    IRequestHeader& header = job.getParameters().getRequestHeader();
    header.setEmpfaenger(empfaenger);
    // The id is "L" in each case, since a tax office has been replaced by its state above. With
    // another id, the recipient goes through unchanged.
    header.setEmpfaengerId(empfaengerid::land);
    return resultcode::ok;
}

}  // namespace ulvo::ozu2
