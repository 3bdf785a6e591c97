/*
 * Keeps each pair of XPath pattern and field path in two maps, so that a lookup in either
 * direction starts from a key without indices. From XPath to field, the text is parsed, its steps
 * without indices find the pattern, and the pattern's variable steps tell which numbers become the
 * identifier's indices. From field to XPath, the second map gives the key into the first, and the
 * identifier's indices are put into the pattern found there. Adding a pair fills a copy of the
 * table, which then takes the place of the shared one.
 */
#include "comp/ulvoozu2/payload/XPathMapping.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <vector>

#include "comp/ulvoozu2/Logging.h"

namespace ulvo::ozu2 {

// The values of `nachFeld` are keys of `nachXPath`, so a pair must enter both maps or neither;
// `getXPath` relies on this when it calls `at`.
struct XPathMapping::Tabelle {
    struct Eintrag {
        XPathSchablone schablone;
        std::string feld;
    };

    /// By the pattern without its indices.
    std::unordered_map<std::string, Eintrag> nachXPath;
    /// From the field path to the key in `nachXPath`.
    std::map<std::string, std::string> nachFeld;
};

namespace {

bool istKonkret(const XPathIndexAngabe& index) {
    return !index.variabel && index.wert != XPathIndexAngabe::beliebig;
}

/// Carries the indices of `konkret` into `indizes` as the variable steps of `muster` say; false when a fixed step of
/// `muster` wants another index. Both have the same steps.
bool uebernimmIndizes(const XPathSchablone& muster, const XPathSchablone& konkret, std::vector<int>& indizes) {
    // A [*] step of the pattern accepts any number and leaves no trace in `indizes`. When two
    // steps name the same position, the later one wins.
    for (std::size_t i = 0; i < muster.indizes.size(); ++i) {
        const XPathIndexAngabe& vorgabe = muster.indizes[i];
        const int index = konkret.indizes[i].wert;
        if (vorgabe.variabel) {
            const auto stelle = static_cast<std::size_t>(vorgabe.wert);
            // Positions that no step has filled get 1: with [%3] in the pattern and [7] in the
            // XPath, {1, 1} becomes {1, 1, 7}.
            if (indizes.size() < stelle) indizes.resize(stelle, 1);
            indizes[stelle - 1] = index;
        } else if (istKonkret(vorgabe) && vorgabe.wert != index) {
            return false;
        }
    }
    return true;
}

// For [%2] and the indices {1, 5} this gives "5"; for {1} there is no second element, and it gives
// "*".
std::string indexText(const XPathIndexAngabe& vorgabe, const std::vector<int>& indizes) {
    int index = vorgabe.wert;
    if (vorgabe.variabel) {
        const auto stelle = static_cast<std::size_t>(vorgabe.wert);
        index = stelle <= indizes.size() ? indizes[stelle - 1] : XPathIndexAngabe::beliebig;
    }
    return index > 0 ? std::to_string(index) : "*";
}

// The pattern /A[1]/B[%1]/@c with the indices {4} becomes /A[1]/B[4]/@c.
std::string setzeIndizesEin(const XPathSchablone& muster, const std::vector<int>& indizes) {
    std::string xpath;
    std::string_view rest = muster.pfad;
    for (const XPathIndexAngabe& vorgabe : muster.indizes) {
        // The search starts at 1 to pass over the step's own slash: "/A/B" gives "/A" and leaves
        // "/B". At the last step `find` returns `npos`, and `substr` takes all that is left.
        const std::string_view schritt = rest.substr(0, rest.find('/', 1));
        rest.remove_prefix(schritt.size());
        xpath += schritt;
        if (!schritt.starts_with("/@")) ((xpath += '[') += indexText(vorgabe, indizes)) += ']';
    }
    return xpath;
}

}  // namespace

// The table exists from the start, empty, so the lookups need no test for null.
XPathMapping::XPathMapping(const IMetaDatenartVZApp* meta) : meta_(meta), tabelle_(std::make_shared<Tabelle>()) {}

bool XPathMapping::addMapping(const std::string& xpath, std::string feld) {
    if (feld.empty()) return false;
    // Names become paths before the duplicate test, since the table knows fields by path;
    // otherwise a name and its path could both be entered.
    if (!feld.starts_with('/') && !loeseFeldnameAuf(feld)) return false;

    const XPathSchablone schablone = pruefeXPathSyntax(xpath);
    // Patterns are compared without their indices, so /A[1]/B[%1] and /A[2]/B[%1] exclude each
    // other.
    if (tabelle_->nachXPath.contains(schablone.pfad) || tabelle_->nachFeld.contains(feld)) {
        log(loglevel::error, "Es liegt bereits eine Mapping fuer \"", feld, "\" vor");
        return false;
    }

    // Other mappings may share the old table, so the pair goes into a copy. If an insertion
    // throws, `tabelle_` still points to the unchanged table.
    auto erweitert = std::make_shared<Tabelle>(*tabelle_);
    // This line must come first, because the next one moves `feld` away.
    erweitert->nachFeld.emplace(feld, schablone.pfad);
    erweitert->nachXPath.emplace(schablone.pfad, Tabelle::Eintrag{schablone, std::move(feld)});
    tabelle_ = std::move(erweitert);
    return true;
}

// The pairs before the failing one stay in the mapping. Only `xpaths` marks the end, so `felder`
// must have an entry for each XPath before the null.
bool XPathMapping::addMappings(const char* const* xpaths, const char* const* felder) {
    for (std::size_t i = 0; xpaths[i] != nullptr; ++i) {
        if (!addWennWohlgeformt(xpaths[i], felder[i])) return false;
    }
    return true;
}

bool XPathMapping::addMappings(const std::pair<std::string, std::string>* paare, std::size_t anzahl) {
    for (std::size_t i = 0; i < anzahl; ++i) {
        if (!addWennWohlgeformt(paare[i].first, paare[i].second)) return false;
    }
    return true;
}

bool XPathMapping::findeIdentifier(std::string_view xpath, OZUIdentifier& out) const {
    const XPathSchablone konkret = pruefeXPathSyntax(xpath);
    if (!std::ranges::all_of(konkret.indizes, istKonkret)) {
        throw InvalidXPathSyntax("Kein konkreter XPath: " + std::string(xpath));
    }

    const auto gefunden = tabelle_->nachXPath.find(konkret.pfad);
    if (gefunden == tabelle_->nachXPath.end()) {
        log(loglevel::debug, "Es liegt kein Mapping fuer den XPath \"", xpath, "\" vor");
        return false;
    }

    const Tabelle::Eintrag& eintrag = gefunden->second;
    // Two indices of 1 to begin with, so that a field whose pattern has no variable step still
    // gets an identifier with indices.
    std::vector<int> indizes{1, 1};
    // The steps fit but a fixed index differs, as with /A[2] against the pattern /A[1]; `out`
    // keeps its old value.
    if (!uebernimmIndizes(eintrag.schablone, konkret, indizes)) return false;
    out = OZUIdentifier(eintrag.feld, std::move(indizes));
    return true;
}

bool XPathMapping::hatFelderUnter(std::string_view xpath) const {
    // The slash at the end keeps /A/B from matching /A/Bc. It also means that a pattern for the
    // element itself does not count, only one that goes on below it.
    const std::string anfang = pruefeXPathSyntax(xpath).pfad + '/';
    return std::ranges::any_of(tabelle_->nachXPath, [&](const auto& paar) { return paar.first.starts_with(anfang); });
}

std::string XPathMapping::getXPath(const IIdentifier* feld) const {
    if (feld == nullptr) return {};
    // The table knows fields by path alone and would give the same XPath whatever the Usb, so such
    // an identifier gets none.
    if (feld->getUsb() != ohneUsb) {
        log(loglevel::error, "Untersachbereiche werden beim XPath-Mapping nicht unterstuetzt");
        return {};
    }

    const auto gefunden = tabelle_->nachFeld.find(feld->getPfad());
    if (gefunden == tabelle_->nachFeld.end()) {
        log(loglevel::error, "Zum Feld \"", feld->getPfad(), "\" wurde kein XPath-Mapping hinterlegt");
        return {};
    }
    return setzeIndizesEin(tabelle_->nachXPath.at(gefunden->second).schablone, feld->getIndizes());
}

bool XPathMapping::loeseFeldnameAuf(std::string& feld) const {
    if (meta_ == nullptr) {
        log(loglevel::error,
            "Es liegen keine Meta-Informationen vor, daher kann kein vollstaendiger Kontextpfad bestimmt werden");
        return false;
    }

    try {
        // When `getPfadName` throws, the assignment does not take place: `feld` keeps the name,
        // and the method still returns true.
        feld = getPfadName(feld, *meta_);
    } catch (const std::runtime_error& e) {
        // The name stands in for the path, and the validation reports its values as those of an unknown field.
        log(loglevel::error, "Zum Feld \"", feld,
            "\" konnte kein vollstaendiger Kontextpfad bestimmt werden: ", e.what());
    }
    if (feld.empty()) log(loglevel::error, "Es konnte kein vollstaendiger Kontextpfad bestimmt werden");
    return !feld.empty();
}

// Only `InvalidXPathSyntax` becomes false; other exceptions pass through to the caller of
// `addMappings`.
bool XPathMapping::addWennWohlgeformt(const std::string& xpath, const std::string& feld) {
    try {
        return addMapping(xpath, feld);
    } catch (const InvalidXPathSyntax&) {
        return false;
    }
}

}  // namespace ulvo::ozu2
