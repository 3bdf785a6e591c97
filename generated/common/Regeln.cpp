#include "generated/common/Regeln.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>

#include "generated/common/Auswertung.h"
#include "generated/common/TVCheck.h"
#include "rules/checks/run/ValidierungsModus.h"
#include "rules/core/controller/MainValidatorController.h"
#include "rules/core/identifiers/Pfade.h"
#include "rules/core/iteration/IterationsBereich.h"
#include "rules/core/meta/IMetaDataValidierung.h"
#include "rules/core/support/ValidationLogger.h"

namespace ulvo::generated {

using namespace olvernrules_48_0;

namespace {

[[noreturn]] void unbekannteRegelart(int art) {
    throw std::runtime_error("Regelart " + std::to_string(art) + " wird nicht unterstuetzt.");
}

/// A `std::runtime_error` becomes a finding of the rule; any other exception ends the run.
void pruefe(MainValidatorController& ctl, const Regel& regel) {
    static const IterationsBereich bereich({USB_OHNE_NUMMERIERUNG, 1, 1}, {USB_OHNE_NUMMERIERUNG, 1, 1});

    ctl.setRegel(std::string(regel.pfad), regelart::fehler, false);
    try {
        for (auto zustaende = bereich.iterator(); zustaende.hasNext();) {
            const IterationState zustand = zustaende.next();
            if (!regel.erfuellt(Auswertung(ctl, zustand))) {
                ctl.meldeRegelverstoss(regel.hauptfeld->uniqueName, zustand, regel.code, regel.meldung);
            }
        }
    } catch (const std::runtime_error& e) {
        ctl.meldeAuswertungsfehler(regel.hauptfeld->uniqueName, bereich.naechsterOderStart(), regel.code, e);
    }
}

/// `kontext`, the index of the container instance or 0, only shows in the timing line.
void pruefeGruppe(MainValidatorController& ctl, RegelGruppe gruppe, int kontext) {
    for (const Regel* regel : gruppe) {
        std::int64_t start = 0;
        ctl.starteRegelZeit(start);
        pruefe(ctl, *regel);
        if (ctl.getLogger()->isTraceEnabled()) {
            ctl.stoppeRegelZeit("mvk_" + std::string(regel->id()), static_cast<std::size_t>(kontext), start);
        }
    }
}

void pruefeJeInstanz(MainValidatorController& ctl, const ContainerGruppe& gruppe) {
    const std::string name = getLetzterPfadSchritt(gruppe.container->pfadName);
    const auto fehlt = [&](int zeile) { return ctl.instanzFehlt(name, zeile, INDEX_BELIEBIG) == ValidType::TRUE; };
    if (fehlt(INDEX_BELIEBIG)) return;
    for (int zeile = 1; zeile <= static_cast<int>(gruppe.container->maxIndex); ++zeile) {
        if (!fehlt(zeile)) pruefeGruppe(ctl, gruppe.regeln, zeile);
    }
}

std::unique_ptr<ITeilValidierungChecker> erzeugeChecker(int art, const Regeln& regeln) {
    switch (art) {
        case regelart::fehler:
            return std::make_unique<TVCheckFehler>(regeln);
        case regelart::hinweis:
            return std::make_unique<TVCheckHinweis>();
        case regelart::info:
            return std::make_unique<TVCheckInfo>();
        case regelart::alle:
            return std::make_unique<TVCheckAlle>(regeln);
        default:
            unbekannteRegelart(art);
    }
}

}  // namespace

Regeln::Regeln(const Regelwerk& regelwerk, const IMetaDataValidierung& meta) : regelwerk_(regelwerk), meta_(meta) {
    std::vector<const Regel*> alle(regelwerk.ohneKontext.begin(), regelwerk.ohneKontext.end());
    for (const ContainerGruppe& gruppe : regelwerk.jeContainer) {
        alle.insert(alle.end(), gruppe.regeln.begin(), gruppe.regeln.end());
    }
    std::ranges::sort(alle, {}, &Regel::id);
    for (const Regel* regel : alle) {
        const auto nummer = static_cast<std::size_t>(regel->hauptfeld->validierung);
        regelnJeFeld_.resize(std::max(regelnJeFeld_.size(), nummer + 1));
        regelnJeFeld_[nummer].push_back(regel);
    }
}

void Regeln::alleRegeln(MainValidatorController& ctl, const ValidierungsModus& modus) {
    switch (modus.getRegelart()) {
        case regelart::fehler:
        case regelart::alle:
            regelnFehler(ctl);
            break;
        case regelart::hinweis:
        case regelart::info:
            break;
        default:
            unbekannteRegelart(modus.getRegelart());
    }
}

void Regeln::regelnFehler(MainValidatorController& ctl) const {
    pruefeGruppe(ctl, regelwerk_.ohneKontext, 0);
    for (const ContainerGruppe& gruppe : regelwerk_.jeContainer) pruefeJeInstanz(ctl, gruppe);
}

void Regeln::teilValidierung(MainValidatorController& ctl, const ValidierungsModus& modus,
                             const std::map<std::string, RtInternalIdentifier>& relevanteFelder) {
    const auto checker = erzeugeChecker(modus.getRegelart(), *this);
    const auto pruefeFelder = [&](ITeilValidierungChecker& durchgang) {
        for (const auto& [name, instanz] : relevanteFelder) {
            if (!meta_.isEindeutig(instanz.getPfadName())) continue;  // a container has no rules of its own
            durchgang.checkFeld(ctl, meta_.getValidierung(instanz.getPfadName()), instanz.getIndizes());
        }
    };
    TVCheckPreliminary vorab;
    pruefeFelder(vorab);
    pruefeFelder(*checker);
}

void Regeln::regelnZuFeld(MainValidatorController& ctl, int feldNummer, const std::vector<int>& indizes) const {
    if (feldNummer > getMaxFeldNummer()) {
        throw std::runtime_error("Die interne Feldnummer " + std::to_string(feldNummer) +
                                 " liegt nicht im Interval [0," + std::to_string(getMaxFeldNummer()) + "].");
    }
    if (feldNummer < 0) return;
    pruefeGruppe(ctl, regelnJeFeld_[static_cast<std::size_t>(feldNummer)], indizes.empty() ? 0 : indizes.front());
}

}  // namespace ulvo::generated
