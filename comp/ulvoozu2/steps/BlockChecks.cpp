/*
 * Three independent steps that each examine one data block and return `ok` or the code of the
 * refusal. The Info check and the content check compare texts that the block hands out, while the
 * Eingefuegt check looks up each visited entry in the meta data. Only `CheckContent` can add a
 * finding to the result collector; the other two report through log and code.
 */
#include "comp/ulvoozu2/steps/BlockChecks.h"

#include <algorithm>

#include "comp/ulvoozu2/Logging.h"
#include "comp/ulvoozu2/steps/NutzdatenZugriff.h"
#include "rules/core/meta/Schluessel.h"
#include "util/StringUtils.h"

namespace ulvo::ozu2 {
namespace {

// `unbekannt` leads to a warning, `eingefuegt` to a refusal, and `gewoehnlich` passes silently.
enum class Feldart { unbekannt, eingefuegt, gewoehnlich };

Feldart bestimmeFeldart(const IMetaDatenartVZApp& meta, const std::string& pfad) {
    using namespace olvernrules_48_0;
    const IMetaFeld* feld = suche(meta, KEY_MetaFeld, pfad);
    if (feld == nullptr) return Feldart::unbekannt;
    const std::string& kennzeichen = lies(*feld, feldkey::eingefuegtKennzeichen);
    return kennzeichen == "J" || kennzeichen == "P" ? Feldart::eingefuegt : Feldart::gewoehnlich;
}

}  // namespace

int CheckNdhZusatzInfo::execute(IProcessingParameters& /*parameter*/, OZUDaten& nutzdaten,
                                ProcessingContext& /*kontext*/, IResultCollector& /*ergebnis*/) {
    for (const std::string& info : nutzdaten.getTexte()) {
        if (const int rc = pruefe(info); rc != resultcode::ok) return rc;
    }
    return resultcode::ok;
}

int CheckNdhZusatzInfo::pruefe(const std::string& info) {
    // Only the very start counts: "#!abc" is refused, while " #!abc" and an empty text pass.
    if (!info.starts_with("#!")) return resultcode::ok;
    log(loglevel::error,
        "In einem NutzdatenHeader beginnt der Inhalt eines Zusatz/Info-Elements mit der Zeichenfolge \"#!\".");
    return resultcode::xmlFehlerhaft;
}

CheckContent::CheckContent(const std::string& feldName, Getter getter, const std::string& erlaubteWerte, int fehlerId,
                           const std::string& fehlerText)
    : CheckContent(feldName, getter, erlaubteWerte, resultcode::fehlerGefunden) {
    // The code `fehlerGefunden`, passed on above, is what makes `execute` use this id and text for
    // a finding.
    fehlerId_ = fehlerId;
    fehlerText_ = fehlerText;
}

// "10,11;12" gives the three accepted values "10", "11" and "12".
CheckContent::CheckContent(const std::string& feldName, Getter getter, const std::string& erlaubteWerte, int resultCode)
    : feldName_(feldName), getter_(getter), erlaubt_(util::split(erlaubteWerte, ",:;")), resultCode_(resultCode) {}

int CheckContent::execute(IProcessingParameters& /*parameter*/, OZUDaten& nutzdaten, ProcessingContext& /*kontext*/,
                          IResultCollector& ergebnis) {
    // The text of the block is trimmed, so " 10 " matches an accepted "10". Apart from that the
    // comparison is exact, including case.
    const std::string wert = util::trim((nutzdaten.*getter_)());
    if (std::ranges::find(erlaubt_, wert) != erlaubt_.end()) return resultcode::ok;

    log(loglevel::error, '"', feldName_, "\" ist nicht ", util::joinAlternatives(erlaubt_));
    if (resultCode_ == resultcode::fehlerGefunden) {
        ergebnis.addNutzdatenblockFehlerText(nutzdaten.getNutzdatenTicket(), fehlerId_, fehlerText_);
    }
    return resultCode_;
}

int CheckEingefuegtKennzeichen::execute(IProcessingParameters& /*parameter*/, OZUDaten& nutzdaten,
                                        ProcessingContext& /*kontext*/, IResultCollector& /*ergebnis*/) {
    bool gefunden = false;
    const auto befrageMeta = [this](const std::string& pfad) { return bestimmeFeldart(*meta_, pfad); };
    const auto pruefe = [&gefunden](const IIdentifier& feld, Feldart art) {
        if (art == Feldart::unbekannt) {
            log(loglevel::warning, "Unbekanntes Feld \"", feld.getPfad(),
                "\" - Meta-Informationen nicht gefunden, evtl. ist der XML-Datensatz nicht korrekt aufgebaut.");
        } else if (art == Feldart::eingefuegt) {
            log(loglevel::error, "Nutzdaten enthalten das Feld \"", feld.getPfad(),
                "\" mit dem Eingefuegt-Kennzeichen \"J\" oder \"P\"");
            // `pruefe` returns nothing, so the visit goes on after a hit and the flag carries the
            // result out of it.
            gefunden = true;
        }
    };

    // A failure of the visit itself goes before the flag, even if a refused field was already
    // seen.
    if (const int code = besucheEintraege(nutzdaten, befrageMeta, pruefe); code != resultcode::ok) return code;
    return gefunden ? resultcode::eingefuegtesFeld : resultcode::ok;
}

}  // namespace ulvo::ozu2
