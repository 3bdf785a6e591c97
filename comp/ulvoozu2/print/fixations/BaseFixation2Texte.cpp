// The exports of single texts that `evaluate` does not run.

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "comp/ulvoozu2/Logging.h"
#include "comp/ulvoozu2/payload/OZUDaten.h"
#include "comp/ulvoozu2/print/Druckvariablen.h"
#include "comp/ulvoozu2/print/fixations/BaseFixation2.h"
#include "comp/ulvoozu2/print/fixations/Datenfelder.h"
#include "comp/ulvoozu2/steps/CheckEmpfaenger.h"
#include "host/api/IPrintArgument.h"
#include "util/Conversions.h"
#include "util/StringUtils.h"

namespace ulvo::print2::businesslogic {

using ozu2::log;
namespace loglevel = ozu2::loglevel;

namespace {

using plugin2::iface::IPrintArgument;
using ulvo::util::trim;

constexpr std::string_view beschreibung = "export.block103031.beschreibung";
constexpr std::string_view steuernamen = "export.steuernamen";

struct Zeitraum {
    int nummer;
    const char* text;
};

// Named because `zeitraumText` also falls back on it for an empty period.
constexpr int kalenderjahr = 19;
constexpr Zeitraum zeitraeume[] = {
    {1, "Januar"},
    {2, "Februar"},
    {3, "März"},
    {4, "April"},
    {5, "Mai"},
    {6, "Juni"},
    {7, "Juli"},
    {8, "August"},
    {9, "September"},
    {10, "Oktober"},
    {11, "November"},
    {12, "Dezember"},
    {kalenderjahr, "Kalenderjahr"},
    {41, "1. Kalendervierteljahr"},
    {42, "2. Kalendervierteljahr"},
    {43, "3. Kalendervierteljahr"},
    {44, "4. Kalendervierteljahr"},
};

std::string zeitraumText(const std::string& zeitraum) {
    // Empty text means the whole year and never reaches the conversion, which would throw for it.
    const int nummer = zeitraum.empty() ? kalenderjahr : ulvo::util::toInt(zeitraum);
    const auto* eintrag = std::ranges::find(zeitraeume, nummer, &Zeitraum::nummer);
    if (eintrag != std::end(zeitraeume)) return eintrag->text;
    // A number outside the table, such as 13, is logged and gives an empty text; the caller
    // carries on with the year alone.
    log(loglevel::error, "Quartal/Monat im Veranlagungszeitraum nicht aufloesbar: ", zeitraum, " - wird ignoriert");
    return {};
}

// Writes one numbered variable per sentence: "Eins. Zwei. Drei." gives ".1" "Eins.", ".2" "Zwei."
// and ".3" "Drei.". The separator is a full stop with a blank, so an abbreviation splits too: "z.
// B. so" becomes three pieces.
void exportSatzweise(std::string_view text, SimplyTypedMap& ziel) {
    constexpr std::string_view satzende = ". ";
    int nummer = 0;
    const auto exportiere = [&](std::string_view satz) {
        ziel.setStringVariable(std::string(beschreibung) + '.' + std::to_string(++nummer), satz);
    };
    for (std::size_t punkt = text.find(satzende); punkt != std::string_view::npos; punkt = text.find(satzende)) {
        // `punkt + 1` keeps the full stop with its sentence; the line below then drops the stop
        // and the blank, so the next search starts at the new sentence.
        exportiere(text.substr(0, punkt + 1));
        text.remove_prefix(punkt + satzende.size());
    }
    // The rest has no separator left but still has to go out; a text of one sentence is exported
    // entirely here, as ".1".
    exportiere(text);
    // The unnumbered variable gets a dash, since the text now stands in the numbered ones.
    ziel.setStringVariable(beschreibung, "-");
}

std::optional<std::string> finanzamtname(const ozu2::OZUDaten& block, IPrintArgument* argument) {
    IPrintArgument::FinanzamtTexte texte;
    // The order of the tests matters: the null check has to come before the lookup through
    // `argument`. A recipient who is no tax office is not looked up at all.
    if (block.getEmpfaengerId() != ozu2::empfaengerid::finanzamt || argument == nullptr ||
        argument->getFinanzamt(block.getEmpfaenger(), texte) != 0) {
        return std::nullopt;
    }
    return texte[1].empty() ? texte[0] : texte[0] + ' ' + texte[1];
}

}  // namespace

bool BaseFixation2::exportSteuernummer(const SteuernummerFormatter& formatter, const std::string& steuernummer,
                                       SimplyTypedMap* parameter, SimplyTypedMap* ziel, const std::string& name) {
    std::string text;
    // On failure the variable is not touched, so the caller has to look at the result.
    if (formatter(steuernummer, text) != 0) {
        log(loglevel::error, "Kann Steuernummer nicht in das laenderspezifische Format konvertieren");
        return false;
    }
    ziel->setStringVariable(name, parameter->getText("prefix.steuernummer") + text);
    return true;
}

bool BaseFixation2::exportZeitraum(SimplyTypedMap* ziel, const std::string& name, const std::string& jahr,
                                   const std::string& zeitraum) {
    // Period "41" and year "2020" give "1. Kalendervierteljahr 2020"; an unknown period leaves "
    // 2020" with its leading blank.
    ziel->setStringVariable(name, zeitraumText(zeitraum) + ' ' + jahr);
    return true;
}

void BaseFixation2::exportDokumentTyp(bool a, bool b, const std::string& name1, const std::string& name2,
                                      const std::string& name3, const std::string& name4, const std::string& name5,
                                      SimplyTypedMap* parameter, SimplyTypedMap* ziel) {
    if (!a) {
        ziel->setStringVariable(beschreibung, parameter->getText(b ? name3 : name4));
        ziel->setStringVariable("export.block1030.unterschriftlinie", parameter->getText(name5));
        return;
    }
    const std::string text = parameter->getText(b ? name1 : name2);
    // The document type is read from `ziel`, so it has to be there before this call. Splitting
    // into sentences concerns the texts for `a` alone; the others went out above in one piece.
    if (dokumenttyp::istFzdOderKeeU(ziel->getText(variable::dokumentTyp))) {
        exportSatzweise(text, *ziel);
    } else {
        ziel->setStringVariable(beschreibung, text);
    }
}

void BaseFixation2::exportSteuernamen(Datendienst dienst, SimplyTypedMap* parameter, SimplyTypedMap* ziel) {
    const std::string nachnameId = parameter->getText("feldid.stpfl1.nachname");
    const std::string vornameId = parameter->getText("feldid.stpfl1.vorname");
    // No ids at all means that the template asks for no names, which is no error and is not
    // logged.
    if (nachnameId.empty() && vornameId.empty()) return;

    const std::string erster = trim(feldText(*dienst, nachnameId) + feldText(*dienst, vornameId, " "));
    if (!erster.empty()) {
        // Both parts bring a leading blank, which supplies the gap after "und": "N1 V1" and " N2
        // V2" give "N1 V1 und N2 V2".
        const std::string zweiter = feldText(*dienst, parameter->getText("feldid.stpfl2.nachname"), " ") +
                                    feldText(*dienst, parameter->getText("feldid.stpfl2.vorname"), " ");
        ziel->setStringVariable(steuernamen, zweiter.empty() ? erster : trim(erster + " und" + zweiter));
    } else if (parameter->getText("stpfl.name.optional") == variablenwert::ja) {
        // Names declared optional are exported as an empty text; otherwise the variable stays
        // unwritten and the error names both ids.
        ziel->setStringVariable(steuernamen, "");
    } else {
        log(loglevel::error, "Name(n) fuer Steuerpflichtige(r) nicht exportierbar! Entweder >", nachnameId, "< oder >",
            vornameId, "< muss im Nutzdatensatz vorhanden sein.");
    }
}

void BaseFixation2::exportFinanzamtname(IPrintDaten* daten, SimplyTypedMap* ziel) {
    if (daten == nullptr) {
        log(loglevel::error, "Steuerfall ist nicht gesetzt!");
        return;
    }
    // The cast gives null for a missing block as well as for one of another type, so one test
    // covers both.
    const auto* block = dynamic_cast<const ozu2::OZUDaten*>(daten->getNutzdatenblock());
    if (block == nullptr) {
        log(loglevel::error, "Steuerfalldaten liegen nicht im erwarteten Format vor");
        return;
    }

    const std::optional<std::string> name = finanzamtname(*block, daten->getPrintArgument());
    if (!name) {
        log(loglevel::error, "Kann Namen fuer Finanzamt mit Nr=", block->getEmpfaenger(),
            " nicht ermitteln - vermerke Nummer");
    }
    // Written with or without a name: if the lookup fails, the recipient's number takes its place.
    ziel->setStringVariable("export.meta.finanzamtname", name.value_or(block->getEmpfaenger()));
}

void BaseFixation2::exportUnterfallart(const std::string& unterfallart, SimplyTypedMap* ziel) {
    ziel->setStringVariable("export.meta.unterfallart", unterfallart);
}

}  // namespace ulvo::print2::businesslogic
