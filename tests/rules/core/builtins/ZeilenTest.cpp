/*
 * Runs the row and numbering checks against small stored data sets. Each test fills a Regellauf
 * with values first and then starts a full run with voll or a partial run with teil. Both hand the
 * controller to a callback, where the check is called directly and its ValidType compared.
 */
#include <gtest/gtest.h>

#include "rules/core/iteration/RepetitionNotUniqueErrorCache.h"
#include "tests/support/ThrownMessage.h"
#include "tests/support/rules/Regellauf.h"

namespace olvernrules_48_0::test {
namespace {

using enum ValidType;

TEST(Zeilen, NoticeAGapInTheNumbering) {
    // With 2 the stored numbers run 1, 2 and nothing is missing. With 3 they run 1, 3, so rows,
    // Usb numbers and the second index of Anzahl each skip 2.
    for (const int zweite : {2, 3}) {
        const bool luecke = zweite == 3;
        Regellauf lauf;
        lauf.set("Quelle", {1, 1}, "Bank", 1)
            .set("Quelle", {zweite, 1}, "Post", 1)
            .set("Quelle", {1, 1}, "Amt", zweite);
        lauf.set("Anzahl", {1, 1}, "1").set("Anzahl", {1, zweite}, "2");
        lauf.voll([&](auto& ctl) {
            EXPECT_EQ(ctl.usbLueckenlos("Anlage"), luecke ? UNKNOWN : TRUE);
            EXPECT_EQ(ctl.zeilenLueckenlos("Anlage", 0, 1), luecke ? UNKNOWN : TRUE);
            // This check answers the other way round: TRUE objects to a gap, and UNKNOWN means
            // there is none.
            EXPECT_EQ(ctl.zweiterIndexNichtLueckenlos(kopf(), felder({"Anzahl@-2@1@1-5"})), luecke ? TRUE : UNKNOWN);

            EXPECT_EQ(ctl.usbLueckenlos("Kopf"), TRUE);
            EXPECT_EQ(ctl.usbLueckenlos("Beiblatt"), TRUE);
            EXPECT_EQ(ctl.zeilenLueckenlos("Anlage", 0, 4), TRUE);
            // No Tag is stored, and the check then answers TRUE, the same result as for a gap.
            EXPECT_EQ(ctl.zweiterIndexNichtLueckenlos(kopf(), felder({"Tag@-2@1@1-3"})), TRUE);
        });
        // In a partial run the same gap no longer leads to UNKNOWN; both checks answer TRUE even
        // when 2 is missing.
        lauf.teil({{"/Anlage", {0}, 0}}, [](auto& ctl) {
            EXPECT_EQ(ctl.usbLueckenlos("Anlage"), TRUE);
            EXPECT_EQ(ctl.zeilenLueckenlos("Anlage", 0, 1), TRUE);
        });
    }
}

TEST(Zeilen, AFieldWithoutASecondIndexIsAFaultOfTheRule) {
    Regellauf(Variante::KopfOhneIndex).set("Name", {1}, "Meier").voll([](auto& ctl) {
        EXPECT_EQ(thrownMessage([&] { ctl.zweiterIndexNichtLueckenlos(kopf(), felder({"Name@-2@1"})); }),
                  "Fehlerhafte Codeerzeugung: Das Feld <Name> hat keinen zweiten Index.");
    });
}

TEST(Zeilen, UsbIndexFieldsGiveTheNumbersThatMustNotSkip) {
    for (const auto& [nummer, erwartet] : {std::pair{"2", TRUE}, {"3", UNKNOWN}}) {
        Regellauf lauf(Variante::MitUsbIndexFeld);
        // The Usb numbers 1 and 4 skip, but the field values count instead: "2" and "1" are
        // gapless, while "3" and "1" leave out 2.
        lauf.set("AnlageNr", {1, 1}, nummer, 1).set("AnlageNr", {1, 1}, "1", 4);
        lauf.voll([e = erwartet](auto& ctl) { EXPECT_EQ(ctl.usbLueckenlos("Anlage"), e); });
    }
}

TEST(Zeilen, AFilledRowMustNotFollowAnEmptyOne) {
    const struct {
        std::vector<std::string> anzahl;
        std::vector<std::string> notiz;
        int zeile;
        // Row 3 after an empty row 2 gives UNKNOWN. A Notiz or even the unreadable "x" in row 2
        // counts as content, and an empty row 3 has nothing to object to.
        ValidType erwartet;
    } cases[] = {
        {{"1"}, {}, 1, TRUE},
        {{"1", "", "3"}, {}, 3, UNKNOWN},
        {{"1", "", "3"}, {"", "b"}, 3, TRUE},
        {{"1", "x", "3"}, {}, 3, TRUE},
        {{"1"}, {}, 3, TRUE},
    };
    for (const auto& c : cases) {
        Regellauf().zeilen("Anzahl", c.anzahl).zeilen("Notiz", c.notiz).voll([&](auto& ctl) {
            const IterationState state({-2, 1, c.zeile}, "");
            EXPECT_EQ(ctl.zeilenNichtAufsteigend(state, felder({"Anzahl@-2@1@e", "Notiz@-2@1@e"})), c.erwartet)
                << &c - cases;
        });
    }
}

TEST(Zeilen, EveryRowThatSharesItsKeyIsObjectedTo) {
    const struct {
        std::vector<std::string> betrag;
        std::vector<std::string> beleg;
        // Both fields must agree: rows 1, 3 and 5 share 1.00/B1, while row 4 has B2. An empty
        // Beleg still matches another empty one, but keys that are wholly empty or hold an
        // unreadable amount are not objected to.
        std::vector<int> doppelt;
    } cases[] = {
        {{"1.00", "2.00", "1.00", "1.00", "1.00"}, {"B1", "B1", "B1", "B2", "B1"}, {1, 3, 5}},
        {{"1.00", "1.00", "1.00"}, {"", "B1", ""}, {1, 3}},
        {{"", "", "1.00"}, {}, {}},
        {{"x", "x", "1.00"}, {"B1", "B1", "B1"}, {}},
    };
    for (const auto& c : cases) {
        Regellauf().posten("Betrag", c.betrag).posten("Beleg", c.beleg).voll([&](auto& ctl) {
            const Templates schluessel = felder({"Betrag@-2@1@e@1", "Beleg@-2@1@e@1"});
            // One cache serves all rows of the run, so each row must get its own answer from it,
            // the first one of a group included.
            RepetitionNotUniqueErrorCache cache;
            std::vector<int> doppelt;
            for (int zeile = 1; zeile <= 5; ++zeile) {
                const IterationState state({-2, 1, zeile, 1}, "");
                if (ctl.zeilenEindeutig(state, schluessel, {2}, cache, -1) == FALSE) doppelt.push_back(zeile);
            }
            EXPECT_EQ(doppelt, c.doppelt);
        });
    }
}

TEST(Zeilen, KeysCanBeComparedAcrossUsbNumbers) {
    Regellauf().set("Quelle", {1, 1}, "Bank", 1).set("Quelle", {1, 1}, "Bank", 2).voll([](auto& ctl) {
        RepetitionNotUniqueErrorCache cache;
        // Position 0 of the state is the Usb number, so the "Bank" under Usb number 2 meets the
        // one under 1.
        EXPECT_EQ(ctl.zeilenEindeutig(IterationState({2, 1, 1}, ""), felder({"Quelle@e@e@1"}), {0}, cache, -1), FALSE);
    });
}

}  // namespace
}  // namespace olvernrules_48_0::test
