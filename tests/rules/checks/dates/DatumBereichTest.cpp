#include <gtest/gtest.h>

#include "rules/checks/dates/DatumBereich.h"
#include "rules/core/support/LoggerImpl.h"
#include "tests/support/ThrownMessage.h"
#include "tests/support/rules/Zeitpunkt.h"

namespace olvernrules_48_0 {
namespace {

using test::zeitpunkt;

TEST(DatumBereich, TouchingRangesOverlapAndReversedOnesNever) {
    LoggerImpl stumm;
    const ValidationLogger logger(&stumm);
    const auto tage = [&](int von, int bis) {
        return DatumBereich(zeitpunkt(2021, 1, von), zeitpunkt(2021, 1, bis), logger);
    };
    EXPECT_TRUE(tage(1, 10).ueberschneidet(tage(10, 20)));
    EXPECT_TRUE(tage(10, 10).ueberschneidetEinen({tage(11, 12), tage(1, 10)}));
    EXPECT_FALSE(tage(10, 20).ueberschneidetEinen({tage(1, 9), tage(21, 30), tage(15, 14)}));
    EXPECT_FALSE(tage(15, 14).ueberschneidet(tage(1, 31)));
    EXPECT_EQ(thrownMessage([&] { DatumBereich(zeitpunkt(2021, 1, 1), {}, logger); }),
              "Der Konstruktor DatumBereich darf nicht mit einem invaliden Datum aufgerufen werden.");
}

TEST(DatumBereich, SplitsBehindTheWholeSeparator) {
    const struct {
        const char* text;
        const char* trenner;
        std::vector<std::string> teile;
    } cases[] = {
        {"01.01-31.12-x", "-", {"01.01", "31.12-x"}},
        {"01.01 bis 31.12", " bis ", {"01.01", "31.12"}},
        {"01.01-", "-", {"01.01", ""}},
        {"01.01", "-", {"01.01", "01.01"}},
        {"12345", "", {"12", "345"}},
        {"", "", {"", ""}},
    };
    std::vector<std::string> teile;
    for (const auto& c : cases) {
        teileDatumBereich(c.text, c.trenner, teile);
        EXPECT_EQ(teile, c.teile);
    }
}

TEST(DatumBereich, ARangeAcrossNewYearGetsItsYearsByMode) {
    const struct {
        const char* text;
        int modus;
        const char* anfang;
        const char* ende;
    } cases[] = {
        {"01.11-31.01", grenzmodus::KEINE_ANPASSUNG, "01.11.2021", "31.01.2021"},
        {"01.11-31.01", grenzmodus::ENDE_IM_FOLGEJAHR, "01.11.2021", "31.01.2022"},
        {"01.11.-29.02.", grenzmodus::ANFANG_IM_VORJAHR, "01.11.2020", "29.02.2021"},
        {"01.11-01.11", grenzmodus::ENDE_IM_FOLGEJAHR, "01.11.2021", "01.11.2021"},
        {"01.11-32.01", grenzmodus::ENDE_IM_FOLGEJAHR, "01.11.2021", "32.01.2021"},
    };
    std::vector<TeilbekanntesDatum> grenzen;
    for (const auto& c : cases) {
        parseDatumBereich(c.text, "-", "dd.MM", true, 2021, &c.modus, grenzen);
        ASSERT_EQ(grenzen.size(), 2U);
        EXPECT_EQ(grenzen[0].getText(), c.anfang);
        EXPECT_EQ(grenzen[1].getText(), c.ende);
    }
}

}  // namespace
}  // namespace olvernrules_48_0
