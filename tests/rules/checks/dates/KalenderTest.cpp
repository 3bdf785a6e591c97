#include <gtest/gtest.h>

#include "rules/checks/dates/Kalender.h"
#include "tests/support/rules/Zeitpunkt.h"

namespace olvernrules_48_0 {
namespace {

using boost::posix_time::ptime;
using test::zeitpunkt;

TEST(Kalender, BuildsATimeOrNone) {
    EXPECT_EQ(kombiniereDatumUhrzeit(erzeugeDatum(29, 2, 2000), erzeugeUhrzeit(23, 59, 58)),
              zeitpunkt(2000, 2, 29, 23, 59, 58));
    EXPECT_EQ(kombiniereDatumUhrzeit(zeitpunkt(1400, 1, 1, 5), zeitpunkt(9999, 1, 1, 7)), zeitpunkt(1400, 1, 1, 7));
    EXPECT_EQ(erzeugeUhrzeit(1, 2, 3), zeitpunkt(1970, 1, 1, 1, 2, 3));
    for (const ptime& keine :
         {erzeugeDatum(31, 4, 2020), erzeugeDatum(29, 2, 2100), erzeugeDatum(0, 1, 2020), erzeugeDatum(1, 13, 2020),
          erzeugeDatum(1, 1, 1399), erzeugeDatum(1, 1, 10000), erzeugeUhrzeit(24, 0, 0), erzeugeUhrzeit(0, 60, 0),
          erzeugeUhrzeit(0, 0, 60), kombiniereDatumUhrzeit(zeitpunkt(2020, 1, 1), ptime())}) {
        EXPECT_EQ(keine, ptime());
    }
}

TEST(Kalender, ATwoDigitYearNeverLiesInTheFuture) {
    const unsigned heute = getAktuellesJahr();
    EXPECT_EQ(ergaenzeJahrhundert(heute % 100), static_cast<int>(heute));
    EXPECT_EQ(ergaenzeJahrhundert((heute + 1) % 100), static_cast<int>(heute) - 99);
}

TEST(Kalender, ChecksADateAtFixedPositions) {
    const struct {
        const char* wert;
        const char* muster;
        bool gueltig;
    } cases[] = {
        {"290200", "ddMMyy", true},
        {"290201", "ddMMyy", false},
        {"29x02y2024", "dd.MM.yyyy", true},
        {"29.02.1900", "dd.MM.yyyy", false},
        {"000124", "ddMMyy", false},
        {"1299", "MMyy", true},
        {"1399", "MMyy", false},
        {"3112", "ddMM", true},
        {"2902", "ddMM", false},
        {"31", "dd", false},
        {"+112", "ddMM", false},
        {"01.02.2020", "dd.MM.yy", false},
        {"12", "HH", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isDatumGueltig(c.wert, c.muster), c.gueltig) << c.wert << " " << c.muster;
}

}  // namespace
}  // namespace olvernrules_48_0
