// Built-ins that check the numbering, the order and the uniqueness of rows.

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "rules/checks/run/FeldWerteSpeicher.h"
#include "rules/core/builtins/Instanzdurchlauf.h"
#include "rules/core/builtins/Vergleichswert.h"
#include "rules/core/iteration/RepetitionNotUniqueErrorCache.h"
#include "rules/core/support/ValidationLogger.h"

namespace olvernrules_48_0 {
namespace {

/// Whether there are numbers, and they are 1, 2, 3, ...
bool istLueckenlos(const std::set<int>& nummern) {
    // A set holds no duplicates, so its largest number equals its size exactly when nothing is
    // skipped: {1, 2, 3} has 3 and 3, {1, 3} has 3 and 2. This presupposes that no number lies
    // below 1. The test for emptiness must come first, as `rbegin` of an empty set may not be
    // dereferenced.
    return !nummern.empty() && *nummern.rbegin() == std::ssize(nummern);
}

// No numbers at all count as no gap, whereas `istLueckenlos` answers false for them.
ValidType keineLuecke(const std::set<int>& nummern) {
    return nummern.empty() || istLueckenlos(nummern) ? ValidType::TRUE : ValidType::UNKNOWN;
}

RtInternalIdentifier ersteInstanz(const IterationState& state, const IdentifierTemplate& tpl) {
    return IterationContext(tpl, state).ersterIdentifier();
}

// Looks only at the first instance of each template under the given indices, and holds for an
// empty list of templates.
bool alleLeerAn(const RuntimeController& ctl, std::vector<int> indizes, const Templates& templates) {
    const IterationState state(std::move(indizes), "");
    return std::ranges::all_of(
        templates, [&](const auto& tpl) { return ctl.getStatus(ersteInstanz(state, tpl), true) == Status::FEHLT; });
}

/// One part per key field, nothing where the row has no value. Empty for a row that cannot be compared.
using Zeilenschluessel = std::vector<std::optional<Vergleichswert>>;

bool istVorhanden(const std::optional<Vergleichswert>& teil) {
    return teil.has_value();
}

// The parts follow the order of the templates, so two keys can be compared position by position.
Zeilenschluessel sammleZeilenschluessel(const RuntimeController& ctl, const IterationState& state,
                                        const Templates& templates) {
    Zeilenschluessel schluessel;
    for (const auto& tpl : templates) {
        const RtInternalIdentifier id = ersteInstanz(state, tpl);
        const Status status = ctl.getStatus(id, false);
        // One field that does not apply takes the whole row out of the comparison, while a field
        // with any other status but `VORHANDEN` just leaves its part empty.
        if (status == Status::NICHT_ANWENDBAR) return {};
        auto& teil = schluessel.emplace_back();
        if (status == Status::VORHANDEN) {
            teil = alsVergleichswert(ctl.getWertText(id), ctl.isZahlFeld(id.getPfadName()));
        }
    }
    // Without this, rows with no value in any key field would count as duplicates of one another.
    if (std::ranges::none_of(schluessel, istVorhanden)) schluessel.clear();
    return schluessel;
}

/// Whether the rows differ; `UNKNOWN` when they could still come to, in a field that both leave empty.
ValidType vergleicheZeilenschluessel(const Zeilenschluessel& a, const Zeilenschluessel& b) {
    // Two missing parts compare as equal, so rows that agree in their values and their gaps reach
    // `einwand`. Only `a` needs the test for emptiness: an empty `b` already differs from a filled
    // `a`.
    return a.empty() || a != b ? ValidType::TRUE : einwand(!std::ranges::all_of(a, istVorhanden));
}

// Each group of equal rows enters the cache as pairs of neighbours: three equal rows give two
// pairs, and each of the three is in at least one. `std::sort` keeps no order among equal keys, so
// the order within a pair is not fixed.
void sammleDoppelteZeilen(const RuntimeController& ctl, const Templates& templates, const IterationsBereich& bereich,
                          RepetitionNotUniqueErrorCache& cache) {
    struct Zeile {
        Zeilenschluessel schluessel;
        std::vector<int> indizes;
    };
    std::vector<Zeile> zeilen;
    for (auto iterator = bereich.iterator(); iterator.hasNext();) {
        const IterationState state = iterator.next();
        Zeilenschluessel schluessel = sammleZeilenschluessel(ctl, state, templates);
        if (!schluessel.empty()) zeilen.push_back({std::move(schluessel), state.getIndizes()});
    }

    // Sorting brings equal keys together, which saves comparing each row with every other.
    std::sort(zeilen.begin(), zeilen.end(), [](const Zeile& a, const Zeile& b) { return a.schluessel < b.schluessel; });
    // Starting at 1 keeps `i - 1` valid and leaves nothing to do for fewer than two rows.
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
        if (vergleicheZeilenschluessel(zeilen[i - 1].schluessel, zeilen[i].schluessel) != ValidType::TRUE) {
            cache.add(zeilen[i - 1].indizes, zeilen[i].indizes);
        }
    }
}

}  // namespace

// Passes at once while the level mask is active, as in a partial run. The query for entries must
// precede the dereference of `getUsbEintraege` below.
ValidType RuntimeController::usbLueckenlos(const std::string& pfadName) const {
    if (relevanteEbenen_.istAktiv() || !speicher_->hasUsbEintraege(pfadName)) return ValidType::TRUE;
    const std::map<int, int>& nummerZuIntern = speicher_->getUsbAbbildung().getInternNachNummer();
    std::set<int> nummern;
    for (const auto& [intern, zeilen] : *speicher_->getUsbEintraege(pfadName)) {
        if (const auto nummer = nummerZuIntern.find(intern); nummer != nummerZuIntern.end()) {
            nummern.insert(nummer->second);
        }
    }
    return keineLuecke(nummern);
}

// Checks the row numbers stored under this one `usb` only; a `usb` without an entry has no gap.
ValidType RuntimeController::zeilenLueckenlos(const std::string& pfadName, int /*zeile*/, int usb) const {
    if (relevanteEbenen_.istAktiv() || !speicher_->hasUsbEintraege(pfadName)) return ValidType::TRUE;
    const FeldWerteSpeicher::UsbEintraege& eintraege = *speicher_->getUsbEintraege(pfadName);
    const auto zeilen = eintraege.find(usb);
    return zeilen == eintraege.end() ? ValidType::TRUE : keineLuecke(zeilen->second);
}

// The result is reversed against `zeilenLueckenlos`: second indices {1, 2} give `UNKNOWN`, while
// {1, 3} and no filled instance at all give `TRUE`.
ValidType RuntimeController::zweiterIndexNichtLueckenlos(const IterationState& state,
                                                         const Templates& templates) const {
    std::set<int> nummern;
    for (Instanzdurchlauf lauf(*this, state, templates); lauf.weiter();) {
        const Status status = lauf.getStatus();
        // One instance that does not apply settles the whole condition, whereas a merely missing
        // one is skipped.
        if (status == Status::NICHT_ANWENDBAR) return ValidType::TRUE;
        if (status != Status::VORHANDEN) continue;
        const std::vector<int>& indizes = lauf.getInstanz().getIndizes();
        if (indizes.size() < 2) {
            throw std::runtime_error("Fehlerhafte Codeerzeugung: Das Feld <" + lauf.getInstanz().getPfadName() +
                                     "> hat keinen zweiten Index.");
        }
        nummern.insert(indizes[1]);
    }
    return istLueckenlos(nummern) ? ValidType::UNKNOWN : ValidType::TRUE;
}

ValidType RuntimeController::zeilenNichtAufsteigend(const IterationState& state, const Templates& templates) const {
    if (logger_->isDebugEnabled()) logger_->debug("zeilenNichtAufsteigend");
    const int zeile = state.getIndex(2);
    // The first row has no predecessor, so it must leave before `zeile - 1` would become 0.
    if (zeile == 1 || alleLeer(state, templates) == ValidType::TRUE) return ValidType::TRUE;
    // Only the direct predecessor under the same first two indices counts. A filled row 3 after an
    // empty row 2 gives `UNKNOWN`; a filled row 4 after a filled row 3 passes, whatever row 2
    // holds.
    const bool vorigeLeer = alleLeerAn(*this, {state.getIndex(0), state.getIndex(1), zeile - 1}, templates);
    return vorigeLeer ? ValidType::UNKNOWN : ValidType::TRUE;
}

ValidType RuntimeController::zeilenEindeutig(const IterationState& state, const Templates& templates,
                                             const std::vector<int>& ebenen, RepetitionNotUniqueErrorCache& cache,
                                             int ebene) const {
    // The first call compares all rows of the range and later calls just look up their own. Once
    // the cache is filled, the templates and levels passed have no effect, so a cache must serve a
    // single rule and range.
    if (!cache.isGefuellt()) {
        sammleDoppelteZeilen(*this, templates, erzeugeZeilenBereich(state.getIndizes(), ebenen, ebene), cache);
        cache.setGefuellt();
    }
    return alsValidType(!cache.contains(state.getIndizes()));
}

IterationsBereich RuntimeController::erzeugeZeilenBereich(const std::vector<int>& indizes,
                                                          const std::vector<int>& ebenen, int ebene) const {
    // Start and end are both the current indices, so each level is fixed until `oeffne` lets it
    // run from 1. With indices {2, 3, 4} and `ebenen` {1}, level 0 stays at 2, level 1 runs to its
    // highest index and level 2 to the highest running number.
    IterationsBereich bereich(indizes, indizes, &speicher_->getIndexBuchfuehrung(), ebene);
    const auto oeffne = [&](std::size_t position, int ende) {
        bereich.setStart(position, 1);
        bereich.setEnde(position, ende);
    };
    for (const int offen : ebenen) {
        const auto position = static_cast<std::size_t>(offen);
        oeffne(position, speicher_->getMaxIndex(position));
    }
    // Coming after the loop, this bound wins even if `ebenen` names the last level as well.
    // `indizes` must not be empty, or the position would wrap around.
    oeffne(indizes.size() - 1, speicher_->getMaxLfdNummer());
    return bereich;
}

}  // namespace olvernrules_48_0
