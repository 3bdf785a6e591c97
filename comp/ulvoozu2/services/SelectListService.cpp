/*
 * Gathers the values of open enumeration fields from the rules' meta data and writes them as one
 * XML document. `getSelectList` either walks all containers, if the field name is empty, or looks
 * up the one field; both ways fill the same map through `nimmAuf`, and `schreibe` turns it into
 * XML. `SelectEmptyListService` answers each request with the code for no list.
 */
#include "comp/ulvoozu2/services/SelectListService.h"

#include <map>
#include <utility>
#include <vector>

#include "comp/ulvoozu2/Logging.h"
#include "comp/ulvoozu2/ResultCodes.h"
#include "rules/checks/formats/IFormatDefinition.h"
#include "rules/core/controller/IXQValidator.h"
#include "rules/core/meta/Schluessel.h"
#include "util/xml/XmlStreamWriter.h"

namespace ulvo::ozu2 {

using namespace olvernrules_48_0;
using plugin2::iface::PluginContext;

namespace {

constexpr char auswahlListenNamespace[] = "http://www.olvern.example/UlvoXML/1.0/UlvoGetAuswahlListen";
constexpr char feldkennung[] = "Feldkennung";

/// Field name -> offered values.
using Auswahllisten = std::map<std::string, std::vector<std::string>>;

// A field without a type, or with another type, is passed over without an error. Asking for such a
// field by name thus ends in `keineAuswahlliste`.
void nimmAuf(const std::string& name, const IMetaFeld& feld, Auswahllisten& listen) {
    const std::string* feldtyp = liesOptional(feld, feldkey::feldtyp);
    if (feldtyp != nullptr && *feldtyp == feldtypname::offeneEnumeration) {
        // If a name occurs again, the list found first stays.
        listen.try_emplace(name, lies(feld, feldkey::enumerationWerte));
    }
}

/// Depth first. Stops with false at a field that has no `namensKey`.
bool sammle(const std::vector<const IMetaContainer*>& containerListe, const feldkey::Key<std::string>& namensKey,
            Auswahllisten& listen) {
    for (const IMetaContainer* container : containerListe) {
        for (const IMetaFeld* feld : lies(*container, containerkey::felderListe)) {
            const std::string* name = liesOptional(*feld, namensKey);
            // What was gathered up to here stays in `listen`, and the caller still writes it.
            if (name == nullptr) return false;
            nimmAuf(*name, *feld, listen);
        }
        // The container's own fields come before those of its children. A container without
        // children ends the recursion, as the loop then has nothing to visit.
        if (!sammle(lies(*container, containerkey::containerListe), namensKey, listen)) return false;
    }
    return true;
}

bool sammleAlle(const IMetaDatenartVZApp& meta, Auswahllisten& listen) {
    const bool* k58tr = liesOptional(meta, datenartkey::k58tr);
    // A missing flag counts as false and selects the plain name; only a flag that is present and
    // true selects the path name.
    const auto& namensKey = k58tr != nullptr && *k58tr ? feldkey::pfadName : feldkey::name;
    return sammle(lies(meta, datenartkey::containerListe), namensKey, listen);
}

void schreibe(const Auswahllisten& listen, std::string& xml) {
    // Without lists, `xml` is left as it is, with no empty root element. `getSelectList` tells by
    // this that there was nothing to offer.
    if (listen.empty()) return;
    util::xml::XmlStreamWriter writer(&xml, "UTF-8", /*autoFormatting=*/true);
    writer.setDefaultNamespace(auswahlListenNamespace);
    writer.writeStartDocument();
    writer.writeStartElement("UlvoGetAuswahlListen");
    // The map yields the fields sorted by name, while the values keep the order of the meta data.
    // A field with the values "A" and "B" becomes one AuswahlListe with a Feldkennung and two
    // ListenElement entries.
    for (const auto& [name, werte] : listen) {
        writer.writeStartElement("AuswahlListe");
        writer.writeTextElement(feldkennung, name);
        for (const std::string& wert : werte) writer.writeTextElement("ListenElement", wert);
        writer.writeEndElement();
    }
    writer.writeEndDocument();
}

void logKeineInformationen(int level, std::string_view feld) {
    log(level, "Keine Informationen zu Feld ", feld, " gefunden.");
}

}  // namespace

SelectListService::SelectListService(const IXQValidator& validator, std::unique_ptr<PluginContext> context)
    : BasePluginService(std::move(context)), meta_(validator.getMeta()) {}

int SelectListService::getSelectList(const std::string& feld, std::string& xml) {
    const TraceScope trace(loglevel::info, "ulvo::ozu2::SelectListService::getSelectList");

    Auswahllisten listen;
    if (feld.empty()) {
        if (!sammleAlle(*meta_, listen)) {
            logKeineInformationen(loglevel::error, feldkennung);
            // The lists found before the nameless field are still handed out, along with the error
            // code.
            schreibe(listen, xml);
            return resultcode::internerFehler;
        }
    } else if (const IMetaFeld* metaFeld = suche(*meta_, KEY_MetaFeld, feld)) {
        // The requested name serves as key, so the Feldkennung in the XML is the text that the
        // caller passed.
        nimmAuf(feld, *metaFeld, listen);
    } else {
        logKeineInformationen(loglevel::debug, feld);
        return resultcode::keineAuswahlliste;
    }

    schreibe(listen, xml);
    // Takes an `xml` that was empty on entry: only then does empty mean that `schreibe` wrote
    // nothing.
    if (xml.empty()) {
        log(loglevel::info, "Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden.");
        return resultcode::keineAuswahlliste;
    }
    return resultcode::ok;
}

SelectEmptyListService::SelectEmptyListService(std::unique_ptr<PluginContext> context)
    : BasePluginService(std::move(context)) {}

int SelectEmptyListService::getSelectList(const std::string& /*feld*/, std::string& /*xml*/) {
    return resultcode::keineAuswahlliste;
}

}  // namespace ulvo::ozu2
