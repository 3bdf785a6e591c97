/*
 * Checks the helpers that repair, group, classify and parse numbers with a decimal comma and dots
 * between thousands. Each table row sends one text through several sibling functions, so a row
 * shows where they differ on the same input. Text that is no number parses to 0, so a caller who
 * must tell it from a real zero has to classify it first.
 */
#include <limits>

#include <boost/numeric/conversion/converter_policies.hpp>
#include <gtest/gtest.h>

#include "util/GermanNumbers.h"

namespace ulvo::util {
namespace {

TEST(GermanNumbers, Normalises) {
    const struct {
        const char *text, *integer, *decimal, *number, *padded;
    } cases[] = {
        {"", "0", "", "0", "000"},
        {"-", "-0", "-0", "-0", "-000"},
        {" + 5 ", "5", "5", "5", "005"},
        {"0000", "0000", "0000", "0", "0000"},
        {"  -007,50 ", "-007,50", "-007,50", "-7,50", "-007,50"},
        {"00,5", "00,5", "00,5", "0,5", "00,5"},
        {"-,5", "-,5", "-0,5", "-,5", "-0,5"},
    };
    for (const auto& c : cases) {
        // Empty text becomes "0" as an integer but stays empty as decimal text.
        EXPECT_EQ(normalizeSignedInteger(c.text), c.integer) << c.text;
        EXPECT_EQ(normalizeDecimalText(c.text), c.decimal) << c.text;
        // This form drops leading zeros, "-007,50" becoming "-7,50", yet it leaves "-,5" without
        // the zero that the decimal form inserts.
        EXPECT_EQ(normalizeNumber(c.text), c.number) << c.text;
        // The width counts what follows the sign, comma included: ",5" has two characters and
        // gains one zero, while "00,5" already has four.
        EXPECT_EQ(padNumber(c.text, 3), c.padded) << c.text;
    }
}

TEST(GermanNumbers, Formats) {
    const struct {
        const char* text;
        const char* grouped;
    } cases[] = {
        {"", ""},
        {"123", "123"},
        {"-123", "-123"},
        {"-1234", "-1.234"},
        {"1234567,8912", "1.234.567,8912"},
        {",1234", ",1234"},
        {"EUR +123456", "+123.456"},
    };
    // Digits after the comma stay ungrouped, and text before the sign is dropped.
    for (const auto& c : cases) EXPECT_EQ(groupThousands(c.text), c.grouped);
    EXPECT_EQ(formatDecimal(-1234.567, 2), "-1234,57");
    EXPECT_EQ(formatDecimal(7, 0), "7");
    // The lowest double has 309 digits before the comma, so a cut result would lose the ",0" at
    // its end.
    const std::string longest = formatDecimal(std::numeric_limits<double>::lowest(), 1);
    EXPECT_TRUE(longest.starts_with("-17976931") && longest.ends_with(",0")) << longest;
}

// A lone "-" is decimal but no integer, and parses to 0. The integer parser cuts towards zero,
// -12,75 giving -12, and clamps 1e19 to the largest 64-bit value.
TEST(GermanNumbers, ClassifiesAndParses) {
    const struct {
        const char* text;
        bool integer, decimal, twoPlaces;
        double value;
        std::int64_t whole;
    } cases[] = {
        {" - 12 ", true, true, false, -12, -12},
        {"-12,75 ", false, true, true, -12.75, -12},
        {",5", false, true, false, 0.5, 0},
        {"-", false, true, false, 0, 0},
        {" ", false, false, false, 0, 0},
        {"1,2,34", false, false, false, 0, 0},
        {"1.50", false, false, false, 0, 0},
        {"10000000000000000000", true, true, false, 1e19, std::numeric_limits<std::int64_t>::max()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(isInteger(c.text), c.integer);
        EXPECT_EQ(isDecimalNumber(c.text), c.decimal);
        EXPECT_EQ(hasTwoDecimalPlaces(c.text), c.twoPlaces);
        EXPECT_EQ(parseGermanDouble(c.text), c.value);
        EXPECT_EQ(parseGermanInt64(c.text), c.whole);
    }
    // Thirty-nine nines exceed the float maximum of about 3.4e38, and here the parser throws
    // instead of clamping.
    EXPECT_THROW(parseGermanFloat(std::string(39, '9')), boost::numeric::positive_overflow);
    EXPECT_THROW(parseGermanFloat('-' + std::string(39, '9')), boost::numeric::negative_overflow);
}

}  // namespace
}  // namespace ulvo::util
