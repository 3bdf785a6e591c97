/*
 * Validates one data block against the rules of its data kind. The test date and the request's
 * flags set up the mode, an optional search reports containers without content, and then the
 * validator runs over the whole block or, for a partial check, over the first-page fields. An
 * adapter stands between validator and result collector, and its counts of errors and hints decide
 * the final code. The registered conditions outlive a single run, so they are given the current
 * run's objects before the validator is called.
 */
#include "comp/ulvoozu2/steps/OzuValidator.h"

#include <set>
#include <vector>

#include "comp/ulvoozu2/Logging.h"
#include "comp/ulvoozu2/adapters/DefdatenSteuernummerImpl.h"
#include "comp/ulvoozu2/adapters/OzuErgebnisAdapter.h"
#include "comp/ulvoozu2/adapters/OzuLoggerAdapter.h"
#include "comp/ulvoozu2/payload/OZUDatenWrapper.h"
#include "comp/ulvoozu2/steps/NutzdatenZugriff.h"
#include "comp/ulvoozu2/steps/Testdatum.h"
#include "rules/checks/catalogue/ErrorKeys.h"
#include "rules/checks/run/ValidierungsModus.h"
#include "rules/core/controller/IXQValidator.h"
#include "rules/core/identifiers/IndexWerte.h"
#include "rules/core/meta/Schluessel.h"
#include "rules/core/support/ValidatorException.h"

namespace ulvo::ozu2 {
namespace {

using namespace olvernrules_48_0;

/// A partial check covers the first-page fields of this container. A data kind without it has no field to check.
constexpr char kontextDerTeilpruefung[] = "/ESt1A";
constexpr char fehlercodeKontextLeer[] = "kontextLeer";

bool verbietetLeereKontexte(const IMetaDatenartVZApp& meta) {
    // The pointer form of `any_cast` gives null instead of throwing, so a value that is empty or
    // holds something other than a `std::string` counts as an absent version.
    const auto* version = boost::any_cast<std::string>(&meta.getWert(datenartkey::oXMLSchemaSpecificationVersion));
    if (version == nullptr) {
        log(loglevel::debug, "Keine O-XML Schemaversion angegeben, Pruefung auf leere Kontexte inaktiv");
        return false;
    }
    // The dot belongs to the prefix: "1.0" and "1.15" switch the check off, while "2.0" and also
    // "10.1" switch it on.
    const bool aktiv = !version->starts_with("1.");
    log(loglevel::debug, "O-XML Schemaversion ", *version, ", Pruefung auf leere Kontexte ",
        aktiv ? "aktiv" : "inaktiv");
    return aktiv;
}

// The hint flag is asked first, so infos requested without hints still give `fehler`. Hints alone
// give `hinweis`, both together `alle`.
int bestimmeRegelart(const IProcessingParameters& parameter) {
    if (!parameter.isMitHinweisen()) return regelart::fehler;
    return parameter.isMitInfos() ? regelart::alle : regelart::hinweis;
}

/// An entry whose path is that of a container stands for a context without content.
int meldeLeereKontexte(const OZUDaten& nutzdaten, const IMetaDatenartVZApp& meta, IResultCollector& ergebnis) {
    bool gefunden = false;
    const auto istContainer = [&](const std::string& pfad) { return suche(meta, KEY_MetaContainer, pfad) != nullptr; };
    const auto melde = [&](const IIdentifier& feld, bool container) {
        if (!container) return;
        const std::string xpath = nutzdaten.getXPath(&feld);
        const std::string text = "Der Kontext '" + xpath + "' ist leer.";
        // One finding is added per empty entry, not per path. `front()` needs an identifier with
        // at least one index.
        ergebnis.addFehlerFelder({.nutzdatenTicket = nutzdaten.getNutzdatenTicket(),
                                  .feldpfad = xpath,
                                  .ersterIndex = std::to_string(feld.getIndizes().front()),
                                  .regelname = regelFormalePruefung,
                                  .fehlercode = fehlercodeKontextLeer,
                                  .meldung = text});
        log(loglevel::info, text);
        gefunden = true;
    };

    // A failed walk outranks the flag. Empty contexts found before the failure have already been
    // handed to `ergebnis` and stay there.
    if (const int code = besucheEintraege(nutzdaten, istContainer, melde); code != resultcode::ok) return code;
    return gefunden ? resultcode::fehlerGefunden : resultcode::ok;
}

std::unique_ptr<OZUDaten> createWrapper(const OZUDaten& nutzdaten, const IMetaDatenartVZApp* meta) {
    // The derived type has to be asked for first: an `OZUErklDaten` is an `OZUDaten` too and would
    // otherwise get the general wrapper.
    if (const auto* erklaerung = dynamic_cast<const OZUErklDaten*>(&nutzdaten)) {
        return std::make_unique<OZUErklDatenWrapper>(*erklaerung, meta);
    }
    return std::make_unique<OZUDatenWrapper>(nutzdaten, meta);
}

/// Adds every instance of the first-page fields in a container and in those below it.
void sammleRelevanteFelder(const std::string& kontextPfad, const IMetaDatenartVZApp& meta,
                           std::vector<OZUIdentifier>& relevant) {
    // A container that cannot be found costs only its own branch: the call logs and returns, and
    // the fields gathered so far stay in `relevant`.
    const IMetaContainer* container = suche(meta, KEY_MetaContainer, kontextPfad);
    if (container == nullptr) {
        log(loglevel::error, "Unerwarteter Fehler: MetaContainer für Kontext ", kontextPfad, " ist NULL.");
        return;
    }

    for (const IMetaFeld* feld : lies(*container, containerkey::felderListe)) {
        if (feld == nullptr) {
            log(loglevel::error, "Unerwarteter Fehler: MetaFeld in Kontext ", kontextPfad, " ist NULL.");
        } else if (lies(*feld, feldkey::ersteSeiteFeld)) {
            // Both index positions are wildcards, so a field needs one entry here however many
            // rows the block has.
            relevant.emplace_back(lies(*feld, feldkey::pfadName), std::vector{INDEX_BELIEBIG, INDEX_BELIEBIG});
        }
    }
    for (const IMetaContainer* kind : lies(*container, containerkey::containerListe)) {
        if (kind == nullptr) {
            log(loglevel::error, "Unerwarteter Fehler: MetaContainer in Kontext ", kontextPfad, " ist NULL.");
        } else {
            sammleRelevanteFelder(lies(*kind, containerkey::pfadName), meta, relevant);
        }
    }
}

// Errors outrank hints: 2 errors and 3 hints give `fehlerGefunden`. Empty contexts went straight
// to the collector and are missing from the adapter's count, so their flag has to force the same
// code.
int bewerte(const OzuErgebnisAdapter& adapter, bool leereKontexte) {
    if (adapter.getAnzahlFehler() > 0 || leereKontexte) {
        log(loglevel::info, "Es wurden ", adapter.getAnzahlFehler(), " Plausibilisierungsfehler gefunden");
        return resultcode::fehlerGefunden;
    }
    if (adapter.getAnzahlHinweise() > 0) {
        log(loglevel::info, "Es wurden ", adapter.getAnzahlHinweise(), " Hinweise gefunden");
        return resultcode::hinweiseGefunden;
    }
    log(loglevel::debug, "Beende Validierung: Keine Fehler gefunden");
    return resultcode::ok;
}

}  // namespace

// The meta data is dereferenced while the members are initialised, so neither the validator nor
// its meta data may be null.
OzuValidator::OzuValidator(const IXQValidator* validator)
    : validator_(validator), leereKontextePruefen_(verbietetLeereKontexte(*validator->getMeta())) {}

// The caller's choice replaces the look at the schema version, which is not read here.
OzuValidator::OzuValidator(const IXQValidator* validator, bool leereKontextePruefen)
    : validator_(validator), leereKontextePruefen_(leereKontextePruefen) {
    log(loglevel::debug, "Pruefung auf leere Kontexte explizit ", leereKontextePruefen ? "aktiviert" : "deaktiviert");
}

int OzuValidator::execute(IProcessingParameters& parameter, OZUDaten& nutzdaten, ProcessingContext& kontext,
                          IResultCollector& ergebnis) {
    // The validator and the mode receive pointers to these local objects, so they have to live
    // until `validiere` has returned.
    OzuLoggerAdapter logger(kontext.getPluginContext());
    DefdatenSteuernummerImpl steuernummer(kontext.getDefdatenService());
    ValidierungsModus modus;
    modus.defdatenSteuernummer = &steuernummer;
    modus.regelart = bestimmeRegelart(parameter);
    // Without a test date `referenzZeitpunkt` keeps the value that `ValidierungsModus` gave it.
    int code = uebernimmTestdatum(parameter, kontext.getPluginContext(), modus.referenzZeitpunkt);
    if (!isResultCodeOk(code)) return code;

    const IMetaDatenartVZApp* meta = validator_->getMeta();
    std::unique_ptr<OZUDaten> wrapper;
    if (leereKontextePruefen_) {
        code = meldeLeereKontexte(nutzdaten, *meta, ergebnis);
        if (!isResultCodeOk(code)) return code;
        wrapper = createWrapper(nutzdaten, meta);
    }
    // If the search was skipped, `code` still comes from the test date, which never yields
    // `fehlerGefunden`, and the flag is false.
    const bool leereKontexte = code == resultcode::fehlerGefunden;

    // Only the adapter sees the wrapper. The conditions and the validator work on the original
    // block in either case.
    OzuErgebnisAdapter adapter(&parameter, wrapper ? wrapper.get() : &nutzdaten, meta, &ergebnis);
    // Must come before `validiere`, which passes the registry's conditions on to the validator.
    bedingungen_.setKontext(&parameter, &nutzdaten, &kontext, &adapter);
    try {
        validiere(parameter.isTeilpruefung(), nutzdaten, adapter, modus, logger);
    } catch (const ValidatorException& e) {
        log(loglevel::error, "Aufruf des Validators scheiterte: ", e.what());
        return resultcode::internerFehler;
    }
    return bewerte(adapter, leereKontexte);
}

void OzuValidator::validiere(bool teilpruefung, OZUDaten& nutzdaten, OzuErgebnisAdapter& adapter,
                             const ValidierungsModus& modus, ILogger& logger) const {
    if (!teilpruefung) {
        validator_->checkAll(&nutzdaten, bedingungen_.getBedingungen(), &adapter, modus, &logger);
        return;
    }

    std::vector<OZUIdentifier> felder;
    sammleRelevanteFelder(kontextDerTeilpruefung, *validator_->getMeta(), felder);
    // The set holds the addresses of elements of `felder`, so it is filled only once that vector
    // is complete: a later insertion could move the elements and leave the pointers dangling.
    std::set<const IIdentifier*> relevant;
    for (const OZUIdentifier& feld : felder) relevant.insert(&feld);
    validator_->check(&nutzdaten, relevant, bedingungen_.getBedingungen(), &adapter, modus, &logger);
}

}  // namespace ulvo::ozu2
