/*
 * Runs the SpezRechtAntrag rules over requests and compares the findings with fixed expectations.
 * A request is built from valid defaults with a few named fields changed, then checked in full
 * through voll() or in part through teil(), which takes the fields or containers to look at. The
 * order of the findings is pinned too, and it differs between the two kinds of run. The date cases
 * hold for a current day of 2022-06-15.
 */
#include <map>

#include <gtest/gtest.h>

#include "generated/SpezRechtAntrag/SpezRechtAntrag.h"
#include "tests/generated/Lauf.h"

namespace olvernrules_48_0::test {
namespace {

/// Unique name -> value; "" removes the value.
using Werte = std::map<std::string, std::string>;

const ulvo_spezrechtantrag_3::XQValidator_ulvo_spezrechtantrag_3 validator;

// The name must exist in the meta data, because the result of suche is dereferenced directly.
std::string pfad(const std::string& name) {
    return lies(*suche(*validator.getMeta(), KEY_MetaFeld, name), feldkey::pfadName);
}

/// A valid request for an unlimited right, with some changes.
Lauf antrag(Werte werte) {
    // insert leaves existing keys alone, so the caller's values win over these defaults. An empty
    // value also occupies its key: {"Recht", ""} keeps AbrufEBelege out, and the loop below then
    // leaves the field unset.
    werte.insert({{"DateninhaberIdNr", "86095742719"},
                  {"DateninhaberGeburtstag", "1970-01-31"},
                  {"Recht", "AbrufEBelege"},
                  {"GueltigBis", "2030-12-31"},
                  {"Unbeschraenkt", "true"}});
    Lauf lauf(validator);
    for (const auto& [name, wert] : werte) {
        if (!wert.empty()) lauf.daten.set(pfad(name), {1, 1}, wert);
    }
    return lauf;
}

RecordingErgebnis teil(Lauf lauf, const std::vector<std::string>& namen) {
    std::vector<RtExternalIdentifier> relevante;
    for (const std::string& name : namen) relevante.push_back(alleZeilen(pfad(name)));
    return lauf.teil(relevante);
}

TEST(SpezRechtAntrag, EachRuleReportsAloneInFullAndPartialRuns) {
    const std::string wurzel = "/SpezRechtAntrag/";
    const std::string zeitraum = wurzel + "Veranlagungszeitraum/";
    const struct {
        Werte werte;
        std::string regel, code, hauptfeld, text;
    } cases[] = {
        {{{"DateninhaberIdNr", ""}},
         wurzel + "KVT_Antrag_001",
         "KVT1001",
         "DateninhaberIdNr",
         "$/SpezRechtAntrag/DateninhaberIdNr[1,1]$: Das Feld muss angegeben sein."},
        {{{"DateninhaberGeburtstag", ""}},
         wurzel + "KVT_Antrag_002",
         "KVT1002",
         "DateninhaberGeburtstag",
         "$/SpezRechtAntrag/DateninhaberGeburtstag[1,1]$: Das Feld muss angegeben sein."},
        {{{"Recht", ""}},
         wurzel + "KVT_Antrag_003",
         "KVT1003",
         "Recht",
         "$/SpezRechtAntrag/Recht[1,1]$: Das Feld muss angegeben sein."},
        {{{"DateninhaberGeburtstag", "2022-06-15"}},
         wurzel + "KVT_Antrag_005",
         "KVT1005",
         "DateninhaberGeburtstag",
         "$/SpezRechtAntrag/DateninhaberGeburtstag[1,1]$: Das Datum muss in der Vergangenheit liegen."},
        {{{"GueltigBis", "2022-06-15"}},
         wurzel + "KVT_Antrag_006",
         "KVT1006",
         "GueltigBis",
         "$/SpezRechtAntrag/GueltigBis[1,1]$: Das Datum muss in der Zukunft liegen."},
        {{{"Unbeschraenkt", "false"}, {"Von", "2021"}, {"Bis", "2020"}},
         zeitraum + "Zeitspanne/KVT_Antrag_007",
         "KVT1007",
         "Von",
         "Das im Feld '$/SpezRechtAntrag/Veranlagungszeitraum/Zeitspanne/Von[1,1]$' angegebene Jahr liegt nach dem im "
         "Feld '$/SpezRechtAntrag/Veranlagungszeitraum/Zeitspanne/Bis[1,1]$' angegebenen Jahr."},
        {{{"Jahr", "2020"}},
         zeitraum + "KVT_Antrag_008",
         "KVT1008",
         "Unbeschraenkt",
         "Es wurden Angaben zu Veranlagungszeiträumen gemacht, obwohl das Recht unbeschränkt gelten soll."},
        {{{"Unbeschraenkt", "false"}},
         zeitraum + "KVT_Antrag_009",
         "KVT1009",
         "Jahr",
         "Es wurden keine Angaben zu Veranlagungszeiträumen gemacht, obwohl das Recht nicht unbeschränkt gelten soll."},
        {{{"Unbeschraenkt", "false"}, {"Jahr", "2020"}, {"Bis", "2021"}},
         zeitraum + "KVT_Antrag_010",
         "KVT1010",
         "Jahr",
         "\"Veranlagungsjahre\" und \"Zeitspanne\" dürfen nicht gleichzeitig angegeben werden."},
        {{{"Unbeschraenkt", ""}},
         zeitraum + "KVT_Antrag_011",
         "KVT1011",
         "Unbeschraenkt",
         "Bitte machen Sie eine Angabe im Feld '$/SpezRechtAntrag/Veranlagungszeitraum/Unbeschraenkt[1,1]$'."},
        {{{"GueltigBis", ""}},
         wurzel + "KVT_Antrag_012",
         "KVT1012",
         "GueltigBis",
         "Bitte machen Sie eine Angabe im Feld '$/SpezRechtAntrag/GueltigBis[1,1]$'."},
    };
    for (const auto& c : cases) {
        // The finding points at the first row of the main field even if that field has no value,
        // as Jahr has none for KVT1009.
        const Befunde erwartet{{c.regel, c.code, pfad(c.hauptfeld) + "[1,1]", c.text}};
        EXPECT_EQ(antrag(c.werte).voll().befunde, erwartet);
        // The year fields are checked as well because rules on the period read several of them:
        // KVT1007 compares Von with Bis.
        EXPECT_EQ(teil(antrag(c.werte), {c.hauptfeld, "Unbeschraenkt", "Jahr", "Von", "Bis"}).befunde, erwartet);
        // Neither field is the main field of a case above, so nothing is reported, even where Bis
        // takes part in the fault, as in Von 2021 with Bis 2020.
        EXPECT_EQ(teil(antrag(c.werte), {"DatenabruferMail", "Bis"}).befunde, Befunde{}) << c.code;
    }
}

// The birthday must lie before the current day and GueltigBis after it, so 2022-06-15 itself fails
// both. Open parts of a birthday are filled in before comparing: 2022-06-00 counts as 2022-06-01
// and passes, 2022-07-00 counts as 2022-07-01 and raises KVT1005.
TEST(SpezRechtAntrag, RulesHoldTheirBoundaries) {
    const std::pair<std::string, std::string> beschraenkt{"Unbeschraenkt", "false"};
    const struct {
        Werte werte;
        Codes codes;
    } cases[] = {
        {{}, {}},
        {{{"DatenabruferMail", "a@b.de"},
          {"UFNBenachrichtigungDA", "false"},
          {"DateninhaberOrdnungsbegriff", std::string(30, 'x')}},
         {}},
        {{{"DateninhaberGeburtstag", "2022-06-14"}}, {}},
        {{{"DateninhaberGeburtstag", "2022-06-16"}}, {"KVT1005"}},
        {{{"DateninhaberGeburtstag", "2022-06-00"}}, {}},  // an open part counts as the first
        {{{"DateninhaberGeburtstag", "2022-00-00"}}, {}},
        {{{"DateninhaberGeburtstag", "2022-07-00"}}, {"KVT1005"}},
        {{{"GueltigBis", "2022-06-16"}}, {}},
        {{{"GueltigBis", "2022-06-14"}}, {"KVT1006"}},
        {{beschraenkt, {"Von", "2020"}, {"Bis", "2020"}}, {}},
        {{beschraenkt, {"Von", "2020"}, {"Bis", "2021"}}, {}},
        {{beschraenkt, {"Von", "2020"}}, {}},
        {{beschraenkt, {"Bis", "2020"}}, {}},
        {{beschraenkt, {"Jahr", "2020"}}, {}},
        {{beschraenkt, {"Jahr", "2020"}, {"Von", "2020"}}, {"KVT1010"}},
        {{{"Von", "2020"}}, {"KVT1008"}},
        {{{"Bis", "2020"}}, {"KVT1008"}},
        {{{"Unbeschraenkt", ""}, {"Jahr", "2020"}, {"Von", "2020"}}, {"KVT1011", "KVT1010"}},
    };
    // c is a reference into the array, so the pointer difference gives the index of the failing
    // case.
    for (const auto& c : cases) EXPECT_EQ(antrag(c.werte).voll().codes(), c.codes) << "case " << &c - cases;
}

// With the default Unbeschraenkt true, a year in rows 1 to 5 raises KVT1008. Row 6 is beyond the
// field's limit and yields the formal finding alone, so the rule does not treat that year as
// given.
TEST(SpezRechtAntrag, SeesAllFiveYearsAndRefusesASixth) {
    for (int zeile = 1; zeile <= 6; ++zeile) {
        Lauf lauf = antrag({});
        lauf.daten.set(pfad("Jahr"), {1, zeile}, "2020");
        EXPECT_EQ(lauf.voll().codes(), Codes{zeile <= 5 ? "KVT1008" : "zuGrosseZeile"}) << zeile;
    }
}

// A value that fails its format is reported once, and the rules that read it stay quiet. The
// birthday 2030-02-30 would also lie in the future, yet no KVT1005 follows. An open day is
// accepted for the birthday but not for GueltigBis, hence the case 2030-12-00.
TEST(SpezRechtAntrag, AFormalFaultGetsItsOneFindingAndNoneFromTheRules) {
    const struct {
        Werte werte;
        const char* feld;
    } cases[] = {
        {{{"DateninhaberIdNr", "86095742718"}}, "DateninhaberIdNr"},
        {{{"DateninhaberGeburtstag", "2030-02-30"}}, "DateninhaberGeburtstag"},
        {{{"DateninhaberGeburtstag", "0000-00-00"}}, "DateninhaberGeburtstag"},
        {{{"DateninhaberGeburtstag", "1899-12-31"}}, "DateninhaberGeburtstag"},
        {{{"Recht", "abrufebelege"}}, "Recht"},
        {{{"GueltigBis", "2030-12-00"}}, "GueltigBis"},
        {{{"DateninhaberOrdnungsbegriff", std::string(31, 'x')}}, "DateninhaberOrdnungsbegriff"},
        {{{"DatenabruferMail", "a@b"}}, "DatenabruferMail"},
        {{{"UFNBenachrichtigungDA", "1"}}, "UFNBenachrichtigungDA"},
        {{{"Unbeschraenkt", "ja"}, {"Jahr", "2020"}}, "Unbeschraenkt"},
        {{{"Unbeschraenkt", "true"}, {"Jahr", "20"}}, "Jahr"},
        {{{"Unbeschraenkt", "false"}, {"Jahr", "20"}}, "Jahr"},
        {{{"Unbeschraenkt", "false"}, {"Von", "2021"}, {"Bis", "1899"}}, "Bis"},
        {{{"Unbeschraenkt", "false"}, {"Von", "x"}, {"Jahr", "2020"}}, "Von"},
    };
    for (const auto& c : cases) {
        const Befunde befunde = antrag(c.werte).voll().befunde;
        // ASSERT ends the test here, since befunde[0] below needs an element.
        ASSERT_EQ(befunde.size(), 1U) << "case " << &c - cases << ": " << testing::PrintToString(befunde);
        EXPECT_EQ(befunde[0].regel, "formalePruefung");
        EXPECT_TRUE(befunde[0].feld.starts_with(pfad(c.feld) + "[")) << befunde[0];
    }
}

// With Unbeschraenkt false, a malformed year still counts as an entry, so KVT1009 must not join
// the format finding, whichever of the five rows it stands in.
TEST(SpezRechtAntrag, AFaultyYearCountsAsGivenInAnyRow) {
    for (int zeile = 1; zeile <= 5; ++zeile) {
        Lauf lauf = antrag({{"Unbeschraenkt", "false"}});
        lauf.daten.set(pfad("Jahr"), {1, zeile}, "20");
        EXPECT_EQ(lauf.voll().codes(), Codes{"datumFormatFalsch"}) << zeile;
        EXPECT_EQ(teil(lauf, {"Unbeschraenkt", "Jahr", "Von", "Bis"}).codes(), Codes{"datumFormatFalsch"}) << zeile;
    }
    // A malformed field elsewhere does not hide the missing years: KVT1009 follows the formal
    // finding on GueltigBis.
    EXPECT_EQ(antrag({{"Unbeschraenkt", "false"}, {"GueltigBis", "x"}}).voll().codes(),
              (Codes{"datumFormatFalsch", "KVT1009"}));
}

// Seven faults at once. Unbeschraenkt is not set here, so antrag fills in true and the years raise
// KVT1008. Jahr beside Von and Bis raises KVT1010, and Von 2021 with Bis 2020 raises KVT1007.
const Werte vieleFehler{{"DateninhaberIdNr", ""},
                        {"DateninhaberGeburtstag", "2023-01-01"},
                        {"Recht", ""},
                        {"GueltigBis", "2020-01-01"},
                        {"Jahr", "2020"},
                        {"Von", "2021"},
                        {"Bis", "2020"}};

// A full run reports missing fields first, then the other rules on the request and its period, and
// last the rule on Zeitspanne. The rule kinds fehler and alle must give the same list.
TEST(SpezRechtAntrag, AFullRunReportsInGroupOrder) {
    for (const int art : {regelart::fehler, regelart::alle}) {
        Lauf leer(validator);
        leer.modus.regelart = art;
        EXPECT_EQ(leer.voll().codes(), (Codes{"KVT1001", "KVT1002", "KVT1003", "KVT1012", "KVT1011"}));
        EXPECT_FALSE(leer.logger.contains("KVT_Antrag_005"));

        Lauf lauf = antrag(vieleFehler);
        lauf.modus.regelart = art;
        EXPECT_EQ(lauf.voll().codes(),
                  (Codes{"KVT1001", "KVT1003", "KVT1005", "KVT1006", "KVT1008", "KVT1010", "KVT1007"}));
    }
}

// A container stands for the fields below it, which are checked in alphabetical order:
// DateninhaberGeburtstag gives KVT1005 before DateninhaberIdNr gives KVT1001, and Von comes last
// with KVT1007.
TEST(SpezRechtAntrag, APartialRunOfAContainerChecksItsFieldsByName) {
    EXPECT_EQ(antrag(vieleFehler).teil({{"/SpezRechtAntrag", {1}, ohneUsb}}).codes(),
              (Codes{"KVT1005", "KVT1001", "KVT1006", "KVT1010", "KVT1003", "KVT1008", "KVT1007"}));
    EXPECT_EQ(antrag(vieleFehler).teil({{"/SpezRechtAntrag/Veranlagungszeitraum/Zeitspanne", {1}, ohneUsb}}).codes(),
              Codes{"KVT1007"});
    EXPECT_EQ(antrag(vieleFehler).teil({}).codes(), Codes{});
}

// A rule needs its other fields among the checked ones too. Von 2021 is not held against Bis 2020
// if only Von is checked, and an unchecked Von keeps KVT1009 from claiming that no years were
// given.
TEST(SpezRechtAntrag, APartialRunHoldsNoUncheckedFieldAgainstTheData) {
    EXPECT_EQ(teil(antrag(vieleFehler), {"Von"}).codes(), Codes{});
    EXPECT_EQ(teil(antrag({{"Unbeschraenkt", "false"}, {"Von", "2020"}}), {"Unbeschraenkt", "Jahr"}).codes(), Codes{});
}

TEST(SpezRechtAntrag, TimesEveryRuleInTheOrderOfTheRun) {
    const auto gemessen = [](const RecordingLogger& logger) {
        const std::string anfang = "trace: mvk_KVT_Antrag_";
        std::string regeln;
        for (const std::string& zeile : logger.lines) {
            if (!zeile.starts_with(anfang)) continue;
            // Cuts out what stands between the prefix and the next colon, so a trace line for
            // mvk_KVT_Antrag_001(0) adds "001(0) ".
            regeln += zeile.substr(anfang.size(), zeile.find(':', anfang.size()) - anfang.size()) + " ";
        }
        return regeln;
    };
    Lauf voll = antrag({});
    voll.voll();
    EXPECT_EQ(gemessen(voll.logger), "001(0) 002(0) 003(0) 012(0) 011(0) 005 006 008 009 010 007 ");

    Lauf teilweise = antrag({});
    teilweise.teil({{"/SpezRechtAntrag", {1}, ohneUsb}});
    // The order follows the field names, and the rules of one field stay together: 002 and 005
    // belong to DateninhaberGeburtstag, 006 and 012 to GueltigBis. The (0) of the full run is
    // absent here.
    EXPECT_EQ(gemessen(teilweise.logger), "002 005 001 006 012 009 010 003 008 011 007 ");
}

}  // namespace
}  // namespace olvernrules_48_0::test
