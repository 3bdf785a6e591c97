#include <functional>
#include <optional>

#include "comp/ulvoozu2/payload/OZUErklDaten.h"
#include "comp/ulvoozu2/steps/OzuValidator.h"
#include "rules/checks/run/ValidierungsModus.h"
#include "rules/core/controller/IXQValidator.h"
#include "rules/core/support/IDefdatenSteuernummer.h"
#include "rules/core/support/ValidatorException.h"
#include "tests/support/host/PipelineFixture.h"
#include "tests/support/rules/Erklaerungsart.h"
#include "tests/support/rules/MetaValidator.h"

namespace ulvo::ozu2 {
namespace {

using namespace olvernrules_48_0;
using ulvo::test::erklaerungsart;
using ulvo::test::LogLines;
using ulvo::test::Texts;

struct Lauf {
    IDaten* daten;
    const ApplikationsBedingungen& bedingungen;
    IErgebnis& ergebnis;
    const ValidierungsModus& modus;
};

/// Runs a test's script in place of rules.
struct Skriptvalidator final : olvernrules_48_0::test::MetaValidator {
    void checkAll(IDaten* daten, const ApplikationsBedingungen& bedingungen, IErgebnis* ergebnis,
                  const ValidierungsModus& modus, ILogger* /*logger*/) const override {
        skript({daten, bedingungen, *ergebnis, modus});
    }
    void check(IDaten* /*daten*/, const std::set<const IIdentifier*>& relevanteFelder, const ApplikationsBedingungen&,
               IErgebnis*, const ValidierungsModus&, ILogger*) const override {
        relevant.emplace();
        for (const IIdentifier* feld : relevanteFelder) relevant->emplace(*feld);
    }

    std::function<void(const Lauf&)> skript = [](const Lauf&) {};
    mutable std::optional<std::set<OZUIdentifier>> relevant;
};

class OzuValidatorTest : public ulvo::test::PipelineFixture {
protected:
    int validiere() { return run(OzuValidator(&validator), block); }

    Skriptvalidator validator;
    OZUDaten& block = *setBloecke({"T1"}).at(0);
    const OZUIdentifier name{"/Kopf/Name", false};
};

TEST_F(OzuValidatorTest, TurnsTheFindingsIntoACode) {
    const struct {
        int fehler;
        int hinweise;
        int code;
        ulvo::test::LogLine letzteZeile;
    } cases[] = {
        {0, 0, 0, {1, "Beende Validierung: Keine Fehler gefunden"}},
        {0, 3, 610001003, {2, "Es wurden 3 Hinweise gefunden"}},
        {2, 3, 610001002, {2, "Es wurden 2 Plausibilisierungsfehler gefunden"}},
    };
    for (const auto& c : cases) {
        validator.skript = [&](const Lauf& lauf) {
            for (int i = 0; i < c.fehler; ++i) lauf.ergebnis.addFehler("Regel", "1", name, "");
            for (int i = 0; i < c.hinweise; ++i) lauf.ergebnis.addHinweis("Regel", "2", name, "");
        };
        EXPECT_EQ(validiere(), c.code);
        EXPECT_EQ(host.log.back(), c.letzteZeile);
    }
}

TEST_F(OzuValidatorTest, RunsTheRulesThatTheRequestAsksForOverTheBlockItself) {
    int regelart = -1;
    validator.skript = [&](const Lauf& lauf) {
        regelart = lauf.modus.getRegelart();
        EXPECT_EQ(lauf.daten, &block);
        EXPECT_EQ(lauf.modus.formalePruefungModus, 2);
        EXPECT_EQ(lauf.modus.defdatenSteuernummer->getLandeskuerzel(91), "BY");
    };
    const std::tuple<bool, bool, int> cases[] = {
        {false, false, 0}, {false, true, 0}, {true, false, 1}, {true, true, 3}};
    for (const auto& [hinweise, infos, erwartet] : cases) {
        request.parameters.mitHinweisen = hinweise;
        request.parameters.mitInfos = infos;
        validiere();
        EXPECT_EQ(regelart, erwartet);
    }
}

TEST_F(OzuValidatorTest, TakesATestDateForATestCaseOnly) {
    using namespace boost::posix_time;
    std::vector<ptime> zeitpunkte;
    validator.skript = [&](const Lauf& lauf) { zeitpunkte.push_back(lauf.modus.referenzZeitpunkt); };
    host.texts["test.datum"] = "20190228134501";
    EXPECT_EQ(validiere(), 610001019);
    EXPECT_EQ(host.log, (LogLines{{4,
                                   "Wenn in den Einstellungen ein Test-Datum gesetzt ist, darf kein Echtfall "
                                   "übergeben werden."}}));

    request.parameters.testfall = true;
    EXPECT_EQ(validiere(), 0);
    for (const std::string unlesbar : {"2019", "20191328134501", "20190229000000", "20190228", "20190228xx0000"}) {
        host.texts["test.datum"] = unlesbar;
        EXPECT_EQ(validiere(), 610001861) << unlesbar;
        EXPECT_TRUE(host.hasLogged("Fehler beim Auswerten des Test-Datums '" + unlesbar + "': "));
    }
    EXPECT_EQ(zeitpunkte, std::vector{ptime({2019, 2, 28}, time_duration(13, 45, 1))});
}

TEST_F(OzuValidatorTest, NamesWhyATestDateCannotBeRead) {
    request.parameters.testfall = true;
    const struct {
        const char* testDatum;
        const char* grund;
    } cases[] = {
        {"2019022", "Erwartet wird die Form yyyyMMddhhmmss"},
        {"20191328", "Month number is out of range 1..12"},  // eight characters are read as date and time already
    };
    for (const auto& c : cases) {
        host.texts["test.datum"] = c.testDatum;
        EXPECT_EQ(validiere(), 610001861) << c.testDatum;
        EXPECT_EQ(host.log.back(), (ulvo::test::LogLine{4, std::string("Fehler beim Auswerten des Test-Datums '") +
                                                               c.testDatum + "': " + c.grund}));
    }
}

TEST_F(OzuValidatorTest, RunsAtThePresentTimeWithoutATestDate) {
    const auto beginn = getAktuelleZeit() - boost::posix_time::hours(2);
    validator.skript = [&](const Lauf& lauf) { EXPECT_TRUE(lauf.modus.referenzZeitpunkt > beginn); };
    EXPECT_EQ(validiere(), 0);
    EXPECT_EQ(host.logged(2), Texts{"Die Einstellung 'test.datum' ist unbekannt."});

    host.texts["test.datum"] = "";
    EXPECT_EQ(validiere(), 0);
    EXPECT_EQ(host.logged(2), Texts{});

    host.removeFactory(plugin2::iface::FactoryId::einstellungen);
    EXPECT_EQ(validiere(), 0);
    EXPECT_EQ(host.logged(2), Texts{});
}

TEST_F(OzuValidatorTest, ReportsAnEmptyContextAsAnErrorThatItDoesNotCount) {
    block.addWert(OZUIdentifier("/Kopf/Posten", {3, 2}), "");
    block.addWert(name, "Muster");
    EXPECT_EQ(validiere(), 610001002);
    EXPECT_EQ(host.log.back().text, "Es wurden 0 Plausibilisierungsfehler gefunden");

    ASSERT_EQ(ergebnis.fehler.size(), 1U);
    const auto& f = ergebnis.fehler[0];
    EXPECT_EQ(
        (Texts{f.nutzdatenTicket, f.feldpfad, f.ersterIndex, f.letzterIndex, f.regelname, f.fehlercode, f.meldung}),
        (Texts{"T1", "/Kopf[3]/Posten[2]", "3", "", "formalePruefung", "kontextLeer",
               "Der Kontext '/Kopf[3]/Posten[2]' ist leer."}));

    EXPECT_EQ(run(OzuValidator(&validator, false), block), 0);
}

TEST_F(OzuValidatorTest, OnlySchemaVersionOneAllowsEmptyContexts) {
    block.addWert(OZUIdentifier("/ESt1A/Adresse", false), "");
    const std::pair<const char*, int> cases[] = {{"1.2", 0}, {"", 610001002}, {"1", 610001002}, {"11.0", 610001002}};
    for (const auto& [version, code] : cases) {
        const auto meta = erklaerungsart(version);
        validator.meta = &meta;
        EXPECT_EQ(validiere(), code) << version;
    }
}

TEST_F(OzuValidatorTest, FindingsInATaxReturnKeepTheirPrivateNumber) {
    OZUErklDaten erklaerung;
    erklaerung.setzePrivateKennnummer(name, "P7");
    validator.skript = [&](const Lauf& lauf) { lauf.ergebnis.addFehler("Regel", "1", name, ""); };
    run(OzuValidator(&validator), erklaerung);
    EXPECT_EQ(ergebnis.fehler.at(0).privateKennnummer, "P7");
}

TEST_F(OzuValidatorTest, APartialCheckCoversTheFirstPageOfESt1A) {
    request.parameters.teilpruefung = true;
    EXPECT_EQ(validiere(), 0);
    EXPECT_EQ(host.logged(4), Texts{"Unerwarteter Fehler: MetaContainer für Kontext /ESt1A ist NULL."});
    EXPECT_EQ(validator.relevant, std::set<OZUIdentifier>{});

    const auto meta = erklaerungsart();
    validator.meta = &meta;
    EXPECT_EQ(validiere(), 0);
    EXPECT_EQ(validator.relevant, (std::set<OZUIdentifier>{{"/ESt1A/Adresse/Ort", {0, 0}}, {"/ESt1A/Name", {0, 0}}}));
}

TEST_F(OzuValidatorTest, OnlyAValidatorExceptionBecomesACode) {
    validator.skript = [](const Lauf&) { throw ValidatorException("", "", "", "defekt"); };
    EXPECT_EQ(validiere(), 610001032);
    EXPECT_EQ(host.logged(4), Texts{"Aufruf des Validators scheiterte: defekt"});

    validator.skript = [](const Lauf&) { throw OlvernRulesException("", "", "", "defekt"); };
    EXPECT_THROW(validiere(), OlvernRulesException);
}

TEST_F(OzuValidatorTest, ConditionsSeeTheCurrentRunAndTheLastOfANameCounts) {
    struct TicketIst final : OzuApplikationsbedingung {
        explicit TicketIst(const char* text) : ticket(text) {}
        bool evaluate(const IDaten*, const IIdentifier&, const std::set<const IIdentifier*>&,
                      const std::set<RtExternalIdentifier>&, ILogger*) override {
            return getDaten()->getNutzdatenTicket() == ticket;
        }
        const char* ticket;
    };
    OzuValidator step(&validator);
    step.addApplikationsbedingung("ticket", std::make_unique<TicketIst>("T0"));
    step.addApplikationsbedingung("ticket", std::make_unique<TicketIst>("T1"));
    bool erfuellt = false;
    validator.skript = [&](const Lauf& lauf) {
        erfuellt = lauf.bedingungen.at("ticket")->evaluate(lauf.daten, name, {}, {}, nullptr);
    };
    run(std::move(step), block);
    EXPECT_TRUE(erfuellt);
}

}  // namespace
}  // namespace ulvo::ozu2
