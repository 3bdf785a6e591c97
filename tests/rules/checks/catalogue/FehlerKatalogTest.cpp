#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/checks/catalogue/DefaultFehlerLookup.h"
#include "rules/checks/catalogue/FehlerKatalog.h"
#include "rules/checks/catalogue/Platzhalter.h"
#include "rules/checks/catalogue/UtilFehlerLookup.h"
#include "rules/core/support/Text.h"
#include "tests/support/ThrownMessage.h"

namespace olvernrules_48_0::test {
namespace {

TEST(FehlerKatalog, AnswersWithThePlaceholdersThatTheChecksFill) {
    const struct {
        int id;
        const char* text;
    } cases[] = {
        {0, ""},
        {2,
         "Das Feld '$<fieldName>$' muss vom Format '0<decimalSeparator><zeros>' mit genau <numberOfDecimalPlaces> "
         "Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig."},
        {8,
         "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Wert 0 sowie positive Werte müssen ohne Vorzeichen "
         "eingetragen werden."},
        {80,
         "Für das Feld '<fieldPathName>' wurden <numberOfIndicesSpecified> Indices spezifiziert, aber "
         "<numberOfIndicesExpected> Indices erwartet."},
        {82,
         "Die Instanznummer für Kontext '<groupName>' wurde mit <groupIndexSpecified> spezifiziert, es sind aber "
         "maximal <maxGroupIndex> erlaubt."},
        {86, "Das Feld '$Feld$' enthält einen ungültigen Wert."},
    };
    for (const auto& c : cases) EXPECT_EQ(DefaultFehlerLookup().getRuntimeFehlertext(c.id), c.text) << c.id;
}

TEST(FehlerKatalog, NoTextHasAPlaceholderThatItsCheckLeavesOpen) {
    const struct {
        int von;
        int bis;
        std::vector<const char*> gefuellt;
    } cases[] = {
        {1,
         5,
         {"<decimalSeparator>", "<decimalSeparatorInvalid>", "<zeros>", "<numberOfDecimalPlaces>",
          "<maxNumberOfDecimalPlaces>"}},
        {6, 6, {"<maxLength>"}},
        {7,
         45,
         {"<decimalSeparator>", "<decimalSeparatorInvalid>", "<numberOfDigitsBeforeDecimalPoint>", "<minLength>",
          "<maxLength>", "<minValue>", "<maxValue>"}},
        {46, 46, {"<minLength>"}},
        {47, 47, {"<maxLength>"}},
        {48, 48, {}},
        {49, 49, {"<trueValue>", "<falseValue>"}},
        {50, 50, {"<trueValue>"}},
        {51, 52, {"<dateFormat>"}},
        {53, 62, {}},
        {63, 65, {"<timeIntervalFormat>"}},
        {66, 79, {}},
        {80, 80, {"<fieldPathName>", "<numberOfIndicesSpecified>", "<numberOfIndicesExpected>"}},
        {81, 81, {"<groupName>", "<groupIndexSpecified>"}},
        {82, 82, {"<groupName>", "<groupIndexSpecified>", "<maxGroupIndex>"}},
        {83, 86, {}},
    };
    for (const auto& c : cases) {
        for (int id = c.von; id <= c.bis; ++id) {
            std::string text = katalogText(id, {{platzhalter::fieldName, "F"}});
            for (const char* name : c.gefuellt) text = replaceAll(text, name, "1");
            EXPECT_FALSE(text.empty() || contains(text, '<')) << id << ": " << text;
        }
    }
}

TEST(FehlerKatalog, AKeyHasOneTextPerIdOrOneForAll) {
    const DefaultFehlerLookup lookup;
    EXPECT_EQ(lookup.getFehlertext("ungueltigeBIC", 101),
              "Feld '$<fieldName>$': Ungültiger BIC: Der formale Aufbau des angegebenen BIC ist ungültig.");
    EXPECT_EQ(lookup.getFehlertext("ungueltigeSteuernummer", 1003),
              "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben.");
    EXPECT_EQ(lookup.getFehlertext("gibtEsNicht", 0), "");
}

TEST(FehlerKatalog, RefusesUnknownIdsAndKeys) {
    const DefaultFehlerLookup lookup;
    EXPECT_EQ(thrownMessage([&] { lookup.getRuntimeFehlertext(87); }), "Unbekannte fehlerId '87'\n");
    EXPECT_EQ(thrownMessage([&] { lookup.getFehlertext("ungueltigeIBAN", 605); }),
              "Unbekannte Kombination aus errorKey 'ungueltigeIBAN' und fehlerId '605'\n");
    EXPECT_EQ(thrownMessage([&] { lookup.getFehlertext("x", 601); }),
              "Unbekannte Kombination aus errorKey 'x' und fehlerId '601'\n");
}

TEST(FehlerKatalog, RefusesAFaultyDocument) {
    const auto eintrag = [](const std::string& art, int id) {
        return "{\"" + art + "\": " + std::to_string(id) + R"(, "errorKey": "k", "errorText": "t"})";
    };
    const auto runtime = [&](int id) { return eintrag("runtimeFormalError", id); };
    const auto verifier = [&](int id) { return eintrag("feldTypVordefiniertFehlerId", id); };
    const char* einziger = "feldTypVordefiniertFehlerId ERRORKEY_VERWENDET_KEINE_FEHLERIDS muß einziger Eintrag";
    const struct {
        std::string eintraege;
        std::string grund;
    } cases[] = {
        {runtime(1) + "," + runtime(1), "Mehrmals verwendeter runtimeFormalError 1"},
        {verifier(7) + "," + verifier(7), "Mehrmals verwendete feldTypVordefiniertFehlerId 7"},
        {verifier(7) + "," + verifier(-1), einziger},
        {verifier(-1) + "," + verifier(7), einziger},
        {runtime(1), "Nicht für alle RuntimeFormalErrorEnum ist ein Eintrag vorhanden."},
        {R"({"errorKey": "k"})", "No such node (errorText)"},
        {"{", "<unspecified file>"},
    };
    for (const auto& c : cases) {
        const auto text =
            thrownMessage([&] { FehlerKatalog::initialisiere(R"({"formalErrors": [)" + c.eintraege + "]}"); });
        EXPECT_TRUE(text.starts_with("Fehler beim Initialisieren der Fehlertexte: " + c.grund)) << text;
    }
}

TEST(UtilFehlerLookup, DropsALeadingFieldReference) {
    const UtilFehlerLookup lookup;
    EXPECT_EQ(lookup.getFehlertext("ungueltigeBIC", 101),
              "Ungültiger BIC: Der formale Aufbau des angegebenen BIC ist ungültig.");
    // The first does not begin with "Feld", the second has no colon.
    EXPECT_EQ(lookup.getFehlertext("ungueltigesDatumMMJJ", 401),
              "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: MM.JJ).");
    EXPECT_EQ(lookup.getFehlertext("testIDNummer", 705),
              "Feld '$<fieldName>$' ist eine Test-Identifikationsnummer und nur für den Testbetrieb zugelassen.");
}

}  // namespace
}  // namespace olvernrules_48_0::test
