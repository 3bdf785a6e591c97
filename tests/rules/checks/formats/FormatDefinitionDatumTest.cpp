/*
 * Checks date and date range fields through a FormatProbe, whose key() gives the error key of a
 * value, or an empty text if it is accepted. With display settings, the value is checked in its
 * display form, and messages quote that form with German pattern letters. Comparison and the
 * reported properties work on the internal form instead. The tests rely on the probe's year being
 * 2021 where a pattern has none.
 */
#include <gtest/gtest.h>

#include "tests/support/rules/FormatProbe.h"

namespace olvernrules_48_0::test {
namespace {

// The range separator is fixed to a slash, so it stays distinct from the hyphen, point or middle
// dot used inside the dates.
FormatProbe::Einstellungen anzeige(const char* reihenfolge, const char* trenner) {
    return {{"DatumReihenfolge", reihenfolge}, {"DatumTrenner", trenner}, {"DatumBereichTrenner", "/"}};
}

TEST(Datum, MustExistAndMayHaveToBeRecent) {
    const struct {
        // The second value, when true, refuses dates before 1900. The third says how much may be
        // open: 1 admits an open day, 2 an open month as well, 3 also the year. With 1, 00.00.2021
        // is datumFalsch, whereas 00.13.2021 is datumFormatFalsch because no such month exists.
        DatumFormatInfo info;
        const char* wert;
        const char* key;
    } cases[] = {
        {{"dd.MM.yyyy", true}, "01.01.1900", ""},
        {{"dd.MM.yyyy", true}, "31.12.1899", "datumFalsch"},
        {{"dd.MM.yyyy"}, "31.12.1899", ""},
        {{"dd.MM.yyyy"}, "30.02.2020", "datumFormatFalsch"},
        {{"dd.MM.yyyy"}, "00.05.2021", "datumFormatFalsch"},
        {{"dd.MM.yyyy"}, "01.01.0000", "datumFormatFalsch"},
        {{"dd.MM"}, "28.02", ""},
        {{"dd.MM"}, "29.02", "datumFormatFalsch"},  // 2021 is no leap year
        {{"yyyy-MM-dd'T'HH:mm:ss"}, "2021-05-01T23:59:59", ""},
        {{"dd.MM.yyyy", true, 1}, "00.05.2021", ""},
        {{"dd.MM.yyyy", true, 1}, "00.00.2021", "datumFalsch"},
        {{"dd.MM.yyyy", true, 1}, "00.13.2021", "datumFormatFalsch"},
        {{"dd.MM.yyyy", true, 1}, "00.00", "datumFormatFalsch"},
        {{"dd.MM.yyyy", true, 3}, "00.00.0000", ""},
        {{"yyyy-MM-dd", true, 2}, "1980-00-00", ""},
        {{"yyyy-MM-dd", true, 2}, "1899-00-00", "datumFalsch"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatProbe(Feldtyp::Datum, {c.info}).key(c.wert), c.key) << c.wert;
}

TEST(Datum, IsCheckedAndNamedInItsDisplayForm) {
    FormatProbe probe(Feldtyp::Datum, {DatumFormatInfo{"dd.MM.yyyy", false, 1}}, anzeige("JMT", "-"));
    EXPECT_EQ(probe.key("2021-12-00"), "");
    // The log line carries ### in place of the entered date.
    EXPECT_EQ(probe.log.lines, std::vector<std::string>{"debug: Validiere Datum <###> ."});
    EXPECT_EQ(probe.nachIntern("2021-12-00"), "00.12.2021");
    EXPECT_EQ(probe.zurDarstellung("24.12.2021"), "2021-12-24");
    // The internal form is a format error here, since the settings ask for year, month, day with
    // hyphens.
    EXPECT_EQ(probe.text("24.12.2021"),
              "Das Datum im Feld '$/F[1]$' ist nicht gültig. (Erforderliches Format: JJJJ-MM-TT).");
    EXPECT_EQ(probe.text("2021-00-00"),
              "Das Datum im Feld '$/F[1]$' ist nicht gültig. Der Monat muss angegeben werden; nur ein unbekannter Tag "
              "darf als '00' eingetragen werden.");

    // A final separator is accepted although the field's pattern dd.MM has none.
    EXPECT_EQ(FormatProbe(Feldtyp::Datum, {DatumFormatInfo{"dd.MM"}}, anzeige("TMJ", ".")).key("24.12."), "");
    FormatProbe mittelpunkt(Feldtyp::Datum, {DatumFormatInfo{"dd.MM.yyyy", false, 1}}, anzeige("TMJ", "·"));
    EXPECT_EQ(mittelpunkt.key("00·12·2021"), "");
    // Once another separator is set, the point of the internal pattern no longer passes.
    EXPECT_EQ(mittelpunkt.key("00.12.2021"), "datumFormatFalsch");
}

TEST(Datum, OrdersByTimeAndDescribesItsPatternInGerman) {
    const FormatProbe probe(Feldtyp::Datum, {DatumFormatInfo{"dd.MM.yyyy", false, 1}});
    EXPECT_EQ(probe.format().vergleiche("31.01.2021", "01.02.2021"), -1);
    // An open day sorts behind every known day of its month, so it comes after the 31st.
    EXPECT_EQ(probe.format().vergleiche("00.05.2021", "31.05.2021"), 1);

    const FormatProbe mitUhrzeit(Feldtyp::Datum, {DatumFormatInfo{"yyyy-MM-dd'T'HH"}});
    EXPECT_EQ(mitUhrzeit.eigenschaft("Format"), "JJJJ-MM-TT'T'HH");
    // The quotes around the literal T show up in the described pattern but do not count towards
    // the length: 10 for the date, 1 for T and 2 for the hour.
    EXPECT_EQ(mitUhrzeit.eigenschaft<int>("MaxLaenge"), 13);
}

constexpr DatumBereichFormatInfo zeitraum{"dd.MM.yyyy", true, "-"};

// Several faults can apply at once, and the order of the checks decides which is named. The range
// 02.01.1899-01.01.1899 is both reversed and too old, and is reported as reversed. Equal ends are
// allowed. Without a year, 01.11-31.01 runs backwards and passes only if the fourth value is 1.
TEST(DatumBereich, NamesTheFirstFaultItFinds) {
    const struct {
        DatumBereichFormatInfo info;
        const char* wert;
        const char* key;
    } cases[] = {
        {zeitraum, "01.01.2021-01.01.2021", ""},
        {zeitraum, "01.01.2021", "datumBereichTrennerFehlt"},
        {zeitraum, "-01.01.2021", "datumBereichFormatFalsch"},
        {zeitraum, "01.01.2021-31.02.2021", "datumBereichFormatFalsch"},
        {zeitraum, "02.01.1899-01.01.1899", "datumBereichNichtGueltig"},
        {zeitraum, "31.12.1899-01.01.1900", "datumBereichDatumFalsch"},
        {{"dd.MM.yyyy", false, " bis "}, "31.12.1899 bis 01.01.1900", ""},
        {{"dd.MM", false, "-", 0}, "01.11-31.01", "datumBereichNichtGueltig"},
        {{"dd.MM", false, "-", 1}, "01.11-31.01", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatProbe(Feldtyp::DatumBereich, {c.info}).key(c.wert), c.key) << c.wert;
}

TEST(DatumBereich, IsCheckedInItsDisplayFormAndOrderedByItsStart) {
    FormatProbe probe(Feldtyp::DatumBereich, {zeitraum}, anzeige("JMT", "-"));
    EXPECT_EQ(probe.key("2021-01-01/2021-12-31"), "");
    EXPECT_EQ(probe.nachIntern("2021-01-01/2021-12-31"), "01.01.2021-31.12.2021");
    EXPECT_EQ(probe.zurDarstellung("01.01.2021-31.12.2021"), "2021-01-01/2021-12-31");
    EXPECT_EQ(probe.text("2021-01-01"),
              "Der Datumsbereich im Feld '$/F[1]$' ist nicht gültig. (Erforderliches Format: JJJJ-MM-TT/JJJJ-MM-TT).");

    // Only the start is compared, so ranges with different ends count as equal.
    EXPECT_EQ(probe.format().vergleiche("01.01.2021-02.01.2021", "01.01.2021-31.12.2021"), 0);
    EXPECT_EQ(probe.format().vergleiche("02.01.2021-02.01.2021", "01.01.2021-31.12.2021"), 1);
    EXPECT_EQ(probe.eigenschaft("Format"), "TT.MM.JJJJ-TT.MM.JJJJ");
    // Two dates of 10 characters and one separator.
    EXPECT_EQ(probe.eigenschaft<int>("MinLaenge"), 21);

    EXPECT_EQ(FormatProbe(Feldtyp::DatumBereich, {zeitraum}, anzeige("TMJ", "·")).key("01·01·2021/31·12·2021"), "");
}

}  // namespace
}  // namespace olvernrules_48_0::test
