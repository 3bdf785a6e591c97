/*
 * Checks tax numbers and converts them between the 13-digit federal form and a state's own layout.
 * `pruefeSteuernummer` is the common path: pattern, office, district, negative list and check
 * digit, where the first fault decides the id. Later stages rely on earlier ones, since digits are
 * read by position and the check-digit method is looked up by state, office and district. Typed
 * input goes through `konvertiereNachIntern`, which rebuilds the federal form without judging its
 * check digit, and needs `pruefe` afterwards. The verifiers hold no state; the rules come from the
 * data service passed with each call.
 */
#include "rules/checks/verifiers/SteuernummerVerifier.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "rules/checks/verifiers/FehlerIds.h"
#include "rules/checks/verifiers/Ziffern.h"
#include "rules/core/support/IDefdatenSteuernummer.h"
#include "rules/core/support/Regex.h"
#include "rules/core/support/Text.h"

namespace olvernrules_48_0 {
namespace {

// The federal form.
constexpr std::size_t landStellen = 2;
constexpr std::size_t finanzamtStellen = 4;
// Counted from zero. Position 4, between office and district, holds the fixed 0.
constexpr std::size_t bezirkStelle = 5;
// Position of the check digit and, equally, the count of digits before it. It therefore serves as
// the required number of factors and, plus one, as the full length.
constexpr std::size_t pruefzifferStelle = 12;

/// Stands for a tax office or a district that the value does not give.
constexpr int nichtLesbar = -1;

constexpr char ungueltigeSteuernummer[] = "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben.";

// Conversion cannot do without the state's layout, whereas the checks accept a null service.
void verlangeDienst(const IDefdatenSteuernummer* defdaten) {
    if (defdaten == nullptr) {
        throw std::runtime_error(
            "Die Convert-Methode im SteuernummerVerifier benoetigt eine gueltige defdatenSteuernummer! "
            "(IMetafeld::convert)");
    }
}

int leseFinanzamt(const RegexMatcher& treffer) {
    return liesGanzzahl(treffer.group(1) + treffer.group(2)).value_or(nichtLesbar);
}

// Expects digits at the front; both callers have validated the value before.
int leseLand(std::string_view bundesform) {
    return alsZahl(bundesform.substr(0, landStellen));
}

const Regex& getNegativmuster(const std::string& muster) {
    try {
        return getRegex(muster);
    } catch (const std::runtime_error&) {
        throw std::runtime_error("Das Negativmuster \"" + muster + "\" hat eine ungueltige Syntax.");
    }
}

// Patterns are compiled as they are reached, so a malformed one throws only if no earlier pattern
// matches.
bool stehtAufNegativliste(const std::string& wert, const IDefdatenSteuernummer::NegativListe& liste) {
    return std::ranges::any_of(liste,
                               [&](const auto& eintrag) { return getNegativmuster(eintrag.first).matches(wert); });
}

bool hatRichtigePruefziffer(const std::string& wert, const IPruefziffernverfahrenDefinition& verfahren) {
    using Verifier = SteuernummerVerifier;
    const std::vector<int>& faktoren = verfahren.getZahlenfolge1();
    if (faktoren.size() != pruefzifferStelle) {
        throw std::runtime_error(
            "Der Array mit den im Pruefziffernverfahren notwendigen Faktoren hat nicht die erwartete Laenge 12.");
    }
    const std::vector<int>& summanden = verfahren.getZahlenfolge2();
    // `pruefeSteuernummer` has already made sure of 13 digits, which this access by position
    // needs.
    const int pruefziffer = alsZiffer(wert[pruefzifferStelle]);
    const std::string& name = verfahren.getVerfahren();
    if (name == "11er-Verfahren") return Verifier::pruefe11erVerfahren(wert, pruefziffer, faktoren);
    if (name == "2er-Verfahren") return Verifier::pruefe2erVerfahren(wert, pruefziffer, faktoren, summanden);
    if (name == "modifiziertes 11er-Verfahren")
        return Verifier::pruefeModifiziertes11erVerfahren(wert, pruefziffer, faktoren);
    if (name == "11er-Verfahren-NRW") return Verifier::pruefe11erVerfahrenNRW(wert, pruefziffer, faktoren);
    // A method name that is none of the four counts as a wrong check digit, not as an error of the
    // service.
    return false;
}

/// `landText` is what follows the "@" of `laenderform`.
std::optional<std::string> bildeBundesform(const std::string& laenderform, std::string_view landText,
                                           IDefdatenSteuernummer& defdaten) {
    const auto land = liesGanzzahl(landText);
    if (!land) return std::nullopt;
    const IFormatierung& layout = defdaten.getFormatierung(*land);
    RegexMatcher teile(SteuernummerVerifier::getOberflaechenRegex(layout), laenderform);
    if (!teile.matches()) return std::nullopt;

    std::string finanzamt;
    SteuernummerVerifier::bildeFinanzamtsnummer(finanzamt, *land, teile.group(1), layout.getStellen2());
    // The office number must begin with the state number as typed. With three office digits, state
    // 51 supplies only its 5: office part 133 gives 5133 and fits, while 233 gives 5233 and is
    // refused.
    if (finanzamt.size() < landStellen || finanzamt.substr(0, landStellen) != landText) return std::nullopt;
    // The inserted 0 is the fixed fifth digit that the federal pattern demands. For
    // 93/815/08152@28 the parts are 2893, 0, 815, 0815 and 2.
    return finanzamt + '0' + teile.group(2) + teile.group(3) + teile.group(4);
}

// The reverse of `bildeBundesform`. With two office, three district and four number digits and "/"
// as second and third separator, 2893081508152 is cut into 93, 815, 0815 and 2 and becomes
// 93/815/08152@28.
std::string bildeLaenderform(const std::string& bundesform, const IFormatierung& layout) {
    const auto amt = static_cast<std::size_t>(layout.getStellen2());
    const auto bezirk = static_cast<std::size_t>(layout.getStellen1());
    const auto nummer = static_cast<std::size_t>(layout.getStellen4());
    // Keeps the office within its four digits and leaves at least the check digit for the last
    // part, which runs to the end of the number.
    if (amt > finanzamtStellen || bezirkStelle + bezirk + nummer > pruefzifferStelle) {
        throw std::out_of_range("the state's layout has more digits than a tax number");
    }
    return layout.getTrenner1() + bundesform.substr(finanzamtStellen - amt, amt) +     //
           layout.getTrenner2() + bundesform.substr(bezirkStelle, bezirk) +            //
           layout.getTrenner3() + bundesform.substr(bezirkStelle + bezirk, nummer) +   //
           layout.getTrenner4() + bundesform.substr(bezirkStelle + bezirk + nummer) +  //
           '@' + bundesform.substr(0, landStellen);
}

}  // namespace

SteuernummerVerifier& SteuernummerVerifier::getInstance() {
    static SteuernummerVerifier verifier;
    return verifier;
}

unsigned SteuernummerVerifier::pruefe(const std::string& wert, IDefdatenSteuernummer* defdaten) const {
    RegexMatcher treffer(getBundesformRegex(), wert);
    if (!treffer.matches()) return fehlerid::steuernummerAufbau;
    if (defdaten == nullptr) return fehlerid::gueltig;
    // The office is looked up here and passed on as a flag, because `BundessteuernummerVerifier`
    // shares the check but has its office fixed by its pattern.
    return pruefeSteuernummer(wert, defdaten, getBundesformRegex(),
                              defdaten->isBundesfinanzamtsnummer(leseFinanzamt(treffer)));
}

IFeldtypVordefiniert::Konvertierung SteuernummerVerifier::konvertiereNachIntern(const std::string& wert,
                                                                                IDefdatenSteuernummer* defdaten) const {
    verlangeDienst(defdaten);
    const std::size_t at = wert.find('@');
    if (at == std::string::npos) {
        throw std::runtime_error("Der uebergebene String \"" + wert +
                                 "\" muss neben der Steuernummer in Oberflaechendarstellung, "
                                 "getrennt durch das Zeichen '@', auch die Bundeslandnummer enthalten.");
    }
    // The two failures above stay outside the try block, so they reach the caller as exceptions.
    // Inside it, a `std::runtime_error` gives the same message as a layout that does not match.
    try {
        const auto bundesform = bildeBundesform(wert, std::string_view(wert).substr(at + 1), *defdaten);
        if (bundesform) return {*bundesform, ""};
    } catch (const std::runtime_error&) {
        // The state number is the user's, and this is how the data service refuses one.
    }
    return {wert, ungueltigeSteuernummer};
}

IFeldtypVordefiniert::Konvertierung SteuernummerVerifier::konvertiereNachDarstellung(
    const std::string& wert, IDefdatenSteuernummer* defdaten) const {
    verlangeDienst(defdaten);
    // Besides refusing bad input, this guarantees the 13 digits that `leseLand` and
    // `bildeLaenderform` cut by position.
    if (!pruefeMitMeldung(wert, defdaten).empty()) return {wert, "Konvertiere nur gültige Steuernummmern."};
    return {bildeLaenderform(wert, defdaten->getFormatierung(leseLand(wert))), ""};
}

std::string SteuernummerVerifier::pruefeMitMeldung(const std::string& wert, IDefdatenSteuernummer* defdaten) const {
    return pruefe(wert, defdaten) == fehlerid::gueltig ? "" : ungueltigeSteuernummer;
}

unsigned SteuernummerVerifier::pruefeSteuernummer(const std::string& wert, IDefdatenSteuernummer* defdaten,
                                                  const Regex& muster, bool finanzamtBekannt) {
    if (defdaten == nullptr) return fehlerid::gueltig;
    RegexMatcher treffer(muster, wert);
    if (!treffer.matches()) return fehlerid::steuernummerAufbau;
    // The pattern comes from the caller, so length and digits are tested again before anything is
    // read by position. A failure here is reported under the office id.
    if (!finanzamtBekannt || wert.size() != pruefzifferStelle + 1 || !istZiffernfolge(wert)) {
        return fehlerid::steuernummerFinanzamt;
    }

    const int land = leseLand(wert);
    int bezirk = nichtLesbar;
    // The return value is not needed: if the layout gives no district digits, `bezirk` stays -1,
    // passes the next test and goes to the service as such. Only a district that reads as 0, such
    // as 000, is refused.
    leseBezirksnummer(bezirk, wert, static_cast<unsigned>(defdaten->getFormatierung(land).getStellen1()));
    if (bezirk == 0) return fehlerid::steuernummerBezirk;
    if (stehtAufNegativliste(wert, defdaten->getListe(land))) return fehlerid::steuernummerNegativliste;

    const auto& verfahren = defdaten->getPruefziffernverfahren(land, leseFinanzamt(treffer), bezirk);
    return hatRichtigePruefziffer(wert, verfahren) ? fehlerid::gueltig : fehlerid::steuernummerPruefziffer;
}

const Regex& SteuernummerVerifier::getBundesformRegex() {
    static const Regex bundesform("([0-9]{2})([0-9]{2})0[0-9]{8}");
    return bundesform;
}

const Regex& SteuernummerVerifier::getOberflaechenRegex(const IFormatierung& layout) {
    const auto gruppe = [](int stellen) { return "([0-9]{" + std::to_string(stellen) + "})"; };
    // For the layout of 93/815/08152@28 this gives
    // ([0-9]{2})/([0-9]{3})/([0-9]{4})([0-9]{1})@([0-9]{2}). `bildeBundesform` reads the groups by
    // number, so a capturing group inside a separator would shift them.
    return getRegex(layout.getTrenner1() + gruppe(layout.getStellen2()) +  //
                    layout.getTrenner2() + gruppe(layout.getStellen1()) +  //
                    layout.getTrenner3() + gruppe(layout.getStellen4()) +  //
                    layout.getTrenner4() + "([0-9]{1})@([0-9]{2})");
}

void SteuernummerVerifier::bildeFinanzamtsnummer(std::string& finanzamt, int land, const std::string& finanzamtTeil,
                                                 int stellen) {
    // State 28 with two office digits 93 gives 2893; with four digits nothing is taken from the
    // state number.
    finanzamt = std::to_string(land).substr(0, finanzamtStellen - static_cast<std::size_t>(stellen)) + finanzamtTeil;
}

bool SteuernummerVerifier::leseBezirksnummer(int& bezirk, const std::string& wert, unsigned anzahl) {
    // Without this test, `substr` would throw for a start beyond the end. A count that reaches
    // past the end is merely cut short.
    if (wert.size() < bezirkStelle) return false;
    const auto gelesen = liesGanzzahl(std::string_view(wert).substr(bezirkStelle, anzahl));
    if (gelesen) bezirk = *gelesen;
    return gelesen.has_value();
}

bool SteuernummerVerifier::pruefe11erVerfahren(const std::string& wert, int pruefziffer,
                                               const std::vector<int>& faktoren) {
    return pruefziffer == komplement(gewichteteSumme(alsZiffern(wert), faktoren), 11);
}

bool SteuernummerVerifier::pruefe2erVerfahren(const std::string& wert, int pruefziffer,
                                              const std::vector<int>& faktoren, const std::vector<int>& summanden) {
    int summe = 0;
    // The summands set the number of digits that take part. `at` turns a missing factor into
    // `std::out_of_range`.
    for (std::size_t i = 0; i < summanden.size(); ++i) {
        summe += einstelligeQuersumme(einerstelle(alsZiffer(wert.at(i)) + summanden[i]) * faktoren.at(i));
    }
    return pruefziffer == komplement(summe, 10);
}

bool SteuernummerVerifier::pruefeModifiziertes11erVerfahren(const std::string& wert, int pruefziffer,
                                                            const std::vector<int>& faktoren) {
    int summe = 0;
    for (std::size_t i = 0; i < faktoren.size(); ++i) {
        const int produkt = alsZiffer(wert.at(i)) * faktoren[i];
        // A product of 14 counts as 4 + 1 = 5, which up to 19 equals its digit sum.
        summe += produkt < 10 ? produkt : produkt % 10 + 1;
    }
    // Despite the method's name, the complement is taken to 10, not 11.
    return pruefziffer == komplement(summe, 10);
}

bool SteuernummerVerifier::pruefe11erVerfahrenNRW(const std::string& wert, int pruefziffer,
                                                  const std::vector<int>& faktoren) {
    // The remainder itself is the check digit, without a complement: a sum of 123 leaves 2. A
    // remainder of 10 matches no single digit, so such a number is refused.
    return pruefziffer == gewichteteSumme(alsZiffern(wert), faktoren) % 11;
}

BundessteuernummerVerifier& BundessteuernummerVerifier::getInstance() {
    static BundessteuernummerVerifier verifier;
    return verifier;
}

unsigned BundessteuernummerVerifier::pruefe(const std::string& wert, IDefdatenSteuernummer* defdaten) const {
    static const Regex aufbau("91160[0-9]{8}");
    // The pattern has no groups, so the check-digit method is requested for office -1. The layout
    // and negative list are those of state 91, the first two digits.
    const unsigned id = SteuernummerVerifier::pruefeSteuernummer(wert, defdaten, aufbau, true);
    return id == fehlerid::gueltig ? fehlerid::gueltig : fehlerid::bundessteuernummer;
}

}  // namespace olvernrules_48_0
