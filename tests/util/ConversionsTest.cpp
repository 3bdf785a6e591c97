/*
 * Checks the conversions between text and numbers or truth values. Unreadable text is expected to
 * throw bad_lexical_cast, or to give the fallback where one is passed. The last test repeats some
 * conversions under a German global locale, which must not change the results.
 */
#include <limits>
#include <locale>

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gtest/gtest.h>

#include "util/Conversions.h"
#include "util/GermanNumbers.h"

namespace ulvo::util {
namespace {

TEST(Conversions, WritesNumbers) {
    EXPECT_EQ(toString(-42L), "-42");
    EXPECT_EQ(toString(short{-7}), "-7");
    EXPECT_EQ(toString(true), "true");
    // Double is written with 13 significant digits and float with 4, so 1234567 is shortened to an
    // exponent form.
    EXPECT_EQ(toString(1.0 / 3), "0,3333333333333");
    EXPECT_EQ(toString(1234567.0F), "1,235e+06");
    // Width follows the type, two digits per byte, and the flag selects capital letters: 255 as 16
    // bits gives "00FF".
    EXPECT_EQ(toHexString(std::uint8_t{0x0A}, false), "0a");
    EXPECT_EQ(toHexString(std::uint16_t{255}, true), "00FF");
    EXPECT_EQ(toHexString(std::uint32_t{0xDEADBEEF}, false), "deadbeef");
    EXPECT_EQ(toHexString(std::uint64_t{1}, true), "0000000000000001");
}

TEST(Conversions, ReadsIntegersUpToTheirLimits) {
    EXPECT_EQ(toInt("+007"), 7);
    // The fallback 0 differs from the expected limit, so it would show if the text were refused.
    EXPECT_EQ(toInt("-2147483648", 0), std::numeric_limits<int>::min());
    EXPECT_EQ(toLongLong("-9223372036854775808"), std::numeric_limits<long long>::min());
    EXPECT_EQ(toUnsignedInt("+4294967295"), 4294967295U);
    EXPECT_EQ(toUnsignedLongLong("18446744073709551615"), 18446744073709551615ULL);

    // 2147483648 is one more than the largest int, and toLong is held to the same limit.
    for (const char* text : {"", " 7", "7 ", "7a", "+", "+-7", "++7", "0x1", "2147483648"}) {
        EXPECT_THROW(toInt(text), boost::bad_lexical_cast) << text;
        EXPECT_THROW(toLong(text), boost::bad_lexical_cast) << text;
        EXPECT_EQ(toInt(text, -1), -1) << text;
        EXPECT_EQ(toLong(text, -1), -1) << text;
    }
    // A minus sign is refused even before zero, where a plain lexical_cast would accept it. The
    // last text is 2^64, one too many for 64 bits.
    for (const char* text : {"-0", " -1", " 1", "18446744073709551616"}) {
        EXPECT_THROW(toUnsignedInt(text), boost::bad_lexical_cast) << text;
        EXPECT_EQ(toUnsignedLongLong(text, 9), 9U) << text;
    }
}

TEST(Conversions, ReadsDecimalsWithCommaOrPoint) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"1,5", 1.5}, {" 1.5 ", 1.5}, {",5", 0.5}, {"- ,5", -0.5}, {"+1,5E2", 150}, {"2,", 2},
    };
    // Blanks are allowed around the number and after the sign. Exact comparison works because
    // these values have exact binary forms.
    for (const auto& c : cases) EXPECT_EQ(toDouble(c.text), c.value) << c.text;
    // A point is not skipped as a thousands separator, and a number too large for double is an
    // error, not infinity.
    for (const char* text : {"", "1.234,5", "1e", "inf", "nan", "1e999"}) {
        EXPECT_THROW(toDouble(text), boost::bad_lexical_cast) << text;
    }
    EXPECT_EQ(toFloat("0,25"), 0.25F);
    // 1e39 fits a double but not a float, whose largest value is about 3.4e38.
    EXPECT_EQ(toFloat("1e39", -1), -1);
}

TEST(Conversions, ReadsYesAndNo) {
    for (const char* text : {"TRUE", "yes", "JA", "Ok", "1"}) EXPECT_TRUE(toBool(text) && isTrueWord(text)) << text;
    for (const char* text : {"false", "NO", "Nein", "0"}) EXPECT_FALSE(toBool(text) || isTrueWord(text)) << text;
    for (const char* text : {"", " ja", "2"}) {
        EXPECT_THROW(toBool(text), boost::bad_lexical_cast) << text;
        EXPECT_TRUE(toBool(text, true)) << text;
    }
}

TEST(Conversions, AreTheSameUnderAGermanGlobalLocale) {
    struct German : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // The locale owns the facet and deletes it with the last reference, so there is no delete
    // here.
    const std::locale previous = std::locale::global({std::locale::classic(), new German});
    EXPECT_EQ(toString(1234.5), "1234,5");
    // A stream using this locale could read "1.000" as one thousand; the fallback shows that the
    // grouping is not applied.
    EXPECT_EQ(toInt("1.000", -1), -1);
    EXPECT_EQ(toDouble("1,500", -1), 1.5);
    EXPECT_EQ(getDecimalPoint(), ",");
    EXPECT_EQ(parseGermanDouble("1,500"), 1.5);
    // The global locale belongs to the whole process and would affect later tests. EXPECT rather
    // than ASSERT above means that a failed check still gets here.
    std::locale::global(previous);
}

}  // namespace
}  // namespace ulvo::util
