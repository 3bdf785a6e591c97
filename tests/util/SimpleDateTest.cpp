/*
 * Checks the day arithmetic, text forms and limits of SimpleDate. Arithmetic goes through a day
 * number in which 01.01.0001 is day 1, and a date used as an operand counts as its own day number.
 */
#include <chrono>
#include <limits>

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gtest/gtest.h>

#include "util/SimpleDate.h"

namespace ulvo::util {
namespace {

TEST(SimpleDate, AgreesWithTheStandardCalendarOverAWholeCycle) {
    using namespace std::chrono;
    EXPECT_EQ(SimpleDate(2024, 2, 29).toDayNumber(), 738'945);

    const sys_days first = year{1} / January / 1;
    SimpleDate date{1, 1, 1};
    // 401 times 366 days cover more than the 400 years after which the Gregorian calendar repeats.
    for (int passed = 0; passed < 401 * 366; ++passed, date += 1) {
        const year_month_day expected = first + days{passed};
        ASSERT_EQ(year{date.getYear()} / date.getMonth() / date.getDay(), expected) << passed;
    }
}

// Adding 0 turns 31 February into 3 March. Adding 1.2.0001 adds 32 days, its day number. Results
// stop at the first day and at the last day of the largest int year instead of wrapping.
TEST(SimpleDate, Calculates) {
    constexpr int most = std::numeric_limits<int>::max();
    const struct {
        SimpleDate date;
        const char* text;
    } cases[] = {
        {SimpleDate(2024, 3, 1) - 1, "29.02.2024"},
        {SimpleDate(2023, 2, 31) + 0, "03.03.2023"},
        {SimpleDate(2023, 1, 1) + SimpleDate(1, 2, 1), "02.02.2023"},
        {SimpleDate(2023, 1, 1) - SimpleDate(1, 1, 1), "31.12.2022"},
        {SimpleDate(1, 1, 5) - 10, "01.01.0001"},
        {SimpleDate(most, most, most) + most, "31.12.2147483647"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.date.format("%F"), c.text);

    SimpleDate date;
    // The last millisecond of a day still belongs to that day.
    date.setFromMilliseconds(738'551LL * 86'400'000 + 86'399'999);
    EXPECT_EQ(date, SimpleDate(2023, 1, 31));
    EXPECT_LT(date.toMilliseconds(), SimpleDate(most, 1, 1).toMilliseconds());
}

TEST(SimpleDate, ParsesWithoutCheckingAndFormats) {
    SimpleDate date;
    date.parse("31.2.905");
    // The impossible date stays as parsed, since only arithmetic normalises it. Here %e is the
    // month without its zero, not the day as in strftime.
    EXPECT_EQ(date.format("%C %y %Y %m %d %e|%D|%F"), "09 05 0905 02 31 2|31.02.05|31.02.0905");
    for (const char* text : {"", "1.2", "1.2.3.4"}) EXPECT_THROW(date.parse(text), boost::bad_lexical_cast) << text;
}

}  // namespace
}  // namespace ulvo::util
