/*
 * Checks UlvoDate, which joins a date and a time of day. Text is read with the date first but
 * written with the time first. Arithmetic works on the time and passes its day carry on to the
 * date.
 */
#include <boost/numeric/conversion/converter_policies.hpp>
#include <gtest/gtest.h>

#include "util/UlvoDate.h"

namespace ulvo::util {
namespace {

TEST(UlvoDate, ParsesAndWritesTheTimeFirst) {
    EXPECT_EQ(UlvoDate("5.3.2023 7:08:09").format("%c|%d.%m.%Y|%H:%M:%S"), "07:08:09 05.03.2023|05.03.2023|07:08:09");
    EXPECT_EQ(UlvoDate("05.03.2023").toString(), "00:00:00 05.03.2023");
}

// Missing fields become zero, even day and month, so "2023" and "abc" both count as read. Only
// blank text returns false, and then the target keeps its old value, including the 7 milliseconds
// set beforehand.
TEST(UlvoDate, ReadsACompactStampAsFarAsItGoes) {
    const struct {
        const char* text;
        bool read;
        const char* result;
    } cases[] = {
        {"20231029143005", true, "14:30:05 29.10.2023 000"},
        {"2023", true, "00:00:00 00.00.2023 000"},
        {"abc", true, "00:00:00 00.00.0000 000"},
        {"", false, "04:05:06 01.02.2003 007"},
        {" \t", false, "04:05:06 01.02.2003 007"},
    };
    for (const auto& c : cases) {
        UlvoDate date{"1.2.2003 4:5:6"};
        date.setMillisecond(7);
        EXPECT_EQ(UlvoDate::parseCompact(c.text, date), c.read) << c.text;
        EXPECT_EQ(date.format("%c %X"), c.result);
    }
}

TEST(UlvoDate, TheTimeCarriesIntoTheDate) {
    UlvoDate date{"31.12.2023 23:00:00"};
    // The first three arguments form a date that counts by its day number: 1, 1, 0 is day 0 and 1,
    // 1, 1 is day 1. Here only the two hours past 23:00 move the date.
    date.add(1, 1, 0, 2, 0, 0, 0);
    EXPECT_EQ(date.toString(), "01:00:00 01.01.2024");
    date.subtract(1, 1, 1, 2, 0, 0, 0);
    EXPECT_EQ(date.toString(), "23:00:00 30.12.2023");
    EXPECT_EQ((date + 3 - 1).toString(), "23:00:00 01.01.2024");
}

TEST(UlvoDate, MeasuresAndCompares) {
    const UlvoDate early{"28.02.2024 23:00:00"};
    UlvoDate late{"02.03.2024 02:04:05"};
    late.setMillisecond(6);
    // The leap day makes this two full days. The sign is negative because the argument is later;
    // equal dates count as positive.
    const DateDifference d = early.difference(late);
    EXPECT_EQ(std::tuple(d.positive, d.days, d.hours, d.minutes, d.seconds, d.milliseconds),
              std::tuple(false, 2, 3, 4, 5, 6));
    EXPECT_TRUE(early.difference(early).positive);
    EXPECT_LT(early, late);
    EXPECT_NE(early, UlvoDate("28.02.2024"));
    // 01.01.0001 is day 1, so a whole day precedes the one second.
    EXPECT_EQ(UlvoDate("1.1.1 0:0:1").toMilliseconds(), 86'401'000);
    // The number of days does not fit its field, which throws instead of wrapping.
    EXPECT_THROW(early.difference(UlvoDate("1.1.2147483647")), boost::numeric::positive_overflow);
}

TEST(UlvoDate, StartsAsTheLocalTime) {
    const std::time_t before = std::time(nullptr);
    const UlvoDate now;
    char today[32];
    std::tm fields{};
    std::strftime(today, sizeof today, "%d.%m.%Y %H:%M:%S", ::localtime_r(&before, &fields));
    // Only full days are compared, so midnight may pass between the two clock readings.
    EXPECT_EQ(now.difference(UlvoDate(today)).days, 0);
}

}  // namespace
}  // namespace ulvo::util
