/*
 * Checks leap years, month offsets and the conversion of clock values to seconds and microseconds
 * since 1970.
 */
#include <gtest/gtest.h>

#include "util/Calendar.h"

namespace ulvo::util {
namespace {

TEST(Calendar, KnowsLeapYearsAndMonths) {
    for (const int year : {4, 2000, 2024}) EXPECT_TRUE(isLeapYear(year)) << year;
    for (const int year : {-4, 0, 1900, 2023}) EXPECT_FALSE(isLeapYear(year)) << year;
    EXPECT_EQ(daysBeforeMonth(-5, 2024), 0);
    // 31 days of January and 29 of February 2024.
    EXPECT_EQ(daysBeforeMonth(3, 2024), 60);
    EXPECT_EQ(daysBeforeMonth(99, 2023), 365);
}

TEST(Calendar, CountsFrom1970) {
    TimeValue time;
    // 25,000,019 ticks of 100 ns past 1970 are 2.5000019 s; the last 0.9 microseconds are cut off,
    // not rounded.
    EXPECT_EQ(fileTimeToTimeval(116'444'736'025'000'019, &time), 0);
    EXPECT_EQ(time.seconds, 2);
    EXPECT_EQ(time.microseconds, 500'001);

    const std::time_t before = std::time(nullptr);
    EXPECT_EQ(getTimeOfDay(&time, nullptr), 0);
    EXPECT_GE(time.seconds, before);
}

}  // namespace
}  // namespace ulvo::util
