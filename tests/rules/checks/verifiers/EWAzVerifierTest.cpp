/*
 * Runs the verifier for EinheitswertAktenzeichen on two routes: result codes through erwarte,
 * which gets the type name, and conversions on the verifier itself. The internal form is a run of
 * 13, 15 or 19 digits led by the office; the display form ends in '@' and a state code. Both
 * routes consult a fake data service, which some tests alter to see which source decides.
 */
#include <set>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "rules/checks/verifiers/AktenzeichenFinanzaemter.h"
#include "rules/checks/verifiers/AktenzeichenLaender.h"
#include "rules/checks/verifiers/EWAzVerifier.h"
#include "rules/core/support/Text.h"
#include "tests/support/ThrownMessage.h"
#include "tests/support/rules/FakeDefdatenSteuernummer.h"
#include "tests/support/rules/VerifierFaelle.h"

namespace olvernrules_48_0::test {
namespace {

using Konvertierung = IFeldtypVordefiniert::Konvertierung;

constexpr char typ[] = "EinheitswertAktenzeichen";

// GoogleTest builds a new fixture for each test, so changes to dienst stay within one test, while
// the verifier is a shared instance.
struct Aktenzeichen : testing::Test {
    const EWAzVerifier& verifier = EWAzVerifier::getInstance();
    FakeDefdatenSteuernummer dienst;
};

// The display form drops the state prefix and the kind digit, and conversion has to put them back:
// 21/815/08157@BE becomes 11 + 21 + 0 + 815 + 08157, and 101/123-1-45678.5@NW becomes 5 + 101 + 5
// + 123 + 1 + 45678 + 5.
TEST_F(Aktenzeichen, IsCheckedAndConvertedBothWaysInEveryStateAndLayout) {
    const struct {
        std::string intern;
        std::string darstellung;
    } cases[] = {
        {"2801412345678912340", "01/123/4567/891/234/0@BW"},
        {"2899412395678912348", "99 123 9 567891 234 8@BW"},
        {"2830412375678912342", "30-123-7-56789-1234-2@BW"},
        {"9102412345678912347", "102/123/4567/891/234/7@BY"},
        {"9259412395678912348", "259.123.956.7891.234.8@BY"},
        {"1121081508157", "21/815/08157@BE"},
        {"3046412345678912340", "046/123/4567/891/234/0@BB"},
        {"2457081508164", "57/815/08164@HB"},
        {"2216081508152", "16/815/08152@HH"},
        {"2647412345678912346", "47/123/4567/891/234/6@HE"},
        {"2601412375678912347", "01-123-7-56789-1234-7@HE"},
        {"4072412345678912340", "072/123/4567/891/234/0@MV"},
        {"2388412345678912341", "88/123/4567/891/234/1@NI"},
        {"2313412395678912344", "13/123/956/7891/234/4@NI"},
        {"510151231456785", "101/123-1-45678.5@NW"},
        {"538459873654326", "384/987-3-65432.6@NW"},
        {"2701412345678912344", "701/123/4567/891/234/4@RP"},
        {"1010412345678912340", "010/123/4567/891/234/0@SL"},
        {"3202412345678912342", "202/123/4567/891/234/2@SN"},
        {"3119412345678912342", "119/123/4567/891/234/2@ST"},
        {"2171089808151", "71/898/08151@SH"},
        {"4151412345678912344", "151/123/4567/891/234/4@TH"},
    };
    for (const auto& c : cases) {
        std::string vertippt = c.intern;
        // The new last digit differs from the old one in both branches, so the check digit is
        // wrong and nothing else. The extra 0 in the third value breaks the length instead.
        vertippt.back() = vertippt.back() == '0' ? '1' : '0';
        erwarte(typ, {{c.intern, 0}, {vertippt, 1603}, {c.intern + "0", 1601}}, &dienst);

        // Separators are optional on input and absent from the output: 1121081508157 comes back as
        // 2181508157@BE.
        const std::string ohneTrenner = replaceChars(c.darstellung, " /.-", "");
        EXPECT_EQ(verifier.konvertiereNachIntern(c.darstellung, &dienst), Konvertierung(c.intern, ""));
        EXPECT_EQ(verifier.konvertiereNachIntern(ohneTrenner, &dienst), Konvertierung(c.intern, ""));
        EXPECT_EQ(verifier.konvertiereNachDarstellung(c.intern, &dienst), Konvertierung(ohneTrenner, ""));
    }
}

// 2802512345678912340 fixes the order: its office is unknown and its kind digit 5 does not suit
// the state, and 1602 wins over 1606.
TEST_F(Aktenzeichen, NamesTheFirstFaultItFinds) {
    erwarte(typ,
            {
                {"x801412345678912340", 1601},
                {"2901412345678912340", 1601},  // no such state
                {"2801312345678912340", 1601},  // no state has this kind digit
                {"2171000008151", 1601},        // districts in SH run from 1 to 898
                {"2171089908151", 1601},
                {"2171000108151", 0},
                {"510151232456785", 1601},  // NW wants 1 or 3 as the ninth digit
                {"2802512345678912340", 1602},
                {"2801512345678912340", 1606},
                {"1121481508157", 1606},
                {"1121000008150", 1603},  // as a tax number, it has no district
            },
            &dienst);
}

TEST_F(Aktenzeichen, AsksTheServiceAboutUnlistedOfficesEvenOfAPrefixWithoutAList) {
    for (const std::string wert : {"9116412345678912343", "9301412345678912344", "540151231456788"}) {
        erwarte(typ, {{wert, 1602}}, &dienst);
        // Registers the first four digits, such as 9116, and replaces the office of the previous
        // round. The same value must then turn from 1602 to 0.
        dienst.weitereFinanzaemter = {std::stoi(wert.substr(0, 4))};
        erwarte(typ, {{wert, 0}}, &dienst);
    }
}

TEST_F(Aktenzeichen, LeavesWhatItCannotConvertUnchanged) {
    // A state code must be known to the service and to the verifier: HH now fails the first
    // condition, XX the second. 146/123/4567/891/234/0@BB fails because 3146 has the prefix 31 of
    // ST, not the 30 of BB.
    dienst.kuerzel.erase("HH");
    dienst.kuerzel.insert("XX");
    for (const char* wert :
         {"21/815/08157", "21/815/08157@", "21/815/08157@be", "21//815/08157@BE", "2/1815/08157@BE", "16/815/08152@HH",
          "21/815/08157@XX", "102/123/856/7891/234/7@BY", "146/123/4567/891/234/0@BB"}) {
        EXPECT_EQ(verifier.konvertiereNachIntern(wert, &dienst),
                  Konvertierung(wert, "Sie haben ein ungültiges Aktenzeichen angegeben."));
    }
    EXPECT_EQ(verifier.konvertiereNachDarstellung("1121081508150", &dienst),
              Konvertierung("1121081508150",
                            "Konvertiere nur gültige Aktenzeichen. Sie haben ein ungültiges Aktenzeichen angegeben."));
}

TEST_F(Aktenzeichen, NeedsADataService) {
    EXPECT_THROW(verifier.pruefe("1121081508157", nullptr), std::invalid_argument);
    EXPECT_THROW(verifier.konvertiereNachIntern("21/815/08157@BE", nullptr), std::invalid_argument);
    EXPECT_THROW(verifier.konvertiereNachDarstellung("1121081508157", nullptr), std::invalid_argument);
}

// BY has the one-digit prefix 9, so 91 yields an empty code. That lookup reports a miss by an
// empty string, while the table lookup throws.
TEST(AktenzeichenTabellen, RefuseWhatTheyDoNotHold) {
    EXPECT_EQ(erzeugeBundeslandTabelle(40), (std::set{4072, 4075, 4079, 4080, 4081, 4082, 4084, 4086, 4087, 4090}));
    EXPECT_EQ(thrownMessage<std::invalid_argument>([] { erzeugeBundeslandTabelle(93); }),
              "Die übergebene Bundeslandnummer \"93\" ist nicht gültig");
    EXPECT_EQ(thrownMessage<std::domain_error>([] { parsePseudoRegex("Z-x", 3); }),
              "Unhandled character in pseudo-regex encountered: 'x'");
    EXPECT_EQ(thrownMessage([] { pruefePruefziffer("112181508157", 12, 3); }),
              "Es wird kein Prüfziffernverfahren mit der Bezeichnung \"3\" unterstützt.");
    EXPECT_EQ(ermittleLaenderkuerzel(9), "BY");
    EXPECT_EQ(ermittleLaenderkuerzel(91), "");
}

}  // namespace
}  // namespace olvernrules_48_0::test
