/*
 * Gives the tests one object that holds the input, the mode, the findings and the log of a
 * validation run. A test fills daten and modus, calls voll or teilweise, and then reads ergebnis,
 * logger, aufrufe or the store. The object also plays the part of the rules: the command calls
 * back into its private overrides, which just note the call.
 */
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "rules/checks/run/ValidationCommand.h"
#include "rules/core/controller/IValidatorIntern.h"
#include "tests/support/rules/Instanzen.h"
#include "tests/support/rules/Musterart.h"
#include "tests/support/rules/RecordingErgebnis.h"
#include "tests/support/rules/RecordingLogger.h"

namespace olvernrules_48_0::test {

using Texte = std::vector<std::string>;

/// One run over the made-up data kind, whose rules only note that they were called.
class Probelauf : private IValidatorIntern {
public:
    explicit Probelauf(Variante variante = Variante::Standard,
                       RecordingLogger::Level level = RecordingLogger::Level::Info)
        : logger(level), meta_(musterValidierung(variante)) {}

    FakeDaten daten;
    ValidierungsModus modus;
    RecordingErgebnis ergebnis;
    RecordingLogger logger;
    /// The operations of the rules object, and the entries handed to a partial validation.
    Texte aufrufe;

    // Findings, log lines and noted calls are not cleared between runs, so a second run adds to
    // those of the first.
    void voll() { neuesKommando().checkAll(&daten, {}, &ergebnis); }
    // The set holds pointers into the caller's vector, which therefore has to live until the call
    // returns.
    void teilweise(const std::vector<RtExternalIdentifier>& felder) {
        std::set<const IIdentifier*> relevante;
        for (const auto& feld : felder) relevante.insert(&feld);
        neuesKommando().check(&daten, relevante, {}, &ergebnis);
    }

    // Needs a run beforehand, as there is no command until then. The next run replaces the
    // command, and references taken from the old store end with it.
    const FeldWerteSpeicher& speicher() const { return kommando_->getSpeicher(); }

    /// Each finding as "code instance".
    Texte befunde() const {
        Texte texte;
        for (const auto& befund : ergebnis.befunde) texte.push_back(befund.code + " " + befund.feld);
        return texte;
    }

private:
    ValidationCommand& neuesKommando() {
        // The base is private, so the conversion has to happen here, inside the class; make_unique
        // could not do it.
        kommando_ = std::make_unique<ValidationCommand>(static_cast<IValidatorIntern*>(this), modus, meta_, &logger);
        return *kommando_;
    }

    void vorbereiten(MainValidatorController&) override { aufrufe.emplace_back("vorbereiten"); }
    void alleRegeln(MainValidatorController&, const ValidierungsModus&) override { aufrufe.emplace_back("alleRegeln"); }
    void teilValidierung(MainValidatorController&, const ValidierungsModus&,
                         const std::map<std::string, RtInternalIdentifier>& felder) override {
        aufrufe.emplace_back("teilValidierung");
        // The map is sorted by field name, which gives the noted entries a fixed order.
        for (const auto& [name, id] : felder) aufrufe.push_back(beschreibe(id));
    }

    IMetaDataValidierung* meta_;
    std::unique_ptr<ValidationCommand> kommando_;
};

}  // namespace olvernrules_48_0::test
