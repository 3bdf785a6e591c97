/*
 * Checks SimpleTime, a time of day with milliseconds. The methods add and subtract change the
 * object and return the days carried over, while the operators yield only the resulting time.
 */
#include <limits>

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gtest/gtest.h>

#include "util/SimpleTime.h"

namespace ulvo::util {
namespace {

std::string textOf(const SimpleTime& time) {
    return time.format("%T.%X");
}

// An hour of 24 is out of range and adds nothing, whereas milliseconds may exceed a day:
// 2,147,483,647 are 24 days and 20:31:23.647, which from noon makes 25 days and 08:31:23.647. A
// negative amount larger than the time stops at midnight without borrowing a day.
TEST(SimpleTime, CarriesAndBorrowsWholeDays) {
    constexpr auto add = &SimpleTime::add;
    constexpr auto subtract = &SimpleTime::subtract;
    const struct {
        SimpleTime time;
        decltype(add) operation;
        int hour, millisecond;
        const char* result;
        int days;
    } cases[] = {
        {{23, 30, 0, 0}, add, 0, 3'600'000, "00:30:00.000", 1},
        {{1, 0, 0, 0}, add, 24, 0, "01:00:00.000", 0},
        {{1, 0, 0, 0}, add, 0, -100'000'000, "00:00:00.000", 0},
        {{12, 0, 0, 0}, add, 0, std::numeric_limits<int>::max(), "08:31:23.647", 25},
        {{2, 0, 0, 0}, subtract, 1, 1, "00:59:59.999", 0},
        {{1, 0, 0, 0}, subtract, 2, 0, "23:00:00.000", -1},
        {{0, 0, 0, 0}, subtract, 0, 86'400'000, "00:00:00.000", -1},
    };
    for (const auto& c : cases) {
        SimpleTime time = c.time;
        EXPECT_EQ((time.*c.operation)(c.hour, 0, 0, c.millisecond), c.days) << c.result;
        EXPECT_EQ(textOf(time), c.result);
    }
    EXPECT_EQ(textOf(SimpleTime(23, 1, 2, 3) + SimpleTime(2, 4, 5, 6) - SimpleTime(0, 1, 2, 3)), "01:04:05.006");
}

// Comparison takes each field outside its range as zero, so 24:-1:60 equals midnight.
TEST(SimpleTime, CountsWhatIsOutOfRangeAsZero) {
    EXPECT_EQ(SimpleTime(24, -1, 60, 0), SimpleTime(0, 0, 0, 0));
    EXPECT_LT(SimpleTime(24, 0, 0, 0), SimpleTime(0, 0, 0, 1));
    SimpleTime time;
    time.setFromSeconds(86'399);
    EXPECT_EQ(textOf(time), "23:59:59.000");
    // This is more than a day and counts as zero. In milliseconds it also exceeds 32 bits, where
    // wrapping would leave 704.
    time.setFromSeconds(4'294'968);
    EXPECT_EQ(textOf(time), "00:00:00.000");
}

TEST(SimpleTime, ParsesFromTheRight) {
    // The 500 milliseconds show that parsing clears them.
    SimpleTime time{0, 0, 0, 500};
    // Reading from the end, the hour takes the two digits before the colon, and the leading 1 is
    // ignored.
    time.parse("123:4:5");
    EXPECT_EQ(textOf(time), "23:04:05.000");
    for (const char* text : {"", "12:34", "1:2:x"}) EXPECT_THROW(time.parse(text), boost::bad_lexical_cast) << text;
}

TEST(SimpleTime, Formats) {
    // An unknown specifier such as %h is copied unchanged.
    EXPECT_EQ(SimpleTime(13, 5, 9, 7).format("%H %I %M %S %X %p|%R|%r|%h"), "13 01 05 09 007 pm|13:05|01:05:09 pm|%h");
    const struct {
        int hour;
        const char* text;
    } cases[] = {{0, "00 12 am"}, {12, "12 12 pm"}, {24, "24 12 pm"}, {-1, "-01 -01 pm"}};
    // Formatting shows the stored hour even when it is out of range, unlike comparison.
    for (const auto& c : cases) EXPECT_EQ(SimpleTime(c.hour, 0, 0, 0).format("%H %I %p"), c.text);
}

}  // namespace
}  // namespace ulvo::util
