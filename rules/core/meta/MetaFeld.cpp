/*
 * Answers property queries for one field by laying the field's own values over those of its format
 * definition. The constructor stores what the table row supplies, but the index maxima and the
 * SbKz table need the enclosing containers, so `berechneIndizes` has to run before any SbKz query.
 * Such a query turns indices, and where needed the value of an index field, into a key for that
 * table. Checking and converting values, and lengths that depend on the representation, are left
 * to an `EinzelwertPruefer` created for each call.
 */
#include "rules/core/meta/MetaFeld.h"

#include <algorithm>
#include <stdexcept>

#include "rules/checks/formats/DarstellungsInformation.h"
#include "rules/checks/formats/FormatDefinitionString.h"
#include "rules/checks/formats/FormatFactory.h"
#include "rules/core/identifiers/Pfade.h"
#include "rules/core/meta/EinzelwertPruefer.h"
#include "rules/core/meta/MetaDatenartVZApp.h"
#include "rules/core/support/Text.h"
#include "rules/core/support/Utf8.h"
#include "rules/core/values/ValidType.h"

namespace olvernrules_48_0 {
namespace {

constexpr SchluesselText schluesselTabelle[] = {
    feldkey::name,
    feldkey::pfadName,
    feldkey::maxZeile,
    feldkey::maxLaenge,
    feldkey::minLaenge,
    feldkey::feldtyp,
    feldkey::fehlertext,
    feldkey::nachkommastellen,
    feldkey::format,
    feldkey::wertWahr,
    feldkey::wertFalsch,
    feldkey::enumerationWerte,
    feldkey::dezimalTrenner,
    feldkey::formatKennzeichen,
    feldkey::uniqueName,
    feldkey::sonderdruck,
    feldkey::eingefuegtKennzeichen,
    feldkey::ersteSeiteFeld,
    feldkey::enumerationFreitextBezeichnung,
    feldkey::vordruckZeilennummer,
    feldkey::maxIndices,
    feldkey::enumerationOberflaechenwerte,
    feldkey::sValue,
    feldkey::explicitlyMandatory,
    feldkey::enumerationCategoryValues,
    feldkey::interneNr,
    feldkey::validierung,
    feldkey::transientField,
    feldkey::sbKzRepetition1,
    feldkey::sbKz,
    feldkey::indexFieldRequired4SbKzQuery,
    feldkey::indexField,
    feldkey::hierarchyLevel4UsbMapping,
    feldkey::annotation,
};

/// A row names only the levels that repeat; its key has a 1 on all others.
SbKzTabelle bildeSbKzTabelle(std::span<const SbKzZeile> zeilen, const std::vector<long>& maxIndices) {
    SbKzTabelle tabelle;
    for (const SbKzZeile& zeile : zeilen) {
        std::vector<long> schluessel;
        std::size_t naechster = 0;
        for (const long max : maxIndices) {
            // With maxima {1, 5, 3} and row indices that start 2, 3, the key becomes {1, 2, 3}:
            // the first level does not repeat and so uses up no row index. The size test keeps the
            // read inside the row's array; further levels get 1.
            const bool wiederholt = max > 1 && naechster < std::size(zeile.indizes);
            schluessel.push_back(wiederholt ? zeile.indizes[naechster++] : 1);
        }
        // A later row with the same key replaces the earlier one.
        tabelle[schluessel] = {zeile.erster, zeile.zweiter};
    }
    return tabelle;
}

/// Where the row of a group stands among the indices of a field in it, from the group's "MaxIndices": a group that
/// has no "MaxIndex" (0) takes no index. Nothing when the group itself takes none.
std::optional<std::size_t> getZeilenPosition(const std::vector<long>& gruppenMaxIndices) {
    if (gruppenMaxIndices.empty() || gruppenMaxIndices.back() == 0) return std::nullopt;
    // Less one, because the result is a zero-based position: maxima {0, 3, 5} count two
    // index-taking levels, so the group's row stands at position 1.
    return static_cast<std::size_t>(std::ranges::count_if(gruppenMaxIndices, [](long max) { return max != 0; })) - 1;
}

}  // namespace

MetaFeld::MetaFeld(MetaDatenartVZApp* meta, const FeldInfo& zeile, const Annotationen& annotationen)
    : meta_(meta),
      format_(createFormatDefinition(static_cast<int>(zeile.feldtyp), zeile.format, meta)),
      entity_(schluesselTabelle),
      pfadName_(zeile.pfadName),
      uniqueName_(zeile.uniqueName),
      indexField_(zeile.indexField) {
    // `getWert` dereferences `format_` without a test, so a field without a format must not come
    // into being.
    if (!format_) throw std::invalid_argument("Feld <" + pfadName_ + "> hat keinen gueltigen Feldtyp");

    entity_.setze(feldkey::name, getLetzterPfadSchritt(pfadName_));
    entity_.setze(feldkey::uniqueName, uniqueName_);
    entity_.setze(feldkey::pfadName, pfadName_);
    entity_.setze(feldkey::formatKennzeichen, zeile.formatKennzeichen);
    entity_.setze(feldkey::eingefuegtKennzeichen, zeile.eingefuegtKennzeichen);
    entity_.setze(feldkey::sonderdruck, zeile.sonderdruck);
    entity_.setze(feldkey::vordruckZeilennummer, zeile.vordruckZeilennummer);
    entity_.setze(feldkey::maxZeile, zeile.maxZeile);
    entity_.setze(feldkey::validierung, zeile.validierung);
    entity_.setze(feldkey::hierarchyLevel4UsbMapping, zeile.hierarchyLevel4UsbMapping);
    entity_.setze(feldkey::ersteSeiteFeld, zeile.ersteSeiteFeld);
    entity_.setze(feldkey::transientField, zeile.transientField);
    entity_.setze(feldkey::explicitlyMandatory, zeile.explicitlyMandatory);
    entity_.setze(feldkey::indexField, indexField_);
    // Without a list nothing is stored, and a query for this key goes on to the format definition.
    if (zeile.sbKzRepetition1 != nullptr) {
        entity_.setze(feldkey::sbKzRepetition1,
                      std::vector<long>(zeile.sbKzRepetition1, zeile.sbKzRepetition1 + zeile.anzahlSbKzRepetition1));
    }
    if (!annotationen.empty()) entity_.setze(feldkey::annotation, annotationen);
    if (hatText(zeile.indexFieldRequired4SbKzQuery)) sbKzIndexFeldName_ = zeile.indexFieldRequired4SbKzQuery;
    // Only a view of the row's array: the table has to stay alive until `berechneIndizes` has read
    // it.
    if (zeile.anzahlSbKz > 0) sbKzZeilen_ = {zeile.sbKz, static_cast<std::size_t>(zeile.anzahlSbKz)};
    // Reads through `getWert`, so `format_` and `entity_` must be ready. It asks for no key that
    // leads to `meta_`, which may still be incomplete here.
    ueberlagereFormatEigenschaften();
}

// Defined here because the header only forward-declares `IFormatDefinition`, and `unique_ptr`
// needs the complete type to delete it.
MetaFeld::~MetaFeld() = default;

void MetaFeld::ueberlagereFormatEigenschaften() {
    const std::string& feldtyp = lies(*this, feldkey::feldtyp);
    // An empty map is still a stored value, so `lies` returns it for other field types where an
    // empty `boost::any` would make it throw.
    if (feldtyp != feldtypname::enumeration) entity_.setze(feldkey::enumerationCategoryValues, {});

    const auto* text = dynamic_cast<const FormatDefinitionString*>(format_.get());
    if (feldtyp == feldtypname::string) {
        entity_.setze(feldkey::minLaenge, static_cast<int>(text->getMinLaenge()));
        entity_.setze(feldkey::maxLaenge, static_cast<int>(text->getMaxLaenge()));
    } else if (feldtyp == feldtypname::enumeration) {
        std::string fehlertext;
        text->getFehlertext(fehlertext);
        entity_.setze(feldkey::fehlertext, fehlertext);

        const std::vector<std::string>& werte = lies(*this, feldkey::enumerationWerte);
        // For the values "1", "10" and "200" the lengths become 1 and 3. With no values both
        // iterators are the end iterator and must not be dereferenced, hence the tests for empty
        // below.
        const auto [kuerzester, laengster] = std::ranges::minmax_element(werte, {}, utf8Length);
        entity_.setze(feldkey::minLaenge, werte.empty() ? 0 : static_cast<int>(utf8Length(*kuerzester)));
        entity_.setze(feldkey::maxLaenge, werte.empty() ? 0 : static_cast<int>(utf8Length(*laengster)));
    }
}

void MetaFeld::berechneIndizes(IMetaDatenartVZApp* meta) {
    maxIndices_.clear();
    // The search starts at 1 to skip the leading slash. "/A/B/F" yields the containers "/A" and
    // "/A/B"; the last step is the field itself and is not looked up. A container without
    // "MaxIndex" adds no entry.
    for (auto ende = pfadName_.find('/', 1); ende != std::string::npos; ende = pfadName_.find('/', ende + 1)) {
        const IMetaContainer* container = suche(*meta, KEY_MetaContainer, pfadName_.substr(0, ende));
        if (const long* maxIndex = liesOptional(*container, containerkey::maxIndex)) maxIndices_.push_back(*maxIndex);
    }
    // The field's own rows come last, so the list has at least one entry. It must be complete
    // before the SbKz table is built, since each table key has one index per entry.
    maxIndices_.push_back(lies(*this, feldkey::maxZeile));
    entity_.setze(feldkey::maxIndices, maxIndices_);
    entity_.setze(feldkey::sbKz, bildeSbKzTabelle(sbKzZeilen_, maxIndices_));
}

const std::string& MetaFeld::getName() const {
    return lies(*this, feldkey::name);
}

const boost::any& MetaFeld::getWert(const std::string& key) const {
    if (key == feldkey::dezimalTrenner) return meta_->getWert(datenartkey::dezimaltrenner);
    if (key == feldkey::indexFieldRequired4SbKzQuery) {
        // Concurrent readers are possible on this const method, so the lookup runs under
        // `call_once`. A field that is not found is stored as a null pointer, not as an empty
        // `boost::any`, so `lies` still works on it. If the lookup throws, the next request tries
        // again.
        std::call_once(sbKzIndexFeldGesucht_,
                       [this] { sbKzIndexFeld_ = suche(*meta_, KEY_MetaFeld, sbKzIndexFeldName_); });
        return sbKzIndexFeld_;
    }
    // This also checks the key: one outside the table throws here, before the format definition is
    // asked.
    const boost::any& eigener = entity_.getWert(key);
    return eigener.empty() ? *format_->getWert(key) : eigener;
}

const std::string& MetaFeld::getSbKz(const std::vector<int>& indizes, const std::string& indexWert) const {
    return getSbKzEintrag(indizes, indexWert).second;
}

const std::pair<std::string, std::string>& MetaFeld::getSbKzEintrag(const std::vector<int>& indizes,
                                                                    const std::string& indexWert) const {
    // Returned both for an invalid query and for a valid one without an entry, so callers cannot
    // tell the two apart.
    static const std::pair<std::string, std::string> leer;
    const auto schluessel = bildeSbKzSchluessel(indizes, indexWert);
    if (!schluessel) return leer;
    const SbKzTabelle& tabelle = lies(*this, feldkey::sbKz);
    const auto eintrag = tabelle.find(*schluessel);
    return eintrag == tabelle.end() ? leer : eintrag->second;
}

std::optional<std::vector<long>> MetaFeld::bildeSbKzSchluessel(const std::vector<int>& indizes,
                                                               const std::string& indexWert) const {
    const auto imBereich = [](int index, long max) { return index >= 1 && index <= max; };
    // `equal` also compares the lengths. For maxima {5, 3} the indices {5, 3} pass, while {0, 3},
    // {6, 1} and {2} are refused.
    if (!std::ranges::equal(indizes, maxIndices_, imBereich)) return std::nullopt;

    const IMetaFeld* indexFeld = lies(*this, feldkey::indexFieldRequired4SbKzQuery);
    // An index value is required exactly when the field has an index field; one without the other
    // makes the query invalid.
    if ((indexFeld == nullptr) != indexWert.empty()) return std::nullopt;

    std::vector<long> schluessel(indizes.begin(), indizes.end());
    if (indexFeld != nullptr) {
        const auto* werte = liesOptional(*indexFeld, feldkey::enumerationWerte);
        const int position = werte != nullptr ? indexOf(*werte, indexWert) : -1;
        if (position < 0) return std::nullopt;
        // On the level of the index field's container, its value stands in for the row.
        const IMetaContainer* gruppe =
            suche(*meta_, KEY_MetaContainer, getUebergeordnetenPfad(lies(*indexFeld, feldkey::pfadName)));
        const auto ebene =
            gruppe != nullptr ? getZeilenPosition(lies(*gruppe, containerkey::maxIndices)) : std::nullopt;
        if (!ebene) return std::nullopt;
        // Indices count from 1: if the enumeration is "A", "B", "C", the value "B" has position 1
        // and puts 2 into the key, replacing the index the caller passed for that level.
        schluessel.at(*ebene) = position + 1;
    }
    if (const auto* ebenen = liesOptional(*this, feldkey::sbKzRepetition1)) {
        // Entries are zero-based levels whose repetitions share one table entry: with level 0
        // listed, {4, 2} becomes {1, 2}. This runs after the index value is inserted, so on the
        // same level the 1 wins.
        for (const long ebene : *ebenen) schluessel.at(static_cast<std::size_t>(ebene)) = 1;
    }
    return schluessel;
}

boost::any MetaFeld::getWertParams(const std::string& key, const std::vector<boost::any>& params) const {
    if (key == KEY_Validierung) return validiere(params);
    if (key == feldkey::minLaenge || key == feldkey::maxLaenge) return getLaenge(key, params);
    if (key == feldkey::annotation) return entity_.getWertParams(key, params);
    // For the remaining keys the parameters are ignored without a check.
    return getWert(key);
}

boost::any MetaFeld::validiere(const std::vector<boost::any>& params) const {
    if (params.empty()) {
        throw std::runtime_error("Unerwarteter Fehler beim Aufruf des internen Schluessels MetaFeld::KEY_Validierung.");
    }
    const auto& wert = boost::any_cast<const std::string&>(params[0]);
    // The cast needs exactly this pointer type; a pointer to a derived class throws
    // `bad_any_cast`. Without a second parameter the check runs with null.
    auto* defdaten = params.size() > 1 ? boost::any_cast<IDefdatenSteuernummer*>(params[1]) : nullptr;
    return EinzelwertPruefer(*this, *meta_).validiere(wert, defdaten) ? boost::any(true) : boost::any(ValidType::FALSE);
}

boost::any MetaFeld::getLaenge(const std::string& key, const std::vector<boost::any>& params) const {
    if (params.size() > 1) {
        throw std::runtime_error("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein");
    }
    const std::string& feldtyp = lies(*this, feldkey::feldtyp);
    const bool haengtAnDarstellung = feldtyp.starts_with(feldtypname::datum) || feldtyp.starts_with(feldtypname::ja);
    // For other field types a parameter is accepted but not looked at, so its type matters only
    // where the length depends on the representation.
    if (params.empty() || !haengtAnDarstellung) return getWert(key);

    const auto* darstellung = boost::any_cast<DarstellungsInformation>(&params.front());
    if (darstellung == nullptr) {
        throw std::runtime_error("Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation).");
    }
    const auto laengen = EinzelwertPruefer(*this, *meta_).getDarstellungsLaengen(*darstellung);
    return key == feldkey::minLaenge ? laengen.min : laengen.max;
}

std::string MetaFeld::convert(const std::string& wert, const std::map<std::string, std::string>* einstellungen,
                              bool zurDarstellung, IDefdatenSteuernummer* defdaten) const {
    return EinzelwertPruefer(*this, *meta_).konvertiere(wert, einstellungen, zurDarstellung, defdaten);
}

}  // namespace olvernrules_48_0
