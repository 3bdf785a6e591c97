/*
 * Checks the questions about presence and absence by asking seven of them at once and condensing
 * the answers into one string. A table entry therefore fixes the whole behaviour for a set of
 * rows: F is an objection, U an open one, T none. Filters, USB numbers and partial runs are then
 * judged by how they change these strings or a single answer.
 */
#include <gtest/gtest.h>

#include "tests/support/rules/Regellauf.h"

namespace olvernrules_48_0::test {
namespace {

using enum ValidType;

/// The first letters of the answers of einerLeer, einerNichtLeer, alleLeer, alleNichtLeer, alleOderKeiner,
/// hoechstensEinerNichtLeer and genauEinerNichtLeer.
std::string antworten(const RuntimeController& ctl, const Templates& t) {
    std::string text;
    for (const ValidType antwort : {ctl.einerLeer(kopf(), t), ctl.einerNichtLeer(kopf(), t), ctl.alleLeer(kopf(), t),
                                    ctl.alleNichtLeer(kopf(), t), ctl.alleOderKeiner(kopf(), t),
                                    ctl.hoechstensEinerNichtLeer(kopf(), t), ctl.genauEinerNichtLeer(kopf(), t)}) {
        // The enum value is the index into the text, so FALSE, UNKNOWN and TRUE must stay 0, 1 and
        // 2; another order would mix up the letters without an error.
        text += "FUT"[static_cast<int>(antwort)];
    }
    return text;
}

TEST(Vorhandensein, JudgesARangeLikeAListOfItsInstances) {
    // For {"1", ""} the string TTFUUTT says that "alleLeer" is broken for good by the 1, while
    // "alleNichtLeer" and "alleOderKeiner" stay open, as the second row can still be filled.
    const struct {
        std::vector<std::string> werte;
        const char* antworten;
    } cases[] = {
        {{"", ""}, "TUTUTTU"},   {{"1", ""}, "TTFUUTT"},  // the second row lies beyond the data
        {{"", "2"}, "TTFUUTT"},  {{"1", "2"}, "FTFTTFF"},
        {{"x", "x"}, "TTTTTTT"},  // faulty values draw no further objection
        {{"1", "x"}, "TTFTTTT"}, {{"x", ""}, "TTTUTTT"},
        {{"", "x"}, "TTTUTTT"},  // a faulty row beyond the last valid one
    };
    for (const auto& c : cases) {
        Regellauf().zeilen("Anzahl", c.werte).voll([&](auto& ctl) {
            SCOPED_TRACE(testing::PrintToString(c.werte));
            EXPECT_EQ(antworten(ctl, felder({"Anzahl@-2@1@1-2"})), c.antworten);
            EXPECT_EQ(antworten(ctl, felder({"Anzahl@-2@1@1", "Anzahl@-2@1@2"})), c.antworten);
        });
    }
    // Without fields "einerLeer" is a firm objection, while the two questions that need a value
    // stay open.
    Regellauf().voll([](auto& ctl) { EXPECT_EQ(antworten(ctl, {}), "FUTTTTU"); });
}

TEST(Vorhandensein, AFilterMakesAnObjectionUncertain) {
    Regellauf().zeilen("Anzahl", {"1", "", "3"}).zeilen("Name", {"Meier"}).voll([](auto& ctl) {
        // Rows 1 and 3 remain, both filled. Unfiltered this gives FTFTTFF; the filter turns each F
        // into a U.
        EXPECT_EQ(antworten(ctl, {feld("Anzahl@-2@1@1-3", nurUngerade())}), "UTUTTUU");
        // One filtered range is enough to soften the answers for the whole list.
        EXPECT_EQ(antworten(ctl, {feld("Anzahl@-2@1@1-2", nurUngerade()), feld("Name@-2@1@1")}), "UTUTTUU");
        // A reference to a single row keeps its firm answers in spite of the filter: they equal
        // those for one empty and one filled row.
        EXPECT_EQ(antworten(ctl, {feld("Anzahl@-2@1@2", nurUngerade()), feld("Name@-2@1@1")}), "TTFUUTT");
    });
}

TEST(Vorhandensein, RangesOverUsbNumbers) {
    Regellauf().set("Quelle", {1, 1}, "Bank", 2).set("Einnahme", {3, 4}, "1.00", 4).voll([](auto& ctl) {
        // The single value sits in the last corner of the range, at USB 4, row 3, index 4. With
        // Quelle added in the next check there are two values, so the last two answers become F.
        EXPECT_EQ(antworten(ctl, felder({"Einnahme@1-4@1-3@1-4"})), "TTFUUTT");
        EXPECT_EQ(antworten(ctl, felder({"Einnahme@1-4@1-3@1-4", "Quelle@1-4@1-3@1"})), "TTFUUFF");
        EXPECT_EQ(antworten(ctl, felder({"Zuschlag@1-2@1@1"})), "TUTUTTU");
    });
}

TEST(Vorhandensein, APartialRunDemandsNoValueAmongRowsThatItHides) {
    const auto pflicht = [](ValidType erwartet) {
        return [=](auto& ctl) { EXPECT_EQ(ctl.einerNichtLeer(kopf(), felder({"Anzahl@-2@1@1-5"})), erwartet); };
    };
    // The run covers row 1 of the five and demands nothing; the index 0 in the next line covers
    // the rows of the range, and the demand is open again.
    Regellauf().teil({{"/Kopf/Anzahl", {1, 1}, -2}}, pflicht(TRUE));
    Regellauf().teil({{"/Kopf/Anzahl", {1, 0}, -2}}, pflicht(UNKNOWN));
}

TEST(Vorhandensein, JudgesAComputedValueByItsFlags) {
    const OZUString text("a", false, false);
    const OZURationalNumber untergrenze(5, false, true, false, false);
    const struct {
        // A reference to the base type lets texts, dates and numbers share one table; the values
        // must outlive it, which is why the two local ones are declared beforehand.
        const OZUValue& wert;
        ValidType vorhanden;
        ValidType keiner;
    } cases[] = {
        {text, TRUE, FALSE},
        {OZUString::LEER, UNKNOWN, TRUE},
        {OZUString::UNDEFINIERT, TRUE, TRUE},
        {OZUDate::KEIN_WERT, FALSE, TRUE},
        {OZURationalNumber::UNDEFINIERT, TRUE, TRUE},
        {untergrenze, TRUE, TRUE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RuntimeController::wertVorhanden(c.wert), c.vorhanden) << &c - cases;
        EXPECT_EQ(RuntimeController::keinWertVorhanden(c.wert), c.keiner) << &c - cases;
    }
}

}  // namespace
}  // namespace olvernrules_48_0::test
