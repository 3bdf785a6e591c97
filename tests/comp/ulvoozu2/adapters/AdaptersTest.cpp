/*
 * Runs the adapters that connect the rule code to its host: log output, reported findings and tax
 * number data. The finding tests share one payload block and one result collector from the
 * fixture, and each reported error is read back as the collector's last entry. Expected texts show
 * how a field's path, indices and surrounding rows end up in the result. The tax number tests use
 * a small fake service that knows a single combination of keys.
 */
#include <limits>

#include "comp/ulvoozu2/adapters/DefdatenSteuernummerImpl.h"
#include "comp/ulvoozu2/adapters/OzuErgebnisAdapter.h"
#include "comp/ulvoozu2/adapters/OzuLoggerAdapter.h"
#include "tests/support/host/PipelineFixture.h"
#include "tests/support/rules/Erklaerungsart.h"
#include "tests/support/rules/Musterart.h"

namespace ulvo::ozu2 {
namespace {

using olvernrules_48_0::test::musterart;
using olvernrules_48_0::test::Variante;
using plugin2::iface::Kontextliste;
using test::Texts;

// Six levels fall onto four host levels: debug and info share 1, and error and fatal share 4.
// Order matters in the comparison, so each call must write exactly one line.
TEST(OzuLoggerAdapter, PrefixesEachLineAndMapsItsLevel) {
    test::FakeHost host;
    OzuLoggerAdapter logger(&host.context);
    logger.trace("t");
    logger.debug("d");
    logger.info("i");
    logger.warn("w");
    logger.error("e");
    logger.fatal("f");
    EXPECT_EQ(host.log, (test::LogLines{
                            {0, "OZU  t"}, {1, "OZU  d"}, {1, "OZU  i"}, {3, "OZU  w"}, {4, "OZU  e"}, {4, "OZU  f"}}));
}

TEST(OzuLoggerAdapter, TracesOnlyWhenTheSettingSaysSo) {
    test::FakeHost host;
    // Builds a new adapter for each question, so the answer cannot come from a setting read
    // earlier.
    const auto traces = [&] { return OzuLoggerAdapter(&host.context).isTraceEnabled(); };
    EXPECT_FALSE(traces());
    host.flags["log.regeln"] = false;
    EXPECT_FALSE(traces());
    host.flags["log.regeln"] = true;
    EXPECT_TRUE(traces());
    // The flag is still true here; without the settings object the answer must be false all the
    // same.
    host.withholdObject(plugin2::iface::FactoryId::einstellungen);
    EXPECT_FALSE(traces());
}

class ErgebnisAdapter : public test::PipelineFixture {
protected:
    // The adapter lives for one call only, so the metadata can differ from call to call. The error
    // outlasts it because it is stored in the fixture's collector, where the newest entry is last.
    plugin2::iface::ResultFields melde(const OZUIdentifier& feld, const IMetaDatenartVZApp& meta = musterart()) {
        OzuErgebnisAdapter(&request.parameters, &block, &meta, &ergebnis).addFehler("Regel", "Code", feld, "Text");
        return ergebnis.fehler.back();
    }

    // Refers to the block inside the request's list, so values added here are the ones the adapter
    // sees. The base fixture is constructed before this initializer runs.
    OZUDaten& block = *setBloecke({"T1"}).at(0);
};

TEST_F(ErgebnisAdapter, DescribesTheFieldInstance) {
    // Checks the texts that are the same for every field and returns only those that depend on the
    // instance.
    const auto felder = [](const plugin2::iface::ResultFields& f) {
        EXPECT_EQ((Texts{f.nutzdatenTicket, f.regelname, f.fehlercode, f.meldung}),
                  (Texts{"T1", "Regel", "Code", "Text"}));
        return Texts{f.feldpfad, f.ersterIndex, f.letzterIndex, f.usb, f.vordruckZeilennummer};
    };
    const OZUIdentifier beleg("/Kopf/Posten/Beleg", {1, 3, 2});
    EXPECT_EQ(felder(melde(beleg)), (Texts{"Beleg", "1", "2", "", ""}));
    // This variant reports the whole indexed path instead of the last step. First and last index
    // stay 1 and 2, the outer two of {1, 3, 2}.
    EXPECT_EQ(felder(melde(beleg, musterart(Variante::K58TR))),
              (Texts{"/Kopf[1]/Posten[3]/Beleg[2]", "1", "2", "", ""}));
    // A negative first index is reported as 0, while the last one keeps its value of -5.
    EXPECT_EQ(felder(melde({"/Nix/Da", {-5, -5}, 7})), (Texts{"Da", "0", "-5", "7", ""}));
    // A single index counts as first and last. The smallest int is reported as -2, whereas a field
    // left at the default gives an empty text.
    EXPECT_EQ(felder(melde({"", {1}, std::numeric_limits<int>::min()})), (Texts{"", "1", "1", "-2", ""}));
    // The form line number comes from the metadata; a field that has none there gives an empty
    // text.
    EXPECT_EQ(melde({"/ESt1A/Name", false}, test::erklaerungsart()).vordruckZeilennummer, "12");
    EXPECT_EQ(melde({"/ESt1A/Beruf", false}, test::erklaerungsart()).vordruckZeilennummer, "");
}

// For each repeated container above the field, the index field is looked up with the container's
// own indices followed by 1. Beleg {1, 2, 2} lies in Posten {1, 2}, so Art is read at {1, 2, 1}
// and gives "Zins".
TEST_F(ErgebnisAdapter, NamesTheRowsAroundAFieldByTheirIndexFields) {
    block.addWert(OZUIdentifier("/Kopf/Posten/Art", {1, 2, 1}), "Zins");
    block.addWert(OZUIdentifier("/Kopf/Posten/Rate/RateNr", {1, 2, 3, 1}), "17");
    block.addWert(OZUIdentifier("/Kopf/Posten/Rate/RateNr", {1, 4, 1, 1}), "18");
    const std::string rate = "/Kopf/Posten/Rate/RateBetrag";

    const std::pair<OZUIdentifier, Kontextliste> cases[] = {
        {{rate, {1, 2, 3, 1}}, {{"Art", "Zins"}, {"RateNr", "17"}}},
        {{rate, {1, 4, 1, 1}}, {{"Art", "Lohn"}, {"RateNr", "18"}}},  // the default value
        {{rate, {1, 2, 1, 1}}, {{"Art", "Zins"}}},                    // neither value nor default
        {{rate, {1, 2}}, {{"Art", "Zins"}}},                          // too few indices
        {{"/Kopf/Posten/Beleg", {1, 2, 2}}, {{"Art", "Zins"}}},
        {{"/Kopf/Posten", {1, 2}}, {}},  // the last step is never a container
    };
    for (const auto& [feld, kontexte] : cases) EXPECT_EQ(melde(feld).kontextliste, kontexte) << toIndexedXPath(feld);
}

// Infos reach neither the counters nor the collector. Of the two errors, one remains in a test
// case, but the hint with the code testIDNummer is kept in both passes.
TEST_F(ErgebnisAdapter, DropsInfosAndInATestCaseTheErrorOfATestIdNr) {
    for (const bool testfall : {false, true}) {
        request.parameters.testfall = testfall;
        // A new collector per pass keeps the counts of the first pass out of the second.
        test::FakeResultCollector collector;
        OzuErgebnisAdapter adapter(&request.parameters, &block, &musterart(), &collector);
        const OZUIdentifier feld("/Kopf/IdNr", false);
        adapter.addInfo("", "info", feld, "");
        adapter.addFehler("", "ungueltigeIDNummer", feld, "");
        adapter.addFehlerErweitert("", "testIDNummer", feld, "", "");
        adapter.addHinweisErweitert("", "testIDNummer", feld, "", "");

        EXPECT_EQ(adapter.getAnzahlFehler(), testfall ? 1 : 2);
        EXPECT_EQ(collector.fehler.size(), testfall ? 1U : 2U);
        EXPECT_EQ(adapter.getAnzahlHinweise(), 1);
        EXPECT_EQ(collector.hinweise.size(), 1U);
    }
}

// Knows one format and one check digit method and answers nullptr for other keys. Each hit is a
// newly allocated object to which the service keeps no pointer, so only the receiver can release
// it.
struct Bayern final : test::FakeDefdatenService {
    struct Format final : plugin2::iface::ISteuernummerFormatierung {
        // No two getters of the same kind return the same value, so a copy that mixes up two
        // fields is noticed.
        int getStellen1() const override { return 1; }
        int getStellen2() const override { return 2; }
        int getStellen3() const override { return 3; }
        int getStellen4() const override { return 4; }
        std::string getTrenner1() const override { return "a"; }
        std::string getTrenner2() const override { return "b"; }
        std::string getTrenner3() const override { return "c"; }
        std::string getTrenner4() const override { return "d"; }
    };
    struct Verfahren final : plugin2::iface::IPruefziffernverfahren {
        std::string getVerfahren() const override { return "11er"; }
        std::vector<int> getZahlenfolge1() const override { return {1}; }
        std::vector<int> getZahlenfolge2() const override { return {2}; }
    };

    Format* getFormatierung(int land) override { return land == 91 ? new Format : nullptr; }
    Verfahren* getPruefziffernverfahren(int land, int finanzamtsnummer, int bezirk) override {
        return land == 91 && finanzamtsnummer == 9198 && bezirk == 815 ? new Verfahren : nullptr;
    }
};

TEST(DefdatenSteuernummerImpl, CopiesTheHostsObjectsAndThrowsWhereItHasNone) {
    Bayern dienst;
    DefdatenSteuernummerImpl defdaten(&dienst);
    // Both references are fetched before either is read, so the second lookup must leave the first
    // result intact.
    const auto& f = defdaten.getFormatierung(91);
    const auto& v = defdaten.getPruefziffernverfahren(91, 9198, 815);
    EXPECT_EQ((std::vector{f.getStellen1(), f.getStellen2(), f.getStellen3(), f.getStellen4()}),
              (std::vector{1, 2, 3, 4}));
    EXPECT_EQ(f.getTrenner1() + f.getTrenner2() + f.getTrenner3() + f.getTrenner4(), "abcd");
    EXPECT_EQ(v.getVerfahren(), "11er");
    EXPECT_EQ(v.getZahlenfolge1(), std::vector{1});
    EXPECT_EQ(v.getZahlenfolge2(), std::vector{2});

    // The service answers nullptr for 99, which the adapter must turn into an exception because it
    // returns references.
    EXPECT_THROW(defdaten.getFormatierung(99), std::runtime_error);
    EXPECT_THROW(defdaten.getPruefziffernverfahren(99, 9198, 815), std::runtime_error);
}

}  // namespace
}  // namespace ulvo::ozu2
