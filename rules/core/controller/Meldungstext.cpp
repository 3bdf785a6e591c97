// The placeholders of rule messages; MainValidatorController.h lists their forms.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include <boost/lexical_cast.hpp>

#include "rules/checks/formats/IFormatDefinition.h"
#include "rules/checks/run/FeldWerteSpeicher.h"
#include "rules/checks/run/ValidierungsModus.h"
#include "rules/core/controller/MainValidatorController.h"
#include "rules/core/identifiers/IdentifierTemplateParser.h"
#include "rules/core/identifiers/IndexVektor.h"
#include "rules/core/identifiers/IndexWerte.h"
#include "rules/core/iteration/MetaZugriff.h"
#include "rules/core/meta/IMetaDataValidierung.h"
#include "rules/core/meta/IMetaFeld.h"
#include "rules/core/support/IDaten.h"
#include "rules/core/support/Regex.h"
#include "rules/core/support/Text.h"

namespace olvernrules_48_0 {
namespace {

constexpr std::array<std::string_view, 2> LfdNrBezeichnungen = {"steuerpflichtige Person/Ehemann/Person A",
                                                                "Ehefrau/Person B"};
constexpr char INDEX_RECHNUNG_MUSTER[] = R"(#\d+[+-]\d+)";
constexpr std::string_view PFEIL = "->";
constexpr std::string_view WERT_SUFFIX = ".Wert";
constexpr std::string_view INDEX_PRAEFIX = "index(";

/// "" for anyone but the first and the second person.
std::string lfdNrBezeichnung(int lfdNr) {
    // Checked before the subtraction, so that 0 or a negative number never becomes a huge index.
    // Person 2 reads entry 1.
    if (lfdNr < 1 || lfdNr > std::ssize(LfdNrBezeichnungen)) return {};
    return std::string(LfdNrBezeichnungen[static_cast<std::size_t>(lfdNr) - 1]);
}

bool istIndexRechnung(const std::string& token) {
    // Built on the first call and kept for all later ones.
    static const Regex muster(INDEX_RECHNUNG_MUSTER);
    return muster.matches(token);
}

// The number before the sign does not enter the result: with a last index of 5, both `#1+2` and
// `#3+2` give 7. With a last index of 1, `#1-2` would give -1 and is raised to 0.
std::string indexRechnung(const std::string& token, int letzterIndex) {
    const std::size_t rechenzeichen = token.find_first_of("+-");
    if (rechenzeichen == std::string::npos) return token;
    // The 64-bit type keeps the sum from overflowing `int`. A distance that does not fit into
    // `int` itself makes `lexical_cast` throw.
    const std::int64_t abstand = boost::lexical_cast<int>(token.substr(rechenzeichen + 1));
    const std::int64_t index = token[rechenzeichen] == '-' ? letzterIndex - abstand : letzterIndex + abstand;
    return std::to_string(std::max<std::int64_t>(index, 0));
}

// The prefix is tested first because `index(Feld).Wert` also ends in the suffix and would
// otherwise keep its `index(`. A token with an arrow but no prefix comes back whole, arrow
// included.
std::string feldnameAusPlatzhalter(const std::string& token) {
    if (token.starts_with(INDEX_PRAEFIX)) {
        return token.substr(INDEX_PRAEFIX.size(), token.find(')') - INDEX_PRAEFIX.size());
    }
    if (token.ends_with(WERT_SUFFIX)) return token.substr(0, token.size() - WERT_SUFFIX.size());
    return token;
}

}  // namespace

std::string MainValidatorController::erzeugeMeldungstext(const IterationState& state, const std::string& text) const {
    std::vector<std::string> teile;
    split(text, '$', teile);
    // After splitting at the dollar signs, the odd pieces are the tokens: `A $#0$ B` gives `A `,
    // `#0` and ` B`. A doubled sign leaves an empty odd piece, so `split` has to keep empty
    // pieces. Inserted text is not searched again, so a dollar sign in a value stays as it is.
    for (std::size_t i = 1; i < teile.size(); i += 2) {
        teile[i] = teile[i].empty() ? "$" : ersetzePlatzhalter(std::move(teile[i]), state);
    }
    return join(teile, "");
}

std::string MainValidatorController::ersetzePlatzhalter(std::string token, const IterationState& state) const {
    token = trim(token, " ");
    // The two fixed tokens also begin with `#`, so they must be matched before the general branch,
    // which would take them for field names.
    if (token == "#LfdNr.AnlageNBez") return lfdNrBezeichnung(state.getIndex(1));
    if (token == "#Usb") return usbText(state.getIndex(0));
    if (token.starts_with('#')) {
        return istIndexRechnung(token) ? indexRechnung(token, state.getLetzterIndex())
                                       : nummerPlatzhalter(token, state);
    }

    const std::string feldName = feldnameAusPlatzhalter(token);
    // Must come before the test for `.Wert`, since index tokens may have that ending too.
    if (token.starts_with(INDEX_PRAEFIX)) return indexPlatzhalter(token, state, feldName);

    const RtInternalIdentifier id = parseIdentifierTemplate(feldName).resolve(state);
    if (token.ends_with(WERT_SUFFIX)) return wertText(id);
    // The identifier still contains the arrow and the column name here, so the store is asked for
    // the column and not for the field's own value.
    if (contains(token, PFEIL)) return speicher_->getWert(id);
    const RtExternalIdentifier feld = zuMeldendesFeld(id);
    return '$' + speicher_->getDaten()->getXPath(&feld) + '$';
}

std::string MainValidatorController::nummerPlatzhalter(const std::string& token, const IterationState& state) const {
    const std::string rest = token.substr(1);
    // Level 0 of the iteration holds the Usb number, so the placeholder's count starts one higher:
    // `#0` reads index 1. Text that is no number is not an error but a field template, handled
    // below.
    if (int ebene = 0; boost::conversion::try_lexical_convert(rest, ebene)) {
        return toString(state.getIndex(static_cast<std::size_t>(ebene) + 1));
    }
    const RtInternalIdentifier id = speicher_->resolveIdentifier(parseIdentifierTemplate(rest).resolve(state));
    const int index = olvernrules_48_0::getLetzterIndex(id);
    return index == ZEILE_UNBEKANNT ? "?" : toString(index);
}

// The key is looked up raw and then either formatted or used to select a column. An empty key, a
// formally invalid one with `.Wert`, and a token with neither ending all give an empty text.
std::string MainValidatorController::indexPlatzhalter(const std::string& token, const IterationState& state,
                                                      const std::string& feldName) const {
    const std::string& schluessel = schluesselWert(feldName, state);
    if (schluessel.empty()) return {};
    if (token.ends_with(WERT_SUFFIX)) {
        try {
            // Kept in a local variable because `convert` receives its address.
            const auto einstellungen = modus_->darstellungsEinstellungen.getWerte();
            return meta_->getMetaFeld(feldName).convert(schluessel, &einstellungen, true, modus_->defdatenSteuernummer);
        } catch (const FormalUngueltigException&) {
            return {};
        }
    }
    const std::size_t pfeil = token.find(PFEIL);
    if (pfeil == std::string::npos) return {};
    return getTabellenWert(*meta_, feldName, schluessel, token.substr(pfeil + PFEIL.size()));
}

const std::string& MainValidatorController::schluesselWert(const std::string& feldName,
                                                           const IterationState& state) const {
    // A name in the state is itself the key. Otherwise the key is read from the store. The result
    // refers into one of the two, so it must not outlive them.
    if (!state.getName().empty()) return state.getName();
    // The last entry belongs to the running number, so one less remains for the groups.
    const std::size_t gruppenEbenen = meta_->getMaxIndices(feldName).size() - 1;
    // Skips the Usb number at position 0 and takes only the group levels; the running number is
    // then set to 1. For a field with two entries in `getMaxIndices`, iteration indices {1, 4, 7}
    // become {4, 1}.
    std::vector<int> indizes = copySubRange(state.getIndizes(), 1, 1 + gruppenEbenen);
    indizes.push_back(1);
    return speicher_->getWert(RtInternalIdentifier(feldName, std::move(indizes), USB_OHNE_NUMMERIERUNG));
}

// An empty value is shown as the null value of its format, and stays empty if the field has no
// format.
std::string MainValidatorController::wertText(const RtInternalIdentifier& id) const {
    const std::string& wert = speicher_->getDarstellungsWert(id);
    if (!wert.empty()) return wert;
    const IFormatDefinition* const format = meta_->getFormatDefinition(id.getPfadName());
    return format != nullptr ? format->getNullwert(meta_, modus_->darstellungsEinstellungen) : std::string();
}

std::string MainValidatorController::usbText(int usb) const {
    return speicher_->getUsbAbbildung().getExterneNummerText(usb);
}

}  // namespace olvernrules_48_0
