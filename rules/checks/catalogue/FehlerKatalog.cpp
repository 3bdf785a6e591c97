/*
 * Parses the JSON catalogue into two maps: runtime texts by id, and verifier texts by error key
 * and then id. initialisiere() fills a new object through liesEintraege(), which translates the
 * placeholders of each text it stores and throws on duplicates or a wrong number of runtime texts.
 * The lookups return references into the maps, so the catalogue must outlive them.
 */
#include "rules/checks/catalogue/FehlerKatalog.h"

#include <sstream>
#include <stdexcept>
#include <utility>

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include "resources/fehlerkatalog.h"
#include "rules/checks/catalogue/Platzhalter.h"
#include "rules/checks/catalogue/RuntimeFormalErrorEnum.h"
#include "rules/checks/verifiers/FehlerIds.h"
#include "rules/core/support/Text.h"

namespace olvernrules_48_0 {
namespace {

// Applied from top to bottom to the whole text. The closing bracket keeps similar names apart:
// "<AnzahlNachkommastellen>" does not match inside "<AnzahlNachkommastellenBis>". The dollar signs
// stay around fieldName but vanish around the path name, so "$<FeldPfadname>$" becomes
// "<fieldPathName>". "<DezimalTrenner>" is translated only in the two surroundings spelled out
// here.
constexpr std::pair<std::string_view, std::string_view> uebersetzungen[] = {
    {"$<FeldName>.Wert$", platzhalter::fieldValue},
    {"$<FeldName>$", "$<fieldName>$"},
    {"$<FeldSchluessel>$", "$<fieldName>$"},
    {"$<FeldPfadname>$", platzhalter::fieldPathName},
    {"$<KontextName>$", platzhalter::groupName},
    {"<AnzahlIndicesAngegeben>", platzhalter::numberOfIndicesSpecified},
    {"<AnzahlIndicesErwartet>", platzhalter::numberOfIndicesExpected},
    {"<KontextIndexAngegeben>", platzhalter::groupIndexSpecified},
    {"<MaxKontextIndex>", platzhalter::maxGroupIndex},
    {"<MinLaenge>", platzhalter::minLength},
    {"<MaxLaenge>", platzhalter::maxLength},
    {"<MinWert>", platzhalter::minValue},
    {"<MaxWert>", platzhalter::maxValue},
    {"<AnzahlVorkommastellen>", platzhalter::numberOfDigitsBeforeDecimalPoint},
    {"<AnzahlNachkommastellen>", platzhalter::numberOfDecimalPlaces},
    {"<AnzahlNachkommastellenBis>", platzhalter::maxNumberOfDecimalPlaces},
    {"<WahrWert>", platzhalter::trueValue},
    {"<FalschWert>", platzhalter::falseValue},
    {"<Datumformat>", platzhalter::dateFormat},
    {"<Datumsbereichsformat>", platzhalter::timeIntervalFormat},
    {"0<DezimalTrenner>00", "0<decimalSeparator>00"},
    {"0<DezimalTrenner><Nullen>", "0<decimalSeparator><zeros>"},
    {"<DezimalTrennerFalsch>", platzhalter::decimalSeparatorInvalid},
    {"<NullWert>", "0"},
};

}  // namespace

std::string getKatalogText() {
    return std::string(ulvo::resources::fehlerkatalog.bytes);
}

std::string uebersetzePlatzhalter(const std::string& text) {
    // This one stands in for an enumeration's own error text, and so takes the placeholder of those texts.
    if (text == "Das Feld '$<FeldName>$' enthält einen ungültigen Wert.") {
        // Returned before the table runs, which would put $<fieldName>$ here. Only this exact
        // sentence is caught.
        return "Das Feld '$Feld$' enthält einen ungültigen Wert.";
    }
    std::string ergebnis = text;
    for (const auto& [deutsch, ersatz] : uebersetzungen) ergebnis = replaceAll(std::move(ergebnis), deutsch, ersatz);
    return ergebnis;
}

FehlerKatalog FehlerKatalog::initialisiere(std::string_view dokument) {
    FehlerKatalog katalog;
    // Boost's JSON and property tree errors derive from std::runtime_error, so a syntax error, a
    // missing node and the throws of the add functions all get the same prefix.
    try {
        katalog.liesEintraege(dokument);
    } catch (const std::runtime_error& fehler) {
        throw std::runtime_error(std::string("Fehler beim Initialisieren der Fehlertexte: ") + fehler.what());
    }
    return katalog;
}

void FehlerKatalog::liesEintraege(std::string_view dokument) {
    std::istringstream eingabe{std::string(dokument)};
    boost::property_tree::ptree wurzel;
    boost::property_tree::read_json(eingabe, wurzel);

    for (const auto& element : wurzel.get_child("formalErrors")) {
        const auto& eintrag = element.second;
        const auto errorKey = eintrag.get<std::string>("errorKey");
        const auto text = eintrag.get<std::string>("errorText");
        // An entry with both ids counts as a verifier text only, and one with neither is passed
        // over. An id that is no integer counts as absent.
        if (const auto fehlerId = eintrag.get_optional<int>("feldTypVordefiniertFehlerId")) {
            addVerifierText(errorKey, *fehlerId, uebersetzePlatzhalter(text));
        } else if (const auto runtimeId = eintrag.get_optional<int>("runtimeFormalError")) {
            addRuntimeText(*runtimeId, uebersetzePlatzhalter(text));
        }
    }
    // As addRuntimeText() refuses duplicates, the size is the number of different ids: 85 or 87 of
    // them are refused alike.
    if (std::ssize(runtimeFehlertexte_) != anzahlRuntimeFormalErrors) {
        throw std::runtime_error("Nicht für alle RuntimeFormalErrorEnum ist ein Eintrag vorhanden.");
    }
}

void FehlerKatalog::addRuntimeText(int runtimeFormalError, std::string text) {
    if (!runtimeFehlertexte_.emplace(runtimeFormalError, std::move(text)).second) {
        throw std::runtime_error("Mehrmals verwendeter runtimeFormalError " + toString(runtimeFormalError));
    }
}

void FehlerKatalog::addVerifierText(const std::string& errorKey, int fehlerId, std::string text) {
    auto& texte = fehlertexteNachErrorKey_[errorKey];
    if (!texte.emplace(fehlerId, std::move(text)).second) {
        throw std::runtime_error("Mehrmals verwendete feldTypVordefiniertFehlerId " + toString(fehlerId));
    }
    // An entry under this id answers for its whole key, so it must be alone. Checking after the
    // insertion makes the order in the document irrelevant: whichever of two entries comes second,
    // the size is 2 and this throws.
    if (texte.size() > 1 && texte.contains(ERRORKEY_VERWENDET_KEINE_FEHLERIDS)) {
        throw std::runtime_error(
            "feldTypVordefiniertFehlerId ERRORKEY_VERWENDET_KEINE_FEHLERIDS muß einziger Eintrag in der "
            "FehlerIdZuFehlertextMap sein");
    }
}

const std::string& FehlerKatalog::runtimeText(int runtimeFormalError) const {
    const auto eintrag = runtimeFehlertexte_.find(runtimeFormalError);
    if (eintrag == runtimeFehlertexte_.end()) {
        throw std::runtime_error("Unbekannte fehlerId '" + toString(runtimeFormalError) + "'\n");
    }
    return eintrag->second;
}

const std::string& FehlerKatalog::verifierText(const std::string& errorKey, int fehlerId) const {
    if (const auto texte = fehlertexteNachErrorKey_.find(errorKey); texte != fehlertexteNachErrorKey_.end()) {
        // The special id is tried first and matches whatever fehlerId was asked for. It hides no
        // other text, because addVerifierText() lets it stand only alone.
        for (const int id : {ERRORKEY_VERWENDET_KEINE_FEHLERIDS, fehlerId}) {
            if (const auto eintrag = texte->second.find(id); eintrag != texte->second.end()) return eintrag->second;
        }
    }
    throw std::runtime_error("Unbekannte Kombination aus errorKey '" + errorKey + "' und fehlerId '" +
                             toString(fehlerId) + "'\n");
}

}  // namespace olvernrules_48_0
