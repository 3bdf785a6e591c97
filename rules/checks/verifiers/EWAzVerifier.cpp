/*
 * Checks assessment file numbers and converts them between the internal and the display form,
 * guided by the state's row in the table of states. A check settles the layout, the tax office,
 * the kind digit and the check digit in turn, and the first failure decides the id. Conversion to
 * the internal form restores the hidden office digits and the kind digit after matching the
 * layout; the opposite direction runs the full check first and then removes them. All
 * state-specific check-digit methods work on the number without its kind digit.
 */
#include "rules/checks/verifiers/EWAzVerifier.h"

#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "rules/checks/catalogue/ErrorKeys.h"
#include "rules/checks/catalogue/UtilFehlerLookup.h"
#include "rules/checks/verifiers/AktenzeichenFinanzaemter.h"
#include "rules/checks/verifiers/AktenzeichenLaender.h"
#include "rules/checks/verifiers/FehlerIds.h"
#include "rules/checks/verifiers/SteuernummerVerifier.h"
#include "rules/checks/verifiers/Ziffern.h"
#include "rules/core/support/IDefdatenSteuernummer.h"
#include "rules/core/support/Regex.h"
#include "rules/core/support/Text.h"

namespace olvernrules_48_0 {
namespace {

/// The kind digit follows the tax-office number.
constexpr std::size_t artStelle = 4;

constexpr char ungueltigesAktenzeichen[] = "Sie haben ein ungültiges Aktenzeichen angegeben.";

void verlangeDienst(const IDefdatenSteuernummer* defdaten) {
    if (defdaten == nullptr) throw std::invalid_argument("Der Parameter IDefdatenSteuernummer ist nullptr.");
}

bool hatAufbau(const std::string& wert, const AktenzeichenLand& land) {
    static const Regex aufbau("([0-9]{2})([0-9]{2})([045])[0-9]{8,14}");
    // The pattern allows 13 to 19 digits, and the size test then demands the state's exact length,
    // for example 19 where the check digit is at position 18. The fixed positions read later
    // depend on both.
    if (!aufbau.matches(wert) || wert.size() != static_cast<std::size_t>(land.pruefzifferStelle) + 1) return false;
    if (land.kuerzel == "SH") return pruefeBezirkSH(wert);
    if (land.kuerzel == "NW") return pruefeKennzifferNW(wert);
    return true;
}

std::string ohneArtKennziffer(std::string wert) {
    wert.erase(artStelle, 1);
    return wert;
}

bool hatRichtigePruefziffer(const std::string& wert, const AktenzeichenLand& land, IDefdatenSteuernummer* defdaten) {
    // This method has no row in the weight table of pruefePruefziffer, which would throw for it,
    // so it has to branch off here.
    if (land.pruefverfahren == aktenzeichenverfahren::steuernummer) {
        return SteuernummerVerifier::pruefeSteuernummer(wert, defdaten, SteuernummerVerifier::getBundesformRegex(),
                                                        true) == fehlerid::gueltig;
    }
    // The position of the check digit, counted from 0, equals the length once the kind digit is
    // gone: 19 digits with the check digit at 18 become 18.
    return pruefePruefziffer(ohneArtKennziffer(wert), land.pruefzifferStelle, land.pruefverfahren);
}

}  // namespace

EWAzVerifier& EWAzVerifier::getInstance() {
    static EWAzVerifier verifier;
    return verifier;
}

unsigned EWAzVerifier::pruefe(const std::string& wert, IDefdatenSteuernummer* defdaten) const {
    verlangeDienst(defdaten);
    // Nothing but digits can pass, and their state number can be read without an exception.
    if (!istZiffernfolge(wert)) return fehlerid::aktenzeichenAufbau;
    return pruefeAktenzeichen(wert, ermittleBundeslandnummer(wert), defdaten);
}

unsigned EWAzVerifier::pruefeAktenzeichen(const std::string& wert, int land, IDefdatenSteuernummer* defdaten) {
    const AktenzeichenLand* regeln = findeAktenzeichenLand(land);
    // Besides giving the id, this keeps malformed values from the fixed positions below.
    if (regeln == nullptr || !hatAufbau(wert, *regeln)) return fehlerid::aktenzeichenAufbau;
    const int finanzamt = alsZahl(std::string_view(wert).substr(0, artStelle));
    // The data service is asked only about offices that the built-in list lacks.
    if (!istGelistetesFinanzamt(finanzamt) && !defdaten->weitereAbfrage(finanzamt))
        return fehlerid::aktenzeichenFinanzamt;
    // The layout pattern lets 0, 4 and 5 through for every state; here the digit must be the
    // state's own, such as 5 for NW.
    if (wert[artStelle] != regeln->artKennziffer) return fehlerid::aktenzeichenArt;
    return hatRichtigePruefziffer(wert, *regeln, defdaten) ? fehlerid::gueltig : fehlerid::aktenzeichenPruefziffer;
}

IFeldtypVordefiniert::Konvertierung EWAzVerifier::konvertiereNachIntern(const std::string& wert,
                                                                        IDefdatenSteuernummer* defdaten) const {
    verlangeDienst(defdaten);
    const std::size_t at = wert.find('@');
    // Without an "@" the abbreviation is empty and matches no row, so the code below the next test
    // can rely on a valid position.
    const std::string kuerzel = at == std::string::npos ? std::string() : wert.substr(at + 1);
    const AktenzeichenLand* land = findeAktenzeichenLand(kuerzel);
    // On failure the value is handed back unchanged together with the message. The null test must
    // come first, as the last test uses the row.
    if (land == nullptr || !defdaten->isLaenderkuerzel(kuerzel) || !land->getLayoutRegex().matches(wert)) {
        return {wert, ungueltigesAktenzeichen};
    }

    const std::string ziffern = replaceChars(std::string_view(wert).substr(0, at), aktenzeichenTrennzeichen, "");
    const auto stellen = static_cast<std::size_t>(land->finanzamtStellen);
    std::string finanzamt;
    bildeFinanzamtsnummer(finanzamt, land->nummer, ziffern.substr(0, stellen), land->finanzamtStellen);
    // The completed office number has to belong to the state named after the "@"; for BY it must
    // begin with 9.
    if (!finanzamt.starts_with(std::to_string(land->nummer))) return {wert, ungueltigesAktenzeichen};
    // The kind digit is not part of the display form, so it is put back from the table, between
    // the office and the remaining digits.
    return {finanzamt + land->artKennziffer + ziffern.substr(stellen), ""};
}

IFeldtypVordefiniert::Konvertierung EWAzVerifier::konvertiereNachDarstellung(const std::string& wert,
                                                                             IDefdatenSteuernummer* defdaten) const {
    if (const unsigned id = pruefe(wert, defdaten); id != fehlerid::gueltig) {
        const std::string grund =
            UtilFehlerLookup().getFehlertext(errorkey::ungueltigesEinheitswertAktenzeichen, static_cast<int>(id));
        return {wert, "Konvertiere nur gültige Aktenzeichen. " + grund};
    }
    // The row cannot be null here, because the check above has already found it for the same
    // number.
    const AktenzeichenLand& land = *findeAktenzeichenLand(ermittleBundeslandnummer(wert));
    // BY shows three office digits, so 4 - 3 = 1 is hidden, and 19 internal digits become 17 in
    // the display form; BW hides two and shows 16.
    const std::size_t verborgen = artStelle - static_cast<std::size_t>(land.finanzamtStellen);
    return {ohneArtKennziffer(wert).substr(verborgen) + '@' + std::string(land.kuerzel), ""};
}

void EWAzVerifier::bildeFinanzamtsnummer(std::string& finanzamt, int land, const std::string& finanzamtTeil,
                                         int stellen) {
    SteuernummerVerifier::bildeFinanzamtsnummer(finanzamt, land, finanzamtTeil, stellen);
}

bool pruefeBezirkSH(const std::string& wert) {
    // Reads the three digits after the kind digit. Anything unreadable counts as 0 and fails the
    // range test.
    const int bezirk = liesGanzzahl(std::string_view(wert).substr(5, 3)).value_or(0);
    return bezirk >= 1 && bezirk <= 898;
}

bool pruefeKennzifferNW(const std::string& wert) {
    // The ninth digit of the internal form must be 1 or 3.
    return contains("13", wert.at(8));
}

// Each row pairs a method with one weight for each digit before the check digit: 17 weights for 18
// digits, 13 for the 14 digits of NW. A weight of 0 leaves a digit out of the sum.
bool pruefePruefziffer(const std::string& ohneArt, int laenge, int verfahren) {
    static const struct {
        int nummer;
        decltype(&pruefeGewichteteSumme) pruefe;
        std::vector<int> gewichte;
    } tabelle[] = {
        {aktenzeichenverfahren::bayern, pruefeGewichteteSumme, {0, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2}},
        {aktenzeichenverfahren::badenWuerttemberg,
         pruefeQuersummenVerfahren,
         {0, 0, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2}},
        {aktenzeichenverfahren::niedersachsen,
         pruefeGewichteteSumme,
         {0, 0, 1, 3, 7, 1, 3, 7, 1, 3, 7, 1, 3, 7, 1, 3, 7}},
        {aktenzeichenverfahren::nordrheinWestfalen, pruefeGewichteteSumme, {0, 1, 2, 3, 4, 7, 8, 9, 2, 3, 4, 7, 8}},
    };
    for (const auto& zeile : tabelle) {
        if (zeile.nummer != verfahren) continue;
        // Reads from the last expected digit to the end; if that is no number, the check fails
        // without running the method.
        const auto pruefziffer = liesGanzzahl(std::string_view(ohneArt).substr(static_cast<std::size_t>(laenge - 1)));
        return pruefziffer && zeile.pruefe(ohneArt, *pruefziffer, zeile.gewichte);
    }
    throw std::runtime_error("Es wird kein Prüfziffernverfahren mit der Bezeichnung \"" + std::to_string(verfahren) +
                             "\" unterstützt.");
}

bool pruefeGewichteteSumme(const std::string& ohneArt, int pruefziffer, const std::vector<int>& gewichte) {
    return pruefziffer == einerstelle(gewichteteSumme(alsZiffern(ohneArt), gewichte));
}

bool pruefeQuersummenVerfahren(const std::string& ohneArt, int pruefziffer, const std::vector<int>& gewichte) {
    int summe = 0;
    // A product of two digits counts with the sum of its digits: 7 under the weight 2 gives 14 and
    // adds 1 + 4 = 5. The number must have at least as many digits as there are weights, or at()
    // throws.
    for (std::size_t i = 0; i < gewichte.size(); ++i) summe += quersumme(alsZiffer(ohneArt.at(i)) * gewichte[i]);
    return pruefziffer == komplement(summe, 10);
}

}  // namespace olvernrules_48_0
