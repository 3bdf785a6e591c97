/*
 * Checks number fields: which fault is found first, which catalogue text describes it, and how
 * values are converted, compared and described. Values are entered with the display separator,
 * while bounds and compared values are written with a point. The same error key can lead to
 * different texts, depending on whether the field is a whole number, a decimal or an amount of
 * money and on whether it may be negative. The table therefore checks key and text together, using
 * small format records that each isolate one rule.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/checks/catalogue/Platzhalter.h"
#include "rules/core/support/Regex.h"
#include "rules/core/support/Text.h"
#include "tests/support/rules/FormatProbe.h"

namespace olvernrules_48_0::test {
namespace {

// The comma is set explicitly, because the probe otherwise expects a point.
FormatProbe mitKomma(const ZahlFormatInfo& info) {
    return {Feldtyp::Zahl, {info}, {{"DezimalTrenner", ","}}};
}

constexpr ZahlFormatInfo frei{.negativErlaubt = true, .nullErlaubt = true};
// By default both negative numbers and zero are refused.
constexpr ZahlFormatInfo positiv{};
// Zero decimal places is a rule of its own, not the same as leaving the number open: even 5,0 is
// refused for its separator.
constexpr ZahlFormatInfo ganz{.maxVorkommastellen = 3, .nachkommastellen = 0};
constexpr ZahlFormatInfo ganzNegativ{.negativErlaubt = true, .maxVorkommastellen = 3, .nachkommastellen = 0};
constexpr ZahlFormatInfo genauZweiNegativ{.negativErlaubt = true, .nachkommastellen = 2, .maxNachkommastellen = 2};
constexpr ZahlFormatInfo zweiStellen{.nachkommastellen = 2};
// With only an upper limit the decimals are optional, so a plain 5 passes. Adding the lower limit,
// as in the next record, makes 5,5 an error.
constexpr ZahlFormatInfo bisDreiStellen{.maxNachkommastellen = 3};
constexpr ZahlFormatInfo zweiBisDreiStellen{.nachkommastellen = 2, .maxNachkommastellen = 3};
constexpr ZahlFormatInfo dreiVorkomma{.negativErlaubt = true, .maxVorkommastellen = 3};
// Leading zeros are allowed here so that 05 and 005 can reach the length check.
constexpr ZahlFormatInfo laenge{.fuehrendeNullenErlaubt = true, .minLaengePruefung = 2, .maxLaengePruefung = 3};
// Bounds are decimal texts in internal notation and are inclusive: 10,50 and 20 pass, 10,49 does
// not.
constexpr ZahlFormatInfo bereich{.minWert = "10.5", .maxWert = "20"};
constexpr ZahlFormatInfo euro{.maxVorkommastellen = 3, .nachkommastellen = 0, .geldbetrag = true};
// The length of 3 includes the sign, so -100 is too long; it is also below -5, but length is
// tested first.
constexpr ZahlFormatInfo euroBereich{.negativErlaubt = true,
                                     .nachkommastellen = 0,
                                     .maxLaengePruefung = 3,
                                     .geldbetrag = true,
                                     .minWert = "-5",
                                     .maxWert = "5"};
constexpr ZahlFormatInfo cent{
    .negativErlaubt = true, .nullErlaubt = true, .maxVorkommastellen = 3, .nachkommastellen = 2, .geldbetrag = true};

/// Whether `text` is the catalogue's text of `id` with something in the place of each placeholder.
bool stammtAus(const std::string& text, int id) {
    // Cutting at each < leaves the rest of a placeholder at the start of every later piece, and it
    // is dropped up to the >. In the first piece there is no >, so find gives npos, and npos + 1
    // wraps to 0 and keeps it whole. A text such as "a <b> c" becomes \Qa \E[^ <]*\Q c\E. The
    // inserted text may not contain a space or <, so a placeholder that was not replaced does not
    // match.
    std::vector<std::string> teile;
    split(katalogText(id), '<', teile);
    std::string muster;
    for (const auto& teil : teile)
        muster += (muster.empty() ? "\\Q" : "[^ <]*\\Q") + teil.substr(teil.find('>') + 1) + "\\E";
    return Regex(muster).matches(text);
}

// Rows with more than one fault fix the order of the checks. For example, -1234567890123456 is
// negative where that is forbidden, but its 16 digits are reported first. Signs do not count as
// digits before the separator: -123,5 fits a limit of three. They do count towards the text
// length, as does the separator.
TEST(Zahl, ReportsTheFirstFaultInTheWordsOfItsKind) {
    const struct {
        const ZahlFormatInfo& info;
        const char* wert;
        // Accepted rows leave out both fields: the key is then empty, and the catalogue text of id
        // 0 has to match an empty message.
        const char* key = "";
        int text = 0;
    } cases[] = {
        {frei, "0"},
        {frei, "-0,5"},
        {frei, "-1234567890,12345"},
        {frei, "+5", "zahlMitPlus", 8},
        {frei, "5,5,5", "zahlHatUngueltigeZeichen", 5},
        {frei, "5.5", "zahlHatUngueltigeZeichen", 5},
        {frei, "5,", "zahlHatUngueltigeZeichen", 5},
        {frei, "-0,00", "zahlNullEnthaeltVorzeichen", 10},
        {frei, "-05", "zahlHatFuehrendeNullen", 17},
        {positiv, "-1234567890123456", "stelligkeitZuLang", 6},
        {positiv, "+5", "zahlMitPlus", 7},
        {positiv, "-0", "zahlMitVorzeichen", 7},
        {positiv, "00", "zahlIstNull", 15},
        {ganz, "999"},
        {ganz, "x", "zahlHatUngueltigeZeichen", 1},
        {ganz, "5,0", "zahlHatDezimalTrenner", 9},
        {ganz, "1000", "zahlZuvieleVorkommastellen", 13},
        {ganzNegativ, "-1000", "zahlZuvieleVorkommastellen", 14},
        {genauZweiNegativ, "-5,5", "zahlFalscheAnzahlNachkommastellen", 3},
        {zweiStellen, "5,50"},
        {zweiStellen, "5", "zahlOhneDezimalTrenner", 2},
        {zweiStellen, "5,5", "zahlFalscheAnzahlNachkommastellen", 2},
        {zweiStellen, "5,555", "zahlFalscheAnzahlNachkommastellen", 2},
        {bisDreiStellen, "5"},
        {bisDreiStellen, "5,555"},
        {bisDreiStellen, "5,5555", "zahlFalscheAnzahlNachkommastellen", 4},
        {zweiBisDreiStellen, "5,555"},
        {zweiBisDreiStellen, "5,5", "zahlFalscheAnzahlNachkommastellen", 4},
        {dreiVorkomma, "-123,5"},
        {dreiVorkomma, "-1234,5", "zahlZuvieleVorkommastellen", 12},
        {dreiVorkomma, "-0", "zahlIstNull", 16},
        {laenge, "05"},
        {laenge, "005"},
        {laenge, "5", "zahlZuKurz", 18},
        {laenge, "5,55", "zahlZuLang", 19},
        {bereich, "10,50"},
        {bereich, "20"},
        {bereich, "10,49", "zahlZuKlein", 20},
        {bereich, "20,0000000000001", "zahlZuGross", 21},
        {euro, "5,00", "zahlHatDezimalTrenner", 22},
        {euro, "-5", "zahlMitVorzeichen", 24},
        {euro, "-0", "zahlIstNull", 15},
        {euro, "1000", "zahlZuvieleVorkommastellen", 27},
        {euro, "05", "zahlHatFuehrendeNullen", 29},
        {euroBereich, "-5"},
        {euroBereich, "1.000", "zahlHatUngueltigeZeichen", 23},
        {euroBereich, "-100", "zahlZuLang", 31},
        {euroBereich, "-6", "zahlZuKlein", 32},
        {euroBereich, "6", "zahlZuGross", 33},
        {cent, "-999,99"},
        {cent, "5", "zahlOhneDezimalTrenner", 35},
        {cent, "+5,00", "zahlMitPlus", 37},
        {cent, "-0,00", "zahlNullEnthaeltVorzeichen", 38},
        {cent, "1000,00", "zahlZuvieleVorkommastellen", 40},
    };
    for (const auto& c : cases) {
        FormatProbe probe = mitKomma(c.info);
        EXPECT_EQ(probe.key(c.wert), c.key) << c.wert;
        EXPECT_TRUE(stammtAus(probe.text(c.wert), c.text)) << c.wert << ": " << probe.text(c.wert);
    }
}

TEST(Zahl, WritesItsMessagesWithTheDisplaySeparator) {
    // The bound is stored as 10.5 but shown with the comma the user types.
    EXPECT_EQ(mitKomma(bereich).text("10"),
              "Der im Feld '$/F[1]$' eingegebene Wert muss größer oder gleich 10,5 sein.");
    EXPECT_EQ(mitKomma(zweiBisDreiStellen).text("1.00"),
              "Das Feld '$/F[1]$' muss eine Zahl mit 2 bis 3 Nachkommastellen sein. Leerzeichen oder Punkte sind nicht "
              "zulässig.");
    // Without a setting the point is the separator, and the message warns about commas instead of
    // points.
    FormatProbe mitPunkt(Feldtyp::Zahl, {zweiStellen});
    EXPECT_EQ(mitPunkt.text("1.00"), "");
    EXPECT_EQ(mitPunkt.text("1,00"),
              "Das Feld '$/F[1]$' muss vom Format '0.00' mit genau 2 Nachkommastellen sein. Leerzeichen oder Kommata "
              "sind nicht zulässig.");
    // The field allows three characters, yet the general limit of 15 digits is tested before and
    // supplies the message.
    EXPECT_TRUE(contains(mitKomma(laenge).text("1234567890123456"), "maximal 15 Ziffern"));
}

// Odd limits are applied literally. With no digits allowed before the separator, even the 0 in 0,5
// is one too many. A maximum length of 0 refuses everything entered here, while for text fields it
// means no limit. A minimum of decimals above the maximum throws, but only when a value is
// checked.
TEST(Zahl, TakesContradictoryRecordsAtTheirWord) {
    EXPECT_EQ(mitKomma({.maxVorkommastellen = 0}).key("0,5"), "zahlZuvieleVorkommastellen");
    EXPECT_EQ(mitKomma({.maxLaengePruefung = 0}).key("5"), "zahlZuLang");
    FormatProbe verdreht = mitKomma({.nachkommastellen = 3, .maxNachkommastellen = 2});
    EXPECT_THROW(verdreht.check("1,00"), std::runtime_error);
}

TEST(Zahl, ConvertsComparesAndDescribesItself) {
    const FormatProbe probe = mitKomma(cent);
    EXPECT_EQ(probe.nachIntern("-1,50"), "-1.50");
    EXPECT_EQ(probe.zurDarstellung("1.50"), "1,50");
    // The zero value is given in display form. A fixed number of decimals is filled up, while a
    // range such as 2 to 3 gives a plain 0.
    EXPECT_EQ(probe.nullwert(), "0,00");
    EXPECT_EQ(mitKomma(zweiBisDreiStellen).nullwert(), "0");

    // Comparison is numeric: as text, 9.99 would come after 10, and 1.50 would differ from 1.5.
    EXPECT_EQ(probe.format().vergleiche("9.99", "10"), -1);
    EXPECT_EQ(probe.format().vergleiche("1.50", "1.5"), 0);
    EXPECT_EQ(probe.format().vergleiche("-1", "-2"), 1);

    // For amounts of money, the decimal places decide which type name is reported.
    EXPECT_EQ(probe.eigenschaft("Feldtyp"), "GeldBetragMitCent");
    EXPECT_EQ(mitKomma(euro).eigenschaft("Feldtyp"), "GeldBetragOhneCent");
    // An open number of decimals is also reported as 0, although this format accepts -0,5; the
    // property alone does not prove a whole number.
    EXPECT_EQ(mitKomma(frei).eigenschaft<int>("Nachkommastellen"), 0);
}

}  // namespace
}  // namespace olvernrules_48_0::test
