/*
 * Checks the static date functions of RuntimeController on values built from text, so no rule run
 * is needed. The results are rendered by zeige, which puts the value and its flags into one
 * string; a lone "-" is a result without a date and without a flag. The tests go from shifting and
 * measuring, through splitting and joining, to building dates from their parts.
 */
#include <gtest/gtest.h>

#include "tests/support/rules/Regellauf.h"

namespace olvernrules_48_0::test {
namespace {

using Ctl = RuntimeController;

TEST(Datumsrechnung, EachBuiltInWorksInItsUnit) {
    // The pointer types are taken from the year functions, so the functions for the other units
    // must keep the same signatures to fit into the table.
    const struct {
        decltype(&Ctl::plusJahre) plus;
        decltype(&Ctl::differenzInJahren) differenz;
        decltype(&Ctl::getJahr) get;
        const char* verschoben;
        const char* teil;
    } cases[] = {
        {Ctl::plusJahre, Ctl::differenzInJahren, Ctl::getJahr, "2023-05-03 14:30:45", "2021"},
        {Ctl::plusMonate, Ctl::differenzInMonaten, Ctl::getMonat, "2021-07-03 14:30:45", "5"},
        {Ctl::plusTage, Ctl::differenzInTagen, Ctl::getTag, "2021-05-05 14:30:45", "3"},
        {Ctl::plusStunden, Ctl::differenzInStunden, Ctl::getStunde, "2021-05-03 16:30:45", "14"},
        {Ctl::plusMinuten, Ctl::differenzInMinuten, Ctl::getMinute, "2021-05-03 14:32:45", "30"},
        {Ctl::plusSekunden, Ctl::differenzInSekunden, Ctl::getSekunde, "2021-05-03 14:30:47", "45"},
    };
    const OZUDate start = datum("2021-05-03 14:30:45");
    for (const auto& c : cases) {
        EXPECT_EQ(zeige(c.plus(start, zahl("2"))), c.verschoben);
        // The shifted date serves as the end of the span: from 2021-05-03 to 2023-05-03 must give
        // back the 2 years that were added.
        EXPECT_EQ(zeige(c.differenz(start, datum(c.verschoben))), "2") << c.verschoben;
        EXPECT_EQ(zeige(c.get(start)), c.teil);
    }
}

TEST(Datumsrechnung, SplitsAndJoinsDateAndTime) {
    const OZUDate zeitpunkt = datum("2021-05-03 14:30:45").alsLeer();
    EXPECT_EQ(zeige(Ctl::nurDatum(zeitpunkt)), "2021-05-03 leer");
    // A time alone is carried on 1970-01-01, and the empty flag survives the split.
    EXPECT_EQ(zeige(Ctl::nurUhrzeit(zeitpunkt)), "1970-01-01 14:30:45 leer");
    EXPECT_EQ(zeige(Ctl::nurDatum(OZUDate::LEER)), "- leer");
    EXPECT_EQ(zeige(Ctl::nurUhrzeit(OZUDate::UNDEFINIERT)), "- undefiniert");
    // The date comes from the first argument, time and empty flag from the second; an undefined
    // time in the next check leaves no value at all.
    EXPECT_EQ(zeige(Ctl::datumMitUhrzeit(datum("2020-01-02 03:04:05"), zeitpunkt)), "2020-01-02 14:30:45 leer");
    EXPECT_EQ(zeige(Ctl::datumMitUhrzeit(zeitpunkt, OZUDate::UNDEFINIERT)), "- undefiniert");

    EXPECT_EQ(zeige(Ctl::getQuartal(datum("2021-03-31"))), "1");
    EXPECT_EQ(zeige(Ctl::getQuartal(datum("2021-10-01"))), "4");
    EXPECT_EQ(zeige(Ctl::getQuartal(OZUDate::LEER)), "0 G K");
}

TEST(Datumsrechnung, AssemblesOnlyDatesAndTimesThatExist) {
    const OZURationalNumber& leer = OZURationalNumber::LEER;
    const OZURationalNumber eins = zahl("1");
    // With four arguments the year comes in two parts: 20 and 24 give 2024, 20 and 0 give 2000.
    // The parts are not simply added up, as 0 and 2000 give no date. The huge first part would
    // overflow 64 bits when multiplied by 100 and must end as no date too.
    const struct {
        OZUDate ergebnis;
        const char* erwartet;
    } cases[] = {
        {Ctl::datumAusTeilen(zahl("29"), zahl("2"), zahl("20"), zahl("24")), "2024-02-29"},
        {Ctl::datumAusTeilen(zahl("29"), zahl("2"), zahl("20"), zahl("23")), "-"},
        {Ctl::datumAusTeilen(eins, eins, zahl("20"), zahl("0")), "2000-01-01"},
        {Ctl::datumAusTeilen(eins, eins, zahl("0"), zahl("2000")), "-"},
        {Ctl::datumAusTeilen(eins, eins, zahl("20"), leer), "- leer"},
        {Ctl::datumAusTeilen(eins, eins, zahl("9000000000000000000"), eins), "-"},
        {Ctl::datumAusTeilen(zahl("3"), zahl("5"), zahl("2021")), "2021-05-03"},
        {Ctl::datumAusTeilen(zahl("65537"), eins, zahl("2021")), "-"},  // 1 in 16 bits
        {Ctl::datumAusTeilen(leer, eins, zahl("2021")), "- leer"},
        {Ctl::datumAusTeilen(eins, OZURationalNumber::UNDEFINIERT, zahl("2021")), "- undefiniert"},
        {Ctl::uhrzeitAusTeilen(zahl("23"), zahl("0"), zahl("59")), "1970-01-01 23:00:59"},
        {Ctl::uhrzeitAusTeilen(zahl("24"), eins, eins), "-"},
        {Ctl::uhrzeitAusTeilen(zahl("-1"), eins, eins), "-"},
        {Ctl::uhrzeitAusTeilen(eins, leer, eins), "- leer"},
    };
    for (const auto& c : cases) EXPECT_EQ(zeige(c.ergebnis), c.erwartet) << &c - cases;
    // An invalid number is not turned into a flagged date but raises an exception.
    EXPECT_THROW(Ctl::datumAusTeilen(OZURationalNumber::UNGUELTIG, eins, eins), DivisionByZero);
}

}  // namespace
}  // namespace olvernrules_48_0::test
