/*
 * Runs a piece of test code as the only rule of a real ValidationCommand and supplies the
 * references and text forms such tests need. The test first fills the data; a full or partial run
 * then wraps its callback in a validator on the stack and hands it over with the object's mode,
 * conditions and logger, and findings go to its result object. The free functions parse field
 * references, resolve them against one fixed iteration state, and turn values into strings that
 * can be compared whole.
 */
#include "tests/support/rules/Regellauf.h"

#include <utility>

#include <boost/date_time/posix_time/time_formatters.hpp>
#include <boost/date_time/posix_time/time_parsers.hpp>
#include <gtest/gtest.h>

#include "rules/checks/run/ValidationCommand.h"
#include "rules/core/controller/IValidatorIntern.h"
#include "rules/core/identifiers/IdentifierTemplateBuilder.h"
#include "rules/core/identifiers/IdentifierTemplateParser.h"
#include "rules/core/meta/IMetaDataValidierung.h"

namespace olvernrules_48_0::test {
namespace {

// Holds only a reference to the callback, so it must not outlive it; both run methods keep it on
// the stack for a single call.
class EineRegel final : public IValidatorIntern {
public:
    explicit EineRegel(const Regellauf::Regel& regel) : regel_(regel) {}
    // Reports a run that ended without calling the rule, which would otherwise pass because none
    // of the callback's checks were executed.
    ~EineRegel() override { EXPECT_TRUE(gelaufen_) << "the run did not reach its rule"; }

    void vorbereiten(MainValidatorController& /*ctl*/) override {}
    void alleRegeln(MainValidatorController& ctl, const ValidierungsModus& /*modus*/) override {
        gelaufen_ = true;
        // Set before the callback, so that the rule's name and kind are in place when the test
        // code runs.
        ctl.setRegel("/Kopf/R1", regelart::fehler, false);
        regel_(ctl);
    }
    void teilValidierung(MainValidatorController& ctl, const ValidierungsModus& modus,
                         const std::map<std::string, RtInternalIdentifier>& /*relevanteFelder*/) override {
        // The map of relevant fields is not consulted, so the callback is called here just as in a
        // full run.
        alleRegeln(ctl, modus);
    }

private:
    const Regellauf::Regel& regel_;
    bool gelaufen_ = false;
};

std::string flaggen(const OZUValue& wert) {
    return std::string(wert.isLeer() ? " leer" : "") + (wert.isUndefiniert() ? " undefiniert" : "");
}

}  // namespace

Regellauf& Regellauf::set(const std::string& feld, std::vector<int> indizes, std::string wert, int usb) {
    // An empty value is not stored and does not remove one set earlier.
    if (!wert.empty()) daten.set(meta_->getPfadName(feld), std::move(indizes), std::move(wert), usb);
    return *this;
}

Regellauf& Regellauf::zeilen(const std::string& feld, const std::vector<std::string>& werte) {
    int zeile = 0;
    // The row number advances for empty values too: {"5", "", "7"} fills {1, 1} and {1, 3}.
    for (const auto& wert : werte) set(feld, {1, ++zeile}, wert);
    return *this;
}

Regellauf& Regellauf::posten(const std::string& feld, const std::vector<std::string>& werte) {
    int zeile = 0;
    // Here the counter is the middle index, the instance of Posten; the second value goes to {1,
    // 2, 1}.
    for (const auto& wert : werte) set(feld, {1, ++zeile, 1}, wert);
    return *this;
}

void Regellauf::voll(const Regel& regel) {
    EineRegel regeln(regel);
    ValidationCommand(&regeln, modus, meta_, &logger).checkAll(&daten, bedingungen, &ergebnis);
}

void Regellauf::teil(const std::vector<RtExternalIdentifier>& relevante, const Regel& regel) {
    std::set<const IIdentifier*> zeiger;
    // The set holds addresses of the vector's elements, so the vector must stay unchanged until
    // the check has returned.
    for (const auto& id : relevante) zeiger.insert(&id);
    EineRegel regeln(regel);
    ValidationCommand(&regeln, modus, meta_, &logger).check(&daten, zeiger, bedingungen, &ergebnis);
}

IdentifierTemplate feld(const std::string& referenz, const IIterationsFilter* filter) {
    const IdentifierTemplate gelesen = parseIdentifierTemplate(referenz);
    return IdentifierTemplateBuilder()
        .uebernehme(gelesen)
        .setSemanticIndexTemplate(*gelesen.getSemanticIndexTemplate())
        .setRelativ(!referenz.starts_with('/'))
        .setFilter(filter)
        .build();
}

Templates felder(const std::vector<std::string>& referenzen) {
    Templates templates;
    for (const auto& referenz : referenzen) templates.push_back(feld(referenz));
    return templates;
}

RtInternalIdentifier instanz(const std::string& referenz) {
    return feld(referenz).resolve(kopf());
}

const IterationState& kopf() {
    // Static, because callers receive a reference to it.
    static const IterationState state({ohneUsb, 1, 1}, "");
    return state;
}

const IIterationsFilter* nurUngerade() {
    static const struct : IIterationsFilter {
        // Lets 1, 3, 5 through and stops 2 and 4.
        bool akzeptiert(const IterationState& zustand) const override { return zustand.getLetzterIndex() % 2 == 1; }
    } filter{};
    return &filter;
}

std::string zeige(const OZURationalNumber& zahl) {
    // The order of the suffixes is fixed, so a number open in both directions reads "7/2 G K".
    return zahl.getWert().toString() + (zahl.getKannGroesserSein() ? " G" : "") +
           (zahl.getKannKleinerSein() ? " K" : "") + (zahl.isUndefiniert() ? " undefiniert" : "") +
           (zahl.hatWert() ? "" : " keinWert");
}

std::string zeige(const OZUDate& datum) {
    // Returns before the time is read, so a date without a value shows "-" and its flags only.
    if (!datum.hatWert()) return "-" + flaggen(datum);
    const auto zeit = datum.getZeitpunkt().time_of_day();
    return to_iso_extended_string(datum.getZeitpunkt().date()) + (zeit.is_zero() ? "" : " " + to_simple_string(zeit)) +
           flaggen(datum);
}

std::string zeige(const OZUString& text) {
    return "'" + text.getText() + "'" + flaggen(text);
}

OZUDate datum(const std::string& text) {
    // Without a space the text gets midnight appended: "2022-05-03" is parsed as "2022-05-03
    // 00:00:00".
    return {boost::posix_time::time_from_string(text.find(' ') == text.npos ? text + " 00:00:00" : text), false, false};
}

}  // namespace olvernrules_48_0::test
