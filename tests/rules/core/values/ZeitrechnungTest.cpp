#include <climits>

#include <gtest/gtest.h>

#include "rules/core/values/Zeitrechnung.h"
#include "tests/support/rules/Zeitpunkt.h"

namespace olvernrules_48_0 {
namespace {

using boost::posix_time::ptime;
using test::zeitpunkt;
using enum Zeiteinheit;

TEST(Zeitrechnung, AddsByUnit) {
    const struct {
        ptime von;
        int anzahl;
        Zeiteinheit einheit;
        ptime erwartet;
    } cases[] = {
        {zeitpunkt(2023, 2, 28, 9), 1, JAHR, zeitpunkt(2024, 2, 29, 9)},
        {zeitpunkt(2024, 2, 29), 1, JAHR, zeitpunkt(2025, 2, 28)},
        {zeitpunkt(2024, 2, 28), -4, JAHR, zeitpunkt(2020, 2, 28)},
        {zeitpunkt(2024, 1, 31), 1, MONAT, zeitpunkt(2024, 2, 29)},
        {zeitpunkt(2023, 4, 30), 1, MONAT, zeitpunkt(2023, 5, 30)},
        {zeitpunkt(2023, 3, 31), -13, MONAT, zeitpunkt(2022, 2, 28)},
        {zeitpunkt(2023, 12, 31), 60, TAG, zeitpunkt(2024, 2, 29)},
        {zeitpunkt(2024, 1, 1), -1, STUNDE, zeitpunkt(2023, 12, 31, 23)},
        {zeitpunkt(2024, 1, 1), 61, MINUTE, zeitpunkt(2024, 1, 1, 1, 1)},
        {zeitpunkt(2024, 1, 1), 61, Zeiteinheit{0}, zeitpunkt(2024, 1, 1, 0, 1, 1)},
    };
    for (const auto& c : cases) EXPECT_EQ(addiereZeit(c.von, c.anzahl, c.einheit), c.erwartet);
}

TEST(Zeitrechnung, ThrowsInsteadOfWrappingAround) {
    const struct {
        int anzahl;
        Zeiteinheit einheit;
    } cases[] = {
        {7976, JAHR},     {-625, JAHR},   {65536, JAHR},     {INT_MAX, JAHR},
        {INT_MIN, MONAT}, {INT_MAX, TAG}, {INT_MIN, STUNDE}, {23'936'532, TAG},  // 65,536 years
    };
    for (const auto& c : cases) {
        EXPECT_THROW(addiereZeit(zeitpunkt(2024, 1, 1), c.anzahl, c.einheit), std::out_of_range) << c.anzahl;
    }
    EXPECT_TRUE(addiereTage(zeitpunkt(9999, 12, 31), 1) > zeitpunkt(9999, 12, 31));
}

TEST(Zeitrechnung, CountsWholeUnitsInBothDirections) {
    const struct {
        ptime a;
        ptime b;
        Zeiteinheit einheit;
        int anzahl;
    } cases[] = {
        {zeitpunkt(2024, 2, 29), zeitpunkt(2025, 2, 28), JAHR, 1},
        {zeitpunkt(2024, 3, 1), zeitpunkt(2025, 2, 28), JAHR, 0},
        {zeitpunkt(2023, 2, 28), zeitpunkt(2024, 2, 28), JAHR, 0},
        {zeitpunkt(2023, 2, 28), zeitpunkt(2024, 2, 28), MONAT, 12},
        {zeitpunkt(2023, 1, 31), zeitpunkt(2023, 2, 28), MONAT, 1},
        {zeitpunkt(2023, 1, 31), zeitpunkt(2023, 2, 27), MONAT, 0},
        {zeitpunkt(2023, 1, 15, 12), zeitpunkt(2023, 3, 15, 11), MONAT, 1},
        {zeitpunkt(9999, 1, 1), zeitpunkt(9999, 12, 31), MONAT, 11},
        {zeitpunkt(2023, 1, 1), zeitpunkt(2023, 1, 1, 23, 59, 59), TAG, 0},
        {zeitpunkt(1400, 1, 1), zeitpunkt(1800, 1, 1), TAG, 146097},
        {zeitpunkt(2023, 1, 1), zeitpunkt(2023, 1, 2, 1, 59), STUNDE, 25},
        {zeitpunkt(2023, 1, 1), zeitpunkt(2023, 1, 1, 1, 1, 59), MINUTE, 61},
        {zeitpunkt(2023, 1, 1), zeitpunkt(2023, 1, 1, 0, 1, 1), SEKUNDE, 61},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zeitDifferenz(c.a, c.b, c.einheit).ganzzahl(), c.anzahl) << "case " << &c - cases;
        EXPECT_EQ(zeitDifferenz(c.b, c.a, c.einheit).ganzzahl(), -c.anzahl) << "case " << &c - cases;
    }
}

}  // namespace
}  // namespace olvernrules_48_0
