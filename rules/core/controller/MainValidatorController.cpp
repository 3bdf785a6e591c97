/*
 * Carries the findings of a run's rules to the result sink and evaluates the application's
 * conditions. `setRegel` stores the name, the kind and the Usb handling that later reports read,
 * so it has to be called before a rule reports anything. Violations and evaluation errors get
 * their text and field from the same iteration state and end in `fuegeErgebnisEin`, which picks
 * the sink's method by the rule's kind. Formal errors go through the command instead and mark the
 * instance as faulty in the store. In a partial run, `setRelevanteEbenen` derives the level mask
 * from the store's relevant instances, which must be known by then.
 */
#include "rules/core/controller/MainValidatorController.h"

#include <algorithm>
#include <set>

#include "rules/checks/catalogue/Platzhalter.h"
#include "rules/checks/run/CheckCommand.h"
#include "rules/core/identifiers/IndexWerte.h"
#include "rules/core/iteration/MetaZugriff.h"
#include "rules/core/meta/IMetaDataValidierung.h"
#include "rules/core/support/IApplikationsBed.h"
#include "rules/core/support/IErgebnis.h"
#include "rules/core/support/Text.h"

namespace olvernrules_48_0 {
namespace {

constexpr std::size_t usbEbene = 0;

/// Closes the levels on which a relevant field or container picks one of several possible instances.
void schliesseFesteEbenen(EbenenMaske& maske, const RtInternalIdentifier& id, const IMetaDataValidierung& meta) {
    const std::string& name = id.getPfadName();
    const std::vector<int>& indizes = id.getIndizes();
    const bool istFeld = meta.isEindeutig(name);
    const std::vector<long>& maxIndizes = istFeld ? meta.getMaxIndices(name) : meta.getContainerMaxIndices(name);
    // A field's last index is its running number and not a group level; a container has no such
    // index. The test for emptiness also keeps the subtraction below from wrapping around.
    const bool hatLfdNummer = istFeld && !indizes.empty();

    // The indices come from the caller unchecked: there may be more of them than the meta data has levels.
    const std::size_t gruppenEbenen = std::min(indizes.size() - (hatLfdNummer ? 1 : 0), maxIndizes.size());
    for (std::size_t i = 0; i < gruppenEbenen; ++i) {
        // A level with a single possible instance stays open, as its index selects nothing. The
        // mask counts the Usb level as 0, hence `i + 1`: a field with indices {3, 1} and at most
        // 10 groups closes level 1.
        if (maxIndizes[i] > 1 && indizes[i] != INDEX_BELIEBIG) maske.schliesseEbene(i + 1);
    }
    // `hatLfdNummer` comes first because it guarantees that `back` has an element.
    if (hatLfdNummer && meta.getNummer(name) > 1 && indizes.back() != INDEX_BELIEBIG) maske.schliesseLetzteEbene();
    if (id.getUsb() != INDEX_BELIEBIG && meta.getUsbEbene(name) != USB_OHNE_NUMMERIERUNG) {
        maske.schliesseEbene(usbEbene);
    }
}

}  // namespace

MainValidatorController::MainValidatorController(IErgebnis* ergebnis, FeldWerteSpeicher* speicher,
                                                 ValidationLogger* logger, ValidierungsModus* modus,
                                                 IMetaDataValidierung* meta, CheckCommand* kommando)
    : RuntimeController(ergebnis, speicher, logger, modus, meta), kommando_(kommando) {}

void MainValidatorController::setRelevanteEbenen() {
    initialisiereEbenenMaske(relevanteEbenen_);
    // Closing adds up: a level is closed as soon as one relevant instance fixes it, even if others
    // leave it open.
    for (const auto& id : speicher_->getRelevanteInterne()) schliesseFesteEbenen(relevanteEbenen_, id, *meta_);
    speicher_->setTeilvalidierung();
}

void MainValidatorController::setRegel(const std::string& regelName, const int& regelart, bool usbBeibehalten) {
    regelName_ = regelName;
    regelart_ = regelart;
    usbBeibehalten_ = usbBeibehalten;
}

void MainValidatorController::meldeRegelverstoss(const std::string& feldName, const IterationState& state,
                                                 const std::string& fehlerCode, const std::string& meldungsText) {
    const std::string text = erzeugeMeldungstext(state, meldungsText);
    fuegeErgebnisEin(fehlerCode, text, zuMeldendesFeld(erzeugeIdentifier(feldName, state)));
}

// Takes the path of an ordinary violation, so the message appears as an error, hint or info
// according to the current rule. An exception text `a$b` is passed on as `a$$b`, which
// `erzeugeMeldungstext` turns back into `a$b`.
void MainValidatorController::meldeAuswertungsfehler(const std::string& feldName, const IterationState& state,
                                                     const std::string& fehlerCode, const std::exception& e) {
    // A dollar sign in the exception's text, from a pattern say, starts no placeholder.
    meldeRegelverstoss(feldName, state, fehlerCode,
                       "Es trat ein Fehler beim Auswerten der Datenprüfung auf: " + replaceAll(e.what(), "$", "$$"));
}

void MainValidatorController::fuegeErgebnisEin(const std::string& fehlerCode, const std::string& text,
                                               const IIdentifier& feld) {
    // Takes the sink's method as a member pointer, so the three kinds share one call with the same
    // arguments.
    const auto fuegeEin = [&](const char* logZeile, auto add) {
        if (logger_->isDebugEnabled()) logger_->debug(logZeile);
        (ergebnis_->*add)(regelName_, fehlerCode, feld, text);
    };
    if (regelart_ == regelart::fehler) {
        fuegeEin("Fuege Fehler ein", &IErgebnis::addFehler);
    } else if (regelart_ == regelart::hinweis) {
        fuegeEin("Fuege Hinweis ein", &IErgebnis::addHinweis);
    } else {
        fuegeEin("Fuege Info ein", &IErgebnis::addInfo);
    }
    logger_->regelFeuert(regelName_, feld, speicher_->getDaten());
}

void MainValidatorController::meldeFormalenFehler(const std::string& feldName, const IterationState& state,
                                                  const std::string& errorKey, int runtimeFormalError) {
    const RtInternalIdentifier id = erzeugeIdentifier(feldName, state);
    // The field is reported with the store's external identifier as it is; the rule's
    // `usbBeibehalten` plays no part, unlike in `zuMeldendesFeld`.
    kommando_->meldeFormalenFehler(ergebnis_, speicher_->getExternalIdentifier(id), errorKey,
                                   katalogText(runtimeFormalError),
                                   {{platzhalter::fieldValue, speicher_->getDarstellungsWert(id)}});
    speicher_->markiereFehlerhaft(id);
}

void MainValidatorController::regelNichtAusgewertet(const std::string& grund) {
    logger_->regelNichtAusgewertet(regelName_, grund);
}

// The result is negated because a rule sees the condition as an objection: a condition that holds
// gives `FALSE`.
ValidType MainValidatorController::pruefeApplikationsbedingung(const std::string& name,
                                                               const RtInternalIdentifier& feld) {
    const RtExternalIdentifier externesFeld = speicher_->getExternalIdentifier(feld);
    IApplikationsBed* const bedingung = speicher_->getApplikationsbedingung(name);
    if (bedingung == nullptr) {
        wirfValidatorException("Applikationsbedingung '" + name + "' für Regel '" + regelName_ + "' fehlt");
    }

    const std::set<const IIdentifier*> keine;
    // Outside a partial run the condition receives an empty set of relevant fields.
    const auto& relevante = relevanteEbenen_.istAktiv() ? speicher_->getRelevanteFelder() : keine;
    // Collected anew on each call, so that the condition also sees instances marked as faulty by
    // earlier rules.
    std::set<RtExternalIdentifier> fehlerhafte;
    speicher_->getFehlerhafteFelder(fehlerhafte);

    // The handlers only note the cause. Logging and throwing follow after the `try` block, once
    // for both, so the new exception cannot land in the handlers here.
    std::string ausnahme;
    try {
        return alsValidType(
            !bedingung->evaluate(speicher_->getDaten(), externesFeld, relevante, fehlerhafte, logger_->getLogger()));
    } catch (const std::exception& e) {
        ausnahme = std::string("Exception: '") + e.what() + "'.";
    } catch (...) {
        ausnahme = "unbekannte Exception";
    }
    const std::string text = "Applikationsbedingung '" + name + "' in Regel '" + regelName_ + "' wirft " + ausnahme;
    if (logger_->isErrorEnabled()) logger_->error(text);
    wirfValidatorException(text);
}

// `erzeugeMeldungstext` uses this for paths too, so the path in a message and the reported field
// carry the same Usb number.
RtExternalIdentifier MainValidatorController::zuMeldendesFeld(const RtInternalIdentifier& id) const {
    RtExternalIdentifier feld = speicher_->getExternalIdentifier(id);
    if (!usbBeibehalten_) feld.setUsb(id.getUsb());
    return feld;
}

void MainValidatorController::wirfValidatorException(const std::string& text) const {
    // The qualification is needed because the member of the same name hides the free function.
    olvernrules_48_0::wirfValidatorException(text, *meta_);
}

}  // namespace olvernrules_48_0
