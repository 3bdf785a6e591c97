/*
 * Pins how a date text is read against its pattern when day, month or year may be written as zeros
 * or be absent. One Datum object holds both strings, and several calls under test rewrite them in
 * place, so the cases read them back after each call. Open parts can be swapped for real values
 * and restored, ranked for sorting, or completed to the first or last day of the period they leave
 * open. The current year is not taken from the clock: the tests pass 2021 wherever a year has to
 * be filled in.
 */
#include <gtest/gtest.h>

#include "rules/checks/dates/TeilbekanntesDatum.h"
#include "tests/support/ThrownMessage.h"
#include "tests/support/rules/Zeitpunkt.h"

namespace olvernrules_48_0 {
namespace {

using boost::posix_time::ptime;
using test::zeitpunkt;
using Datum = TeilbekanntesDatum;
using Teil = DatumsBestandteil;

// Joins both strings so that one comparison catches a change to the text, the pattern or the two
// together.
std::string zeige(const Datum& datum) {
    return datum.getText() + " " + datum.getFormat();
}

// The vector filled by the replacement is what the restoring call works from, so the two calls
// belong together in this order. An open day or month becomes 01 and an open year 2000. In UTF-8
// the middle dot takes two bytes, so its row shows that the parts are still found behind a wider
// separator.
TEST(TeilbekanntesDatum, OpenPartsAreReplacedAndRestored) {
    const struct {
        const char* text;
        const char* muster;
        const char* ersetzt;
    } cases[] = {
        {"00.00.2021", "dd.MM.yyyy", "01.01.2021"}, {"0000-00-00", "yyyy-MM-dd", "2000-01-01"},
        {"00072021", "ddMMyyyy", "01072021"},       {"00.7.2021", "d.M.yyyy", "01.7.2021"},
        {"00.2021", "MM.yyyy", "01.2021"},          {"00·00·2021", "dd·MM·yyyy", "01·01·2021"},
    };
    for (const auto& c : cases) {
        Datum datum(c.text, c.muster);
        std::vector<Teil> teile;
        datum.ersetzeUnbekannte(teile);
        EXPECT_EQ(datum.getText(), c.ersetzt);
        datum.stelleUnbekannteWiederHer(teile);
        EXPECT_EQ(datum.getText(), c.text);
    }
}

// Both texts end after the month although the pattern goes on: the year then reads as empty and
// cannot be set. Writing the month that is already there also returns false. Asking for an hour,
// which the pattern lacks altogether, throws instead.
TEST(TeilbekanntesDatum, NeverReachesBeyondItsText) {
    for (Datum datum : {Datum("15.07", "dd.MM.yyyy"), Datum("150720", "ddMMyyyy")}) {
        EXPECT_EQ(datum.getWert(Teil::MONAT), "07");
        EXPECT_FALSE(datum.setzeWert(Teil::MONAT, "07"));
        EXPECT_EQ(datum.getWert(Teil::JAHR), "");
        EXPECT_FALSE(datum.setzeWert(Teil::JAHR, "2000"));
    }
    EXPECT_EQ(thrownMessage([] { Datum("15.07.2021", "dd.MM.yyyy").setzeWert(Teil::STUNDE, "10"); }),
              "Illegales TeilbekanntesDatum dd.MM.yyyy, H");
}

// Each column holds the result for one kind, where 0 means accepted. A part may be open only if
// the smaller ones are open too: 00.00.2021 passes from MonatOptional on, 15.00.2021 under none of
// the three. A single 0 is refused for the day and for the month, even though the pattern is
// d.M.yyyy.
TEST(TeilbekanntesDatum, EachKindAdmitsItsOwnZeros) {
    const struct {
        const char* text;
        int tagOptional;
        int monatOptional;
        int jahrOptional;
    } cases[] = {
        {"15.05.2021", 0, 0, 0},    {"00.05.2021", 0, 0, 0},    {"00.00.2021", 53, 0, 0},   {"00.00.0000", 53, 55, 0},
        {"15.00.2021", 53, 56, 56}, {"15.00.0000", 53, 56, 58}, {"00.05.0000", 55, 55, 58}, {"0.05.2021", 60, 60, 60},
        {"0.00.2021", 60, 61, 61},  {"0.0.2021", 60, 60, 61},   {"0.0.0000", 60, 60, 61},   {"00.0.0000", 54, 59, 62},
        {"00.0.2021", 54, 59, 59},  {"12.0.2021", 54, 57, 57},
    };
    for (const auto& c : cases) {
        const Datum datum(c.text, "d.M.yyyy");
        // Bekannt yields 0 even for rows with zeros, so a caller cannot rely on this result to
        // refuse open parts.
        EXPECT_EQ(datum.pruefeTeilbekanntheit(Teilbekanntheit::Bekannt), 0) << c.text;
        EXPECT_EQ(datum.pruefeTeilbekanntheit(Teilbekanntheit::TagOptional), c.tagOptional) << c.text;
        EXPECT_EQ(datum.pruefeTeilbekanntheit(Teilbekanntheit::MonatOptional), c.monatOptional) << c.text;
        EXPECT_EQ(datum.pruefeTeilbekanntheit(Teilbekanntheit::JahrOptional), c.jahrOptional) << c.text;
    }
    EXPECT_EQ(thrownMessage([] { Datum("2021", "yyyy").pruefeTeilbekanntheit(Teilbekanntheit{4}); }),
              "Unbekannte Art der Teilbekanntheit: '4");
}

// An open part moves the date to the last second of the period, and the milliseconds 997, 998 and
// 999 rank how much is open. A missing or zero year counts as 4000, a leap year, so 29.02 stays
// valid. A pure time falls on 1 January 1970.
TEST(TeilbekanntesDatum, OpenPartsSortLast) {
    using boost::posix_time::milliseconds;
    const struct {
        Datum datum;
        ptime erwartet;
    } cases[] = {
        {{"15.05.2021", "dd.MM.yyyy"}, zeitpunkt(2021, 5, 15)},
        {{"00.02.2024", "dd.MM.yyyy"}, zeitpunkt(2024, 2, 29, 23, 59, 59) + milliseconds(997)},
        {{"00.00.2021", "dd.MM.yyyy"}, zeitpunkt(2021, 12, 31, 23, 59, 59) + milliseconds(998)},
        {{"00.00.0000", "dd.MM.yyyy"}, zeitpunkt(4000, 12, 31, 23, 59, 59) + milliseconds(999)},
        {{"29.02", "dd.MM"}, zeitpunkt(4000, 2, 29, 23, 59, 59) + milliseconds(997)},
        {{"10:11", "HH:mm"}, zeitpunkt(1970, 1, 1, 10, 11)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.datum.getVergleichsZeitpunkt(), c.erwartet);
    // The open day requires the last day of month 13, and that lookup throws.
    EXPECT_THROW(Datum("00.13.2021", "dd.MM.yyyy").getVergleichsZeitpunkt(), std::out_of_range);
}

TEST(TeilbekanntesDatum, CompletesToTheFirstOrLastDayAsABound) {
    const struct {
        Datum datum;
        const char* anfang;
        const char* ende;
    } cases[] = {
        {{"00.02.2024", "dd.MM.yyyy"}, "01.02.2024 dd.MM.yyyy", "29.02.2024 dd.MM.yyyy"},
        {{"00.00.2023", "dd.MM.yyyy"}, "01.01.2023 dd.MM.yyyy", "31.12.2023 dd.MM.yyyy"},
        {{"02.2020", "MM.yyyy"}, "01.02.2020 dd.MM.yyyy", "29.02.2020 dd.MM.yyyy"},
        {{"2022", "yyyy"}, "01012022 ddMMyyyy", "31122022 ddMMyyyy"},
        {{"02", "MM"}, "01022021 ddMMyyyy", "28022021 ddMMyyyy"},
        {{"24.12", "dd.MM"}, "24.12.2021 dd.MM.yyyy", "24.12.2021 dd.MM.yyyy"},
        {{"24.12.", "dd.MM."}, "24.12.2021 dd.MM.yyyy", "24.12.2021 dd.MM.yyyy"},
        {{"10:11", "HH:mm"}, "10:11 HH:mm", "10:11 HH:mm"},
    };
    for (const auto& c : cases) {
        for (const bool istAnfang : {true, false}) {
            // A fresh copy for each bound, because completing changes the object and the second
            // run would otherwise start from a full date.
            Datum datum = c.datum;
            datum.ergaenze(DatumsGrenze::fromBool(istAnfang));
            // Only this call is given the year 2021, and it writes it back: 24.12 becomes
            // 24.12.2021. The strings are therefore compared after it, not before.
            EXPECT_NE(parseDatumBereichGrenze(datum, DatumsGrenze::fromBool(istAnfang), 2021), ptime());
            EXPECT_EQ(zeige(datum), istAnfang ? c.anfang : c.ende);
        }
    }
}

TEST(TeilbekanntesDatum, AnImpossibleDateIsNoDateUnlessItsLastDayIsNeeded) {
    Datum schalttag("29.02", "dd.MM");
    EXPECT_EQ(parseTeilbekanntesDatum(schalttag, 2021), ptime());
    Datum anfang("13.2021", "MM.yyyy");
    // Copied before the first parse, which may rewrite its argument. The start of 13.2021 needs no
    // month length and ends as no date, while the end needs one and throws.
    Datum ende = anfang;
    EXPECT_EQ(parseDatumBereichGrenze(anfang, DatumsGrenze::Anfang, 2021), ptime());
    EXPECT_THROW(parseDatumBereichGrenze(ende, DatumsGrenze::Ende, 2021), std::out_of_range);
}

// Whichever side lacks the final separator receives it from the other; if neither has one, nothing
// is added.
TEST(TeilbekanntesDatum, TextAndPatternAgreeOnAFinalSeparator) {
    const struct {
        Datum datum;
        const char* erwartet;
    } cases[] = {
        {{"24.12.", "dd.MM"}, "24.12. dd.MM."},
        {{"24.12", "dd.MM."}, "24.12. dd.MM."},
        {{"24.12", "dd.MM"}, "24.12 dd.MM"},
        {{"2412", "ddMM"}, "2412 ddMM"},
        {{"10", "HH"}, "10 HH"},
    };
    for (auto c : cases) {
        c.datum.gleicheSchlusstrennerAn();
        EXPECT_EQ(zeige(c.datum), c.erwartet);
    }
}

}  // namespace
}  // namespace olvernrules_48_0
