/*
 * Fills message templates from an iteration state and from stored values, and compares the
 * finished text. The tests prepare a Regellauf, and pruefe then runs a table of cases through
 * erzeugeMeldungstext in one full run. Placeholders stand between dollar signs, and a doubled sign
 * gives a literal one.
 */
#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gtest/gtest.h>

#include "tests/support/rules/Regellauf.h"

namespace olvernrules_48_0::test {
namespace {

struct Fall {
    std::vector<int> indizes;
    const char* text;
    const char* gefuellt;
    // Only cases whose state holds -6 need a key; the others leave it empty.
    const char* schluessel = "";
};

void pruefe(Regellauf& lauf, const std::vector<Fall>& cases) {
    lauf.voll([&](auto& ctl) {
        for (const auto& c : cases) {
            EXPECT_EQ(ctl.erzeugeMeldungstext(IterationState(c.indizes, c.schluessel), c.text), c.gefuellt) << c.text;
        }
    });
    // Filling in a text must not report anything, even where a placeholder finds no value.
    EXPECT_EQ(lauf.ergebnis.befunde, std::vector<Befund>{});
}

TEST(Meldungstext, FillsInTheNumbersOfTheIteration) {
    Regellauf lauf;
    lauf.set("Quelle", {1, 1}, "Bank", 3);
    // Counting starts after the Usb number, so in {1, 4, 6} "#0" is 4 and "#1" is 6. A result
    // below zero is shown as 0: 1-3 gives "0". A sum may exceed the int range: 1+2147483647 is
    // written out in full. "#Usb" gives the number from the data, 3, and 0 where no entry exists.
    pruefe(lauf, {
                     {{1, 4, 6}, "", ""},
                     {{1, 4, 6}, "5 $$ oder 6 $$", "5 $ oder 6 $"},
                     {{1, 4, 6}, "$#0$/$#1$", "4/6"},
                     {{1, 4, 1}, "$#7+2$", "3"},
                     {{1, 4, 6}, "$#1-2$", "4"},
                     {{1, 4, 1}, "$#1-3$", "0"},
                     {{1, 4, 1}, "$#1+2147483647$", "2147483648"},
                     {{1, 1, 1}, "$ #Usb $", "3"},
                     {{2, 1, 1}, "$#Usb$", "0"},
                     {{3, 1}, "$#LfdNr.AnlageNBez$", "steuerpflichtige Person/Ehemann/Person A"},
                     {{3, 2}, "$#LfdNr.AnlageNBez$", "Ehefrau/Person B"},
                     {{3, 3}, "$#LfdNr.AnlageNBez$", ""},
                 });
}

TEST(Meldungstext, FillsInFieldsAndKeysInTheirDisplayForm) {
    Regellauf lauf(Variante::MitKonten);
    lauf.modus.darstellungsEinstellungen.setWert("DezimalTrenner", ",");
    lauf.modus.darstellungsEinstellungen.setWert("KonvertiereEnumerationen", "j");
    // Only row 2 is filled. The key "CH" therefore leads to row 2, "FR" finds none and gives "?",
    // and index(KontoLand) in row 1 stays empty.
    lauf.set("KontoLand", {2, 1}, "Schweiz").set("Saldo", {2, 1}, "7,50");
    pruefe(lauf,
           {
               {{-2, 2, 1}, "In '$Saldo@-2@e@1$' steht $Saldo@-2@e@1.Wert$.", "In '$/Konto/Saldo[2,1]$' steht 7,50."},
               {{-2, 1, 1}, "$Summe@-2@1@1.Wert$|$Name@-2@1@1.Wert$", "0,00|"},
               {{-2, 2, 1}, "$KontoLand@-2@e@1->Waehrung$", "CHF"},
               {{-2, 1, 1}, "$Saldo@-2@-4@1#\"CH\"$", "$/Konto/Saldo[2,1]$"},
               {{-2, 1, 1}, "$#/Konto@-2@-4#\"CH\"$", "2"},
               {{-2, 1, 1}, "$#/Konto@-2@-4#\"FR\"$", "?"},
               {{-2, 2, 3}, "$index(KontoLand).Wert$", "Schweiz"},
               {{-2, 2, 3}, "$index(KontoLand)->Waehrung$", "CHF"},
               {{-2, 2, 3}, "$index(KontoLand)$", ""},
               {{-2, 1, 1}, "$index(KontoLand).Wert$", ""},
               {{-2, -6, 1}, "$index(KontoLand).Wert$", "Frankreich", "FR"},
               {{-2, -6, 1}, "$index(KontoLand).Wert$", "", "kein Land"},
           });
}

TEST(Meldungstext, RefusesNumbersThatLeadNowhere) {
    Regellauf().voll([](auto& ctl) {
        // The offset is one more than the largest one accepted above; it already fails while being
        // read, before anything is added.
        EXPECT_THROW(ctl.erzeugeMeldungstext(kopf(), "$#1+2147483648$"), boost::bad_lexical_cast);
        EXPECT_THROW(ctl.erzeugeMeldungstext(kopf(), "$#2$"), std::out_of_range);
    });
}

}  // namespace
}  // namespace olvernrules_48_0::test
