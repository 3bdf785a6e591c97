/*
 * Tests tax numbers in their 13-digit internal form: the order of the checks, the check digit
 * methods and the conversion to and from a display form that ends in '@' and a state number. The
 * fake data service supplies methods, negative patterns and layouts and records its last request
 * for a method. Some tests alter that data to reach faulty setups.
 */
#include <array>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "rules/checks/verifiers/SteuernummerVerifier.h"
#include "rules/core/support/Regex.h"
#include "tests/support/ThrownMessage.h"
#include "tests/support/rules/FakeDefdatenSteuernummer.h"
#include "tests/support/rules/VerifierFaelle.h"

namespace olvernrules_48_0::test {
namespace {

using Konvertierung = IFeldtypVordefiniert::Konvertierung;

struct Steuernummer : testing::Test {
    const SteuernummerVerifier& verifier = SteuernummerVerifier::getInstance();
    FakeDefdatenSteuernummer dienst;
};

// The order is form, office, district 000, negative pattern, check digit. 9182000008153 shows it:
// its district is 000 as well, yet the unknown office is reported.
TEST_F(Steuernummer, NamesTheFirstFaultItFinds) {
    erwarte("Steuernummer",
            {{"918108150815", 1001},
             {"91810815081550", 1001},
             {"9181181508155", 1001},
             {"9182000008153", 1002},
             {"9181000008153", 1003},
             {"9181099908150", 1004},
             {"9181081508154", 1005},
             {"9181081508155", 0}},
            &dienst);
    // Without a service the check ends after the form: the wrong check digit 4 passes, but a 1 in
    // fifth place is still refused.
    erwarte("Steuernummer", {{"9181081508154", 0}, {"9181181508155", 1001}});
    // The pattern .* lets four digits through the form check. Although 9181 is a known office, so
    // short a value ends in 1002 and not in an exception.
    EXPECT_EQ(SteuernummerVerifier::pruefeSteuernummer("9181", &dienst, Regex(".*"), true), 1002U);
}

// An empty string means that no check digit fits the stem. The first method takes 11 minus the
// remainder, so remainder 1 would need 10; the last one takes the remainder itself, and 10 is no
// digit either.
TEST_F(Steuernummer, HasOneCheckDigitAtMostByEachMethod) {
    const struct {
        std::string stamm;
        const char* pruefziffer;
    } cases[] = {
        {"918108150815", "5"}, {"918108150812", "0"}, {"918108150818", ""},  // remainder 1
        {"289308150815", "2"}, {"272208150815", "4"}, {"272209876789", "5"},
        {"513308150815", "9"}, {"513308150817", "0"}, {"513308150816", ""},  // remainder 10
    };
    for (const auto& c : cases) {
        std::string passende;
        // Collecting the accepted digits instead of stopping at the first also exposes a method
        // that lets a second one through.
        for (char ziffer = '0'; ziffer <= '9'; ++ziffer) {
            if (verifier.pruefe(c.stamm + ziffer, &dienst) == 0) passende += ziffer;
        }
        EXPECT_EQ(passende, c.pruefziffer) << c.stamm;
    }
    // Holds the request for the last stem, 5133 0 8150 816: its district has four digits, where
    // that of 91 has three.
    EXPECT_EQ(dienst.verfahrenGefragtFuer, (std::array{51, 5133, 8150}));

    // An empty list of addends is allowed but changes the result: the stem 289308150815 now takes
    // 0 instead of 2.
    dienst.verfahren.at(28).summanden.clear();
    dienst.elferVerfahren.name = "11er-verfahren";
    erwarte("Steuernummer", {{"2893081508150", 0}, {"2893081508152", 1005}, {"9181081508155", 1005}}, &dienst);
}

TEST_F(Steuernummer, ThrowsForAFaultyDataService) {
    const auto bayern = [&] { verifier.pruefe("9181081508155", &dienst); };
    dienst.elferVerfahren.faktoren.pop_back();
    EXPECT_EQ(thrownMessage(bayern),
              "Der Array mit den im Pruefziffernverfahren notwendigen Faktoren hat nicht die erwartete Laenge 12.");
    // The factor removed above is still missing, so this message shows that patterns are applied
    // before the check digit is worked out. The broken pattern stands last and does no harm to a
    // number that an earlier one matches.
    dienst.negativlisten[91].emplace_back("(", "");
    EXPECT_EQ(thrownMessage(bayern), "Das Negativmuster \"(\" hat eine ungueltige Syntax.");
    erwarte("Steuernummer", {{"9181099908150", 1004}}, &dienst);  // an earlier pattern decides

    const auto baden = [&] { verifier.pruefe("2893081508152", &dienst); };
    dienst.verfahren.at(28).summanden.push_back(0);
    EXPECT_THROW(baden(), std::out_of_range);
    dienst.verfahren.at(28).summanden = {-3};
    EXPECT_EQ(thrownMessage<std::domain_error>(baden), "Parameter ist negativ.");

    dienst.layouts.at(51).nummerStellen = 4;
    EXPECT_THROW(verifier.konvertiereNachDarstellung("5133081508159", &dienst), std::out_of_range);
}

// Conversion adds or removes the 0 in fifth place: 181/815/08155@91 becomes 9181 + 0 + 815 +
// 08155. For 51, the office 133 gains a leading 5.
TEST_F(Steuernummer, ConvertsBothWaysInEveryLayout) {
    const struct {
        const char* intern;
        const char* darstellung;
    } cases[] = {
        {"1121081508157", "21/815/08157@11"},  {"2129081508155", "29 815 08155@21"},
        {"2613081508152", "013 815 08152@26"}, {"2722081508154", "22/815/0815/4@27"},
        {"2893081508152", "93815/08152@28"},   {"5133081508159", "133/8150/8159@51"},
        {"9181081508155", "181/815/08155@91"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(verifier.konvertiereNachIntern(c.darstellung, &dienst), Konvertierung(c.intern, ""));
        EXPECT_EQ(verifier.konvertiereNachDarstellung(c.intern, &dienst), Konvertierung(c.darstellung, ""));
    }
}

// Separators are required here. A state number that is empty, signed, unknown or too large for an
// int yields the message, not a parse exception.
TEST_F(Steuernummer, LeavesWhatItCannotConvertUnchanged) {
    for (const char* wert : {"181/815/08155@", "181/815/08155@BY", "181/815/08155@+91", "181/815/08155@99",
                             "181/815/08155@99999999999", "18181508155@91", "281/815/08155@91"}) {
        EXPECT_EQ(verifier.konvertiereNachIntern(wert, &dienst),
                  Konvertierung(wert, "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben."));
    }
    EXPECT_EQ(verifier.konvertiereNachDarstellung("9181081508154", &dienst),
              Konvertierung("9181081508154", "Konvertiere nur gültige Steuernummmern."));
}

TEST_F(Steuernummer, CannotConvertWithoutAStateOrADataService) {
    EXPECT_EQ(thrownMessage([&] { verifier.konvertiereNachIntern("181", &dienst); }),
              "Der uebergebene String \"181\" muss neben der Steuernummer in Oberflaechendarstellung, getrennt durch "
              "das Zeichen '@', auch die Bundeslandnummer enthalten.");
    EXPECT_THROW(verifier.konvertiereNachIntern("181/815/08155@91", nullptr), std::runtime_error);
    EXPECT_THROW(verifier.konvertiereNachDarstellung("9181081508155", nullptr), std::runtime_error);
}

// 9181081508155 is a valid tax number of another office, and it gets the same 301 as a wrong check
// digit. The service is asked with -1 in place of the office. Without a service even plain text
// passes.
TEST(Bundessteuernummer, BelongsToOneOfficeThatTheServiceNeedNotKnow) {
    FakeDefdatenSteuernummer dienst;
    erwarte("Bundessteuernummer", {{"9116081508157", 0}, {"9116081508156", 301}, {"9181081508155", 301}}, &dienst);
    EXPECT_EQ(dienst.verfahrenGefragtFuer, (std::array{91, -1, 815}));
    erwarte("Bundessteuernummer", {{"irgendwas", 0}});
}

}  // namespace
}  // namespace olvernrules_48_0::test
