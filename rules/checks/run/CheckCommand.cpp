#include "rules/checks/run/CheckCommand.h"

#include "rules/checks/catalogue/ErrorKeys.h"
#include "rules/checks/catalogue/Platzhalter.h"
#include "rules/core/meta/IMetaDataValidierung.h"
#include "rules/core/support/IDaten.h"
#include "rules/core/support/IErgebnis.h"
#include "rules/core/support/Text.h"

namespace olvernrules_48_0 {

CheckCommand::CheckCommand(IValidatorIntern* regeln, const ValidierungsModus& modus, IMetaDataValidierung* meta,
                           ILogger* logger)
    : logger_(logger),
      modus_(modus),
      darstellung_(meta->getDezimalTrenner(), modus.darstellungsEinstellungen, meta->getVZJahr()),
      regeln_(regeln),
      meta_(meta),
      speicher_(meta, &modus_, &darstellung_),
      zeichenTester_(meta->getZeichensatz()),
      melden_(modus.regelart == regelart::fehler || modus.regelart == regelart::alle) {}

bool CheckCommand::regelnAusfuehren(IErgebnis* ergebnis) const {
    const auto beende = [this](const char* text) {
        if (logger_.isInfoEnabled()) logger_.info(text);
        return false;
    };
    if (modus_.formalePruefungModus == pruefmodus::nurFormal) {
        return beende("Ende der Plausibilitaetspruefung, da nur formale Pruefung.");
    }
    if (modus_.formalePruefungModus == pruefmodus::regelnWennFehlerfrei &&
        ergebnis->getAnzahlFehler() > anzahlTestIdNr_) {
        return beende("Ende der Plausibilitaetspruefung, da Fehlern in der formalen Pruefung");
    }
    return true;
}

void CheckCommand::meldeFormalenFehler(IErgebnis* ergebnis, const IIdentifier& feld, const std::string& errorKey,
                                       const std::string& text) {
    meldeFormalenFehler(ergebnis, feld, errorKey, text, Protokoll::Mit);
}

void CheckCommand::meldeFormalenFehler(IErgebnis* ergebnis, const IIdentifier& feld, const std::string& errorKey,
                                       const std::string& text, std::initializer_list<Ersetzung> werte) {
    meldeFormalenFehler(ergebnis, feld, errorKey, text, werte, Protokoll::Mit);
}

void CheckCommand::meldeFormalenFehler(IErgebnis* ergebnis, const IIdentifier& feld, const std::string& errorKey,
                                       const std::string& text, Protokoll protokoll) {
    meldeFormalenFehler(ergebnis, feld, errorKey, text, {}, protokoll);
}

void CheckCommand::meldeFormalenFehler(IErgebnis* ergebnis, const IIdentifier& feld, const std::string& errorKey,
                                       const std::string& text, std::initializer_list<Ersetzung> werte,
                                       Protokoll protokoll) {
    if (!melden_) return;
    const std::string pfad = speicher_.getDaten()->getXPath(&feld);
    if (protokoll == Protokoll::Mit && logger_.isInfoEnabled()) {
        logger_.info("Feld <" + pfad + "> hat formalen Fehler " + errorKey + ": " + fuelleEin(text, werte));
    }
    std::vector<Ersetzung> alle(werte);
    alle.push_back({platzhalter::fieldName, pfad});
    ergebnis->addFehler(regelFormalePruefung, errorKey, feld, fuelleEin(text, alle));
}

}  // namespace olvernrules_48_0
