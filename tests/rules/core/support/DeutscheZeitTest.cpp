/*
 * Pins the offset of German local time from UTC to the second at both clock changes, and checks
 * the current time against the UTC clock.
 */
#include <gtest/gtest.h>

#include "rules/core/support/DeutscheZeit.h"
#include "tests/support/rules/Zeitpunkt.h"

namespace olvernrules_48_0 {
namespace {

using test::zeitpunkt;

TEST(DeutscheZeit, ChangesAtOneOClockUtcOnTheLastSundaysOfMarchAndOctober) {
    EXPECT_EQ(utcNachDeutscherZeit(zeitpunkt(2024, 3, 31, 0, 59, 59)), zeitpunkt(2024, 3, 31, 1, 59, 59));
    EXPECT_EQ(utcNachDeutscherZeit(zeitpunkt(2024, 3, 31, 1)), zeitpunkt(2024, 3, 31, 3));
    EXPECT_EQ(utcNachDeutscherZeit(zeitpunkt(2024, 10, 27, 0, 59, 59)), zeitpunkt(2024, 10, 27, 2, 59, 59));
    // One second after 02:59:59 comes 02:00 again, so local times in that hour are ambiguous.
    EXPECT_EQ(utcNachDeutscherZeit(zeitpunkt(2024, 10, 27, 1)), zeitpunkt(2024, 10, 27, 2));
    // 23:00 UTC is already midnight of New Year's Day.
    EXPECT_TRUE(deutschesDatum(zeitpunkt(2024, 12, 31, 23)) == boost::gregorian::date(2025, 1, 1));
}

TEST(DeutscheZeit, NowIsOneOrTwoHoursAheadOfUtc) {
    const auto vorher = boost::posix_time::second_clock::universal_time();
    const auto jetzt = getAktuelleZeit();
    const auto nachher = boost::posix_time::second_clock::universal_time();
    // The extra minute on each side absorbs the whole-second clock.
    EXPECT_GE(jetzt, vorher + boost::posix_time::minutes(59));
    EXPECT_LE(jetzt, nachher + boost::posix_time::minutes(121));
}

}  // namespace
}  // namespace olvernrules_48_0
