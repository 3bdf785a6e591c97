/*
 * Checks how the controller turns rule results into findings, how it calls application conditions,
 * and which levels a partial run fixes. The callbacks act on the controller during the run;
 * findings and log lines are then read from the Regellauf. A call to setRegel determines the rule
 * path, kind and Usb handling of the reports that follow it, so it has to come first.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "rules/checks/catalogue/RuntimeFormalErrorEnum.h"
#include "rules/core/support/ValidatorException.h"
#include "tests/support/rules/Regellauf.h"

namespace olvernrules_48_0::test {
namespace {

using enum ValidType;

TEST(MainValidatorController, ReportsByTheKindOfTheCurrentRule) {
    Regellauf lauf;
    // The debug lines checked below need this logger. The next test keeps the one Regellauf starts
    // with and finds no "Fuege" line in it, although it reports two findings.
    lauf.logger = RecordingLogger();
    lauf.voll([](auto& ctl) {
        // Kinds 0, 1 and 2 become Fehler, Hinweis and Info; 7 stands for a number without a kind
        // of its own and ends up as Info too.
        for (const int art : {0, 1, 2, 7}) {
            ctl.setRegel("/Kopf/R" + std::to_string(art), art, false);
            ctl.meldeRegelverstoss("Name", kopf(), "C1", "$Name@-2@1@1$: fehlt");
        }
    });
    const auto befund = [](const char* regel, Befund::Art art) {
        // The placeholder in the text is resolved to the full path but keeps its dollar signs, so
        // the finding still marks where the field is named.
        return Befund{regel, "C1", "/Kopf/Name[1,1]", "$/Kopf/Name[1,1]$: fehlt", art};
    };
    EXPECT_EQ(lauf.ergebnis.befunde,
              (std::vector{befund("/Kopf/R0", Befund::Art::Fehler), befund("/Kopf/R1", Befund::Art::Hinweis),
                           befund("/Kopf/R2", Befund::Art::Info), befund("/Kopf/R7", Befund::Art::Info)}));
    for (const char* zeile : {"debug: Fuege Fehler ein", "debug: Fuege Hinweis ein", "debug: Fuege Info ein",
                              "info: Regel '/Kopf/R7' feuert fuer '/Kopf/Name[1,1]'"}) {
        EXPECT_TRUE(lauf.logger.contains(zeile)) << zeile;
    }
}

TEST(MainValidatorController, ReportsTheUsbNumberOfTheDataOnlyWhenAsked) {
    Regellauf lauf;
    // The value is stored under Usb number 3, while the iteration reaches the same entry as 1.
    // With the flag set the finding shows 3, without it 1, in the field as well as in the text.
    lauf.set("Quelle", {1, 1}, "Bank", 3).voll([](auto& ctl) {
        for (const bool beibehalten : {true, false}) {
            ctl.setRegel("/Anlage/R1", 0, beibehalten);
            ctl.meldeRegelverstoss("Quelle", IterationState({1, 1, 1}, ""), "C1", "$Quelle@e@e@1$");
        }
    });
    EXPECT_EQ(lauf.ergebnis.befunde,
              (std::vector<Befund>{{"/Anlage/R1", "C1", "/Anlage/Quelle[1,1]@3", "$/Anlage/Quelle[1,1]@3$"},
                                   {"/Anlage/R1", "C1", "/Anlage/Quelle[1,1]@1", "$/Anlage/Quelle[1,1]@1$"}}));
    EXPECT_FALSE(lauf.logger.contains("Fuege"));
}

TEST(MainValidatorController, ReportsAKeyIterationAtTheRowOfItsKey) {
    Regellauf lauf;
    lauf.posten("Art", {"Zins", "Miete"}).voll([](auto& ctl) {
        // The state holds -6 in place of a row and carries the key "Miete". That key is stored in
        // the second Posten, so the finding names row 2.
        ctl.meldeRegelverstoss("Betrag", IterationState({-2, 1, -6, 1}, "Miete"), "C1", "");
    });
    EXPECT_EQ(lauf.ergebnis.befunde.at(0).feld, "/Kopf/Posten/Betrag[1,2,1]");
}

TEST(MainValidatorController, ShowsTheTextOfAnEvaluationFailureLiterally) {
    Regellauf lauf;
    lauf.voll([](auto& ctl) {
        // The exception text contains "$$", "#0$" and "<", which would mean something in a message
        // template. It must reach the finding unchanged, so it may not pass through the filling of
        // placeholders.
        ctl.meldeAuswertungsfehler("Name", kopf(), "C1", std::runtime_error("Pattern <^a$|$$#0$(@x> nicht valide$"));
    });
    EXPECT_EQ(lauf.ergebnis.befunde.at(0).text,
              "Es trat ein Fehler beim Auswerten der Datenprüfung auf: Pattern <^a$|$$#0$(@x> nicht valide$");
}

TEST(MainValidatorController, AFormalErrorOfARuleHidesTheInstanceFromLaterRules) {
    Regellauf lauf;
    lauf.set("Quelle", {1, 1}, "Bank", 3).voll([](auto& ctl) {
        ctl.meldeFormalenFehler("Quelle", IterationState({1, 1, 1}, ""), "doppelt", runtimeformalerror::uniqueIndex);
        // The status is asked for within the same run, after the report: from then on the instance
        // counts as NICHT_ANWENDBAR.
        EXPECT_EQ(ctl.getStatus(instanz("Quelle@1@1@1"), false), Status::NICHT_ANWENDBAR);
    });
    // A formal error is filed under "formalePruefung" instead of the current rule, and it shows
    // the Usb number of the data, 3, without any call to setRegel.
    EXPECT_EQ(lauf.ergebnis.befunde,
              (std::vector<Befund>{{"formalePruefung", "doppelt", "/Anlage/Quelle[1,1]@3",
                                    "Der Wert 'Bank' wurde im Feld '$/Anlage/Quelle[1,1]@3$' mehrfach angegeben. Jeder "
                                    "Wert darf dort nur einmal vorkommen."}}));
}

TEST(MainValidatorController, ReportsTheValueOfAFormalErrorAsItStands) {
    Regellauf lauf;
    // The value looks like a placeholder of the message itself. It must not be replaced by the
    // field name once it has been put into the text.
    lauf.set("Quelle", {1, 1}, "<fieldName>", 3).voll([](auto& ctl) {
        ctl.meldeFormalenFehler("Quelle", IterationState({1, 1, 1}, ""), "doppelt", runtimeformalerror::uniqueIndex);
    });
    EXPECT_EQ(lauf.ergebnis.befunde.at(0).text,
              "Der Wert '<fieldName>' wurde im Feld '$/Anlage/Quelle[1,1]@3$' mehrfach angegeben. "
              "Jeder Wert darf dort nur einmal vorkommen.");
}

/// Answers what `antwort` does, and notes what it was shown.
struct Bedingung : IApplikationsBed {
    explicit Bedingung(std::function<bool()> f) : antwort(std::move(f)) {}

    bool evaluate(const IDaten* /*daten*/, const IIdentifier& feld, const std::set<const IIdentifier*>& relevante,
                  const std::set<RtExternalIdentifier>& fehlerhafte, ILogger* /*logger*/) override {
        // The note starts afresh on each call and is complete before antwort runs, so it describes
        // the latest call even if antwort throws.
        gesehen = FakeDaten::beschreibe(feld);
        // The set is ordered by pointer, so the order of several entries would vary; the tests
        // expect at most one.
        for (const IIdentifier* id : relevante) gesehen += " relevant " + id->getPfad();
        for (const auto& id : fehlerhafte) gesehen += " fehlerhaft " + id.getPfad();
        return antwort();
    }

    std::function<bool()> antwort;
    std::string gesehen;
};

TEST(MainValidatorController, AnApplicationConditionThatHoldsIsAnObjection) {
    // The conditions are declared before the run because it is given only their addresses, which
    // must stay valid while it is used.
    Bedingung ja([] { return true; });
    Bedingung nein([] { return false; });
    Regellauf lauf;
    lauf.bedingungen = {{"ja", &ja}, {"nein", &nein}};
    // "x" is no number, which makes Anzahl faulty; the full run passes it to the condition as
    // such.
    lauf.zeilen("Anzahl", {"x"});

    lauf.voll([](auto& ctl) { EXPECT_EQ(ctl.pruefeApplikationsbedingung("ja", instanz("Name@-2@1@1")), FALSE); });
    EXPECT_EQ(ja.gesehen, "/Kopf/Name[1,1] fehlerhaft /Kopf/Anzahl");
    // Here only Summe is relevant, and the faulty Anzahl is no longer passed on. A condition that
    // does not hold gives TRUE.
    lauf.teil({{"/Kopf/Summe", {1, 1}, -2}},
              [](auto& ctl) { EXPECT_EQ(ctl.pruefeApplikationsbedingung("nein", instanz("Name@-2@1@1")), TRUE); });
    EXPECT_EQ(nein.gesehen, "/Kopf/Name[1,1] relevant /Kopf/Summe");
}

TEST(MainValidatorController, AMissingOrThrowingApplicationConditionIsAValidatorException) {
    Bedingung standard([]() -> bool { throw std::logic_error("kaputt"); });
    // A thrown int carries no message, so the resulting text can only speak of an unknown
    // exception.
    Bedingung fremd([]() -> bool { throw 7; });
    const struct {
        const char* name;
        std::string text;
        // Only a condition that was called and threw is logged as an error; a missing one shows up
        // in the exception alone.
        bool protokolliert;
    } cases[] = {
        {"x", "Applikationsbedingung 'x' für Regel '/Kopf/R1' fehlt", false},
        {"a", "Applikationsbedingung 'a' in Regel '/Kopf/R1' wirft Exception: 'kaputt'.", true},
        {"b", "Applikationsbedingung 'b' in Regel '/Kopf/R1' wirft unbekannte Exception", true},
    };
    for (const auto& c : cases) {
        // The run lives outside the try block so that its log can still be read after the
        // exception has passed through voll.
        Regellauf lauf;
        lauf.bedingungen = {{"a", &standard}, {"b", &fremd}};
        try {
            lauf.voll([&](auto& ctl) { ctl.pruefeApplikationsbedingung(c.name, instanz("Name@-2@1@1")); });
            ADD_FAILURE() << c.name;
        } catch (const ValidatorException& e) {
            EXPECT_EQ(e.what(), c.text);
            EXPECT_EQ(e.getDatenart(), "Muster");
        }
        EXPECT_EQ(lauf.logger.contains("error: " + c.text), c.protokolliert) << c.name;
    }
}

/// One character a level, from the Usb number to the running number: 'o' open, 'x' fixed.
std::string zeigeMaske(const EbenenMaske& maske) {
    std::string text;
    // The last bit is left out here because letzteEbeneOffen answers for it. A mask of three bits
    // thus takes two characters from the loop and one from the return.
    for (std::size_t i = 0; i + 1 < maske.getAnzahlBits(); ++i) text += maske.ebeneOffen(i) ? 'o' : 'x';
    return text + (maske.letzteEbeneOffen() ? 'o' : 'x');
}

TEST(MainValidatorController, APartialRunFixesTheLevelsOnWhichItPicksAnInstance) {
    const struct {
        std::vector<RtExternalIdentifier> relevante;
        // A level is fixed where an index picks one of several possible instances; a 0 leaves it
        // open. Index 1 of Kopf stays open because there is only one. Several instances add up:
        // Einnahme 2 fixes the second character and Beleg 2 the last, which gives "oxox".
        const char* maske;
    } cases[] = {
        {{}, "ooo"},
        {{{"/Kopf/Name", {1, 1}, -2}}, "ooo"},  // there is no other instance to pick
        {{{"/Kopf/Anzahl", {1, 2}, -2}}, "oox"},
        {{{"/Kopf/Posten/Rate/RateBetrag", {1, 2, 0, 1}, -2}}, "ooxoo"},
        {{{"/Anlage/Einnahme", {0, 0}, 2}}, "xoo"},
        {{{"/Anlage/Einnahme", {2, 0}, 0}, {"/Kopf/Posten/Beleg", {1, 0, 2}, -2}}, "oxox"},
        {{{"/Kopf/Posten", {1, 2}, -2}}, "ooxoo"},  // a container, with the deepest field below it
        {{{"/Kopf/Name", {}, -2}}, "ooo"},          // too few and too many indices
        {{{"/Kopf/Name", {1, 1, 2, 2}, -2}}, "ooooo"},
    };
    for (const auto& c : cases) {
        Regellauf().teil(c.relevante, [&](auto& ctl) { EXPECT_EQ(zeigeMaske(ctl.getRelevanteEbenen()), c.maske); });
    }
    // A full run has no mask in force at all, unlike a partial run without relevant instances,
    // whose levels are simply all open.
    Regellauf().voll([](auto& ctl) { EXPECT_FALSE(ctl.getRelevanteEbenen().istAktiv()); });
}

}  // namespace
}  // namespace olvernrules_48_0::test
