/*
 * Runs a validation in two stages: the formal check comes first, and the rules follow only if
 * regelnAusfuehren agrees. Data and conditions go into speicher_ before either stage, and the
 * rules reach it through a MainValidatorController made for the call. A partial run also turns the
 * named fields into patterns before the formal check, and afterwards translates these to the
 * running Usb numbers under which the store keeps its values.
 */
#include "rules/checks/run/ValidationCommand.h"

#include <algorithm>

#include "rules/checks/run/RelevanteInstanzen.h"
#include "rules/core/controller/IValidatorIntern.h"
#include "rules/core/controller/MainValidatorController.h"
#include "rules/core/iteration/MetaZugriff.h"
#include "rules/core/meta/IMetaDataValidierung.h"
#include "rules/core/support/IErgebnis.h"
#include "rules/core/support/Text.h"

namespace olvernrules_48_0 {

namespace {

// A wildcard names every Usb number, so it never restricts. Otherwise the count of distinct
// numbers decides: with `maxUsb` 3, naming 1 and 2 is a restriction, while 1, 2 and 3 is none.
bool nenntNurEinigeUsb(const std::set<RtInternalIdentifier>& relevante, int maxUsb) {
    std::set<int> nummern;
    for (const auto& id : relevante) nummern.insert(id.getUsb());
    return !nummern.contains(INDEX_BELIEBIG) && std::ssize(nummern) != maxUsb;
}

}  // namespace

void ValidationCommand::checkAll(IDaten* daten, const std::map<std::string, IApplikationsBed*>& bedingungen,
                                 IErgebnis* ergebnis) {
    std::int64_t start = 0;
    logger_.getZeitstempel(start);
    speicher_.setApplikationsbedingungen(bedingungen);
    speicher_.setDaten(daten);

    // Null stands where a partial run passes its set of relevant identifiers.
    formalePruefung(nullptr, ergebnis);
    if (regelnAusfuehren(ergebnis)) {
        MainValidatorController ctl(ergebnis, &speicher_, &logger_, &modus_, meta_, this);
        logger_.info("Starte alleRegeln");
        regeln_->vorbereiten(ctl);
        regeln_->alleRegeln(ctl, modus_);
    }
    if (logger_.isTraceEnabled()) logger_.logZeit("Die Validierung der neuen Schnittstelle benoetigt ", start);
}

void ValidationCommand::check(IDaten* daten, const std::set<const IIdentifier*>& relevanteFelder,
                              const std::map<std::string, IApplikationsBed*>& bedingungen, IErgebnis* ergebnis) {
    std::int64_t start = 0;
    logger_.getZeitstempel(start);
    speicher_.setDaten(daten);
    speicher_.setApplikationsbedingungen(bedingungen);
    // Needed before the checks start, because FeldWerteSpeicher::ergaenzeStandardwerte recognises
    // a partial run by this set.
    speicher_.setRelevanteFelder(relevanteFelder);

    const std::set<RtInternalIdentifier> relevante = sammleRelevante(relevanteFelder);
    formalePruefung(&relevante, ergebnis);
    if (logger_.isInfoEnabled()) {
        logger_.info("Ende der formalen Ueberpruefung fuer relevante Felder - " +
                     toString(ergebnis->getAnzahlFehler()) + " Fehler gefunden.");
    }
    if (regelnAusfuehren(ergebnis)) {
        // Has to come before the rules start, as einMusterJeFeld below reads the relevant
        // identifiers that this call stores.
        hinterlegeRelevante(relevante);
        MainValidatorController ctl(ergebnis, &speicher_, &logger_, &modus_, meta_, this);
        ctl.setRelevanteEbenen();
        regeln_->teilValidierung(ctl, modus_, einMusterJeFeld(speicher_.getRelevanteInterne(), *meta_));
    }
    if (logger_.isTraceEnabled()) logger_.logZeit("Die Teilvalidierung der neuen Schnittstelle benoetigt ", start);
}

std::set<RtInternalIdentifier> ValidationCommand::sammleRelevante(const std::set<const IIdentifier*>& relevanteFelder) {
    std::set<RtInternalIdentifier> relevante;
    const auto nimmAuf = [&](const RtInternalIdentifier& id) {
        relevante.insert(id);
        if (id.getUsb() == INDEX_BELIEBIG) speicher_.markiereUsbBeliebig(id.getPfadName());
    };
    for (const IIdentifier* feld : relevanteFelder) {
        const bool container = meta_->isContainer(feld->getPfad());
        // A name that is neither container nor field has no internal form. It is set aside in the
        // store and does not end the run.
        if (!container && !meta_->isFeld(feld->getPfad())) {
            speicher_.addUnbekanntesFeld(*feld);
            continue;
        }
        const RtInternalIdentifier id = toRtInternalIdentifier(*feld, *meta_);
        // A container adds every field below it and then itself, since groups are looked up under
        // their own paths too.
        if (container) std::ranges::for_each(felderUnter(id, *meta_), nimmAuf);
        nimmAuf(id);
    }
    return relevante;
}

void ValidationCommand::hinterlegeRelevante(const std::set<RtInternalIdentifier>& relevante) {
    std::set<RtExternalIdentifier> mitUsbDerDaten;
    // The Usb numbers are still those of the data here, so the identifiers go back to the external
    // type before the mapping turns them into running numbers.
    for (const auto& id : relevante) mitUsbDerDaten.emplace(id.getPfadName(), id.getIndizes(), id.getUsb());
    speicher_.setRelevanteInterne(speicher_.getUsbAbbildung().bildeRelevanteAb(mitUsbDerDaten));

    // The reference stays good during the loop below, because registering fills other sets of the
    // store.
    const std::set<RtInternalIdentifier>& interne = speicher_.getRelevanteInterne();
    // Without a known maximum there is nothing to compare with, and the flag keeps its earlier
    // value.
    if (maxUsb_ != keinMaxUsb) speicher_.setUsbEingeschraenkt(nenntNurEinigeUsb(interne, maxUsb_));
    const bool ohneK58TR = meta_->isNichtK58TR();
    for (const auto& id : interne) {
        speicher_.registriereRelevant(id);
        speicher_.registriereUebergeordneteRelevante(id, ohneK58TR);
    }
    if (!ohneK58TR) speicher_.setRelevanteGruppen(ganzRelevanteGruppen(interne, *meta_));
}

}  // namespace olvernrules_48_0
