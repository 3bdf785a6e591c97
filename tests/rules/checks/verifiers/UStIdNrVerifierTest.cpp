/*
 * Tests VAT numbers first by tables of faults and then by search: one place of a number is filled
 * with 36 characters in turn, and the accepted ones are compared with the expected set or count. A
 * rule that is too lax thus shows up as extra characters. The last tests call the registered
 * validators directly, without the prefix and length checks that the field type makes first. No
 * data service is supplied.
 */
#include <set>
#include <string>
#include <string_view>

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gtest/gtest.h>

#include "rules/checks/verifiers/vat/UstIdNrValidatorRegistry.h"
#include "tests/support/rules/VerifierFaelle.h"

// The expected values were worked out from the countries' rules, without the code under test.
namespace olvernrules_48_0::test {
namespace {

// Its order fixes the order within the expected strings below, digits before letters. Lower case
// and signs are not tried, so they need rows of their own.
constexpr std::string_view alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

bool istGueltig(const std::string& id) {
    return getFeldtypVerifier("UStIdNr").pruefe(id, nullptr) == 0;
}

/// The characters that make `id` valid when put at `stelle`.
std::string passendeZeichen(std::string id, std::size_t stelle) {
    std::string passende;
    for (const char zeichen : alphabet) {
        // id is a copy owned by this function, so the caller's string stays intact.
        id[stelle] = zeichen;
        if (istGueltig(id)) passende += zeichen;
    }
    return passende;
}

// 903 and 904 stand for a national part shorter than 5 or longer than 12 characters. FR12345 and
// AT123456789012 sit on these limits and therefore get as far as 905, the code for an unknown
// country or a failed national rule. Greece has to use EL; GR counts as unknown.
TEST(UStIdNr, NamesTheFirstFaultItFinds) {
    erwarte("UStIdNr", {{"de136695976", 901},
                        {"DE 136695976", 901},
                        {"D", 901},
                        {"DE13669597", 902},
                        {"DE1366959760", 902},
                        {"FR1234", 903},
                        {"FR12345", 905},
                        {"AT123456789012", 905},
                        {"AT1234567890123", 904},
                        {"SE1234567897+1", 905},  // the Swedish rule alone would read "+1" as 1
                        {"GR094259216", 905},
                        {"US123456789", 905}});
}

// This type takes the number without DE. A leading zero counts as malformed, which is kept apart
// from a check digit that does not fit.
TEST(DeutscheUStIdNr, NamesTheFirstFaultItFinds) {
    erwarte("deutscheUStIdNr", {{"136695976", 0},
                                {"811907980", 0},
                                {"DE136695976", 1101},
                                {"012345679", 1102},
                                {"13669597x", 1102},
                                {"136695977", 1103}});
}

// A count of 0 means that replacing one character by another from the alphabet is noticed wherever
// it happens. LV16117519997 reaches 79 largely because a Latvian number built on a date needs no
// check digit.
TEST(UStIdNr, AcceptsKnownIdsOfEveryCountryAndNoticesTypingErrors) {
    const struct {
        std::string id;
        std::size_t gueltigeNachbarn;  // valid ids that differ in one character of the national part
    } cases[] = {
        {"ATU13585627", 0},     {"BE0403019261", 0},    {"BE0428759497", 0},    {"BG175074752", 1},
        {"BG7523169263", 17},   {"BG8032056031", 20},   {"CY10259033P", 0},     {"CZ25123891", 6},
        {"CZ7103192745", 0},    {"CZ640903926", 5},     {"DE136695976", 0},     {"DK13585628", 0},
        {"EE100931558", 0},     {"EE100594102", 0},     {"EL094259216", 0},     {"ESB58378431", 11},
        {"ESA13585625", 11},    {"ES54362315K", 0},     {"ESX2482300W", 4},     {"ESQ2826000H", 15},
        {"ESM1234567L", 4},     {"FI20774740", 0},      {"FR40303265045", 4},   {"FR23334175221", 4},
        {"FRK7399859412", 3},   {"FR4Z123456782", 7},   {"GB980780684", 1},     {"XI980780684", 1},
        {"HR33392005961", 0},   {"HU12892312", 0},      {"IE6433435F", 26},     {"IE6433435OA", 0},
        {"IE8D79739I", 26},     {"IT00743110157", 0},   {"LT119511515", 6},     {"LT100001919017", 10},
        {"LT100004801610", 19}, {"LU15027442", 0},      {"LV40003521600", 0},   {"LV16117519997", 79},
        {"MT11679112", 0},      {"NL004495445B01", 17}, {"NL002455799B11", 11}, {"PL8567346215", 0},
        {"PT501964843", 0},     {"RO18547290", 7},      {"SE123456789701", 0},  {"SI50223054", 0},
        {"SK2022749619", 0},
    };
    std::set<std::string> laender;
    for (const auto& c : cases) {
        laender.insert(c.id.substr(0, 2));
        // Has to end the test on failure: for a valid id the search finds at least the original
        // character, and without it the unsigned size() - 1 below would wrap around.
        ASSERT_TRUE(istGueltig(c.id)) << c.id;
        std::size_t nachbarn = 0;
        for (std::size_t i = 2; i < c.id.size(); ++i) nachbarn += passendeZeichen(c.id, i).size() - 1;
        EXPECT_EQ(nachbarn, c.gueltigeNachbarn) << c.id;
        EXPECT_FALSE(istGueltig(c.id + "0000")) << c.id;
    }
    // 29 prefixes in the table against 29 registered validators: a newly registered country fails
    // here until it gets a row. GB and XI count separately.
    EXPECT_EQ(laender.size(), 29U);
    EXPECT_EQ(getUstIdNrValidatorRegistry().size(), 29U);
}

// Rows cover remainders without an ordinary check digit, edges of ranges and dates. An empty set
// means that no character fits: PL253967388? has the weighted sum 241, which leaves 10 modulo 11.
// In BE000000979? the leading 97 leaves 0 modulo 97, and the check pair is then 97, not 00.
TEST(UStIdNr, FollowsEachRuleIntoItsSpecialRemaindersAndRanges) {
    const struct {
        std::string id;
        // Several characters can fit. In CZ53?231123 the gap is the first digit of the month, so 1
        // gives month 12 and 6 gives 62, which is 12 plus 50. NL123456789X4? is read as one number
        // with N=23, L=21 and X=33: with a 4 in the gap, 23211234567893344 leaves 1 modulo 97.
        const char* passende;  // what may stand for the "?"
    } cases[] = {
        {"AT?13585627", "U"},
        {"BE000000979?", "7"},
        {"BE200000014?", ""},
        {"BE100000012?", "0"},
        {"BG72689642?", "0"},     // both sums leave 10
        {"BG750316679?", "028"},  // one digit from each of the three rules
        {"BG752316926?", "357"},  // month plus 20
        {"BG754316926?", "389"},  // month plus 40
        {"BG756316926?", "3"},    // no such month
        {"BG750230926?", "36"},   // no such day
        {"BG819933132?", "5"},    // the third rule asks for 10
        {"BG479941995?", "05"},
        {"BG86512559?", "4"},
        {"CY70259033?", ""},
        {"CY80259033?", ""},
        {"CY12259033?", ""},
        {"CZ2988318?", "1"},
        {"CZ2346495?", "0"},
        {"CZ9512389?", ""},
        {"CZ61597997?", "8"},
        {"CZ66216371?", "9"},
        {"CZ71597997?", ""},
        {"CZ53?231123", "16"},    // no check digit, but a date
        {"CZ5?0101123", "0123"},  // up to 1953
        {"CZ715319275?", "0"},    // month plus 50
        {"CZ710230274?", ""},
        {"CZ000101000?", "9"},
        {"CZ530101000?", ""},  // lies in the future until 2053
        {"CZ540101001?", "0"},
        {"DE01234567?", ""},
        {"DK0358562?", ""},
        {"EE11093155?", ""},
        {"EL73162857?", "0"},
        {"ES?58378431", "ABCDEFGHJUV"},       // digit, which only some legal forms take
        {"ES?2826000H", "2ABCDEFGHNPQRSWZ"},  // letter of a legal form, or of a person
        {"ES?1234567L", "0KLMX"},
        {"ESY1234567?", "X"},
        {"ESZ1234567?", "R"},
        {"ESK1234567?", "L"},
        {"ESA0000000?", "0J"},  // 0 or J
        {"FI4315851?", "0"},
        {"FI4296342?", ""},
        {"FR?7399859412", "EK"},
        {"FRK?399859412", "7KX"},
        {"FR4?123456782", "MZ"},
        {"GBGD?99", "01234"},
        {"GBHA?00", "56789"},
        {"GB98078068400?", "123456789"},
        {"IE8?79739I", "8ABCDEFGHIJKLMNOPQRSTUVWXYZ"},  // the old form ignores its letter
        {"IE6433435O?", "A"},
        {"IE6433435?I", "R"},
        {"IE6433435?J", ""},
        {"IE6433435?W", ""},
        {"IT0074311000?", ""},
        {"IT0074311100?", "7"},
        {"IT0074311101?", ""},
        {"IT0074311120?", "5"},
        {"IT0074311121?", "3"},
        {"IT0074311122?", ""},
        {"IT0074311888?", "7"},
        {"IT0074311999?", "2"},
        {"LT11951151?", "05"},  // either sum will do
        {"LT11951152?", ""},
        {"LT10000191902?", ""},
        {"LV4134112892?", ""},
        {"LV4662284617?", "1"},
        {"LV4339614576?", "9"},
        {"LV3?047512345", "09"},  // a date needs no check digit
        {"MT1000003?", ""},
        {"MT1000012?", "5"},
        {"NL35371964?B01", ""},
        {"NL004495445?01", "B"},
        {"NL004495445B0?", "123456789"},
        {"NL123456789X4?", "4"},  // modulo 97 needs no B
        {"NLAB+*56789Z4?", "1"},
        {"NLab+*56789Z4?", ""},
        {"PL253967388?", ""},
        {"PT51663553?", "0"},
        {"PT26376141?", "0"},
        {"RO235647344?", "0"},
        {"RO1234?", "0"},
        {"SE12345678970?", "1"},
        {"SI8941285?", ""},
        {"SI4271883?", "0"},
        {"SI0271883?", ""},
        {"SK20?2749619", "2"},
        {"SK201274961?", ""},
        {"SK002274961?", ""},
    };
    // The '?' is overwritten before the first check, so it marks the place and is not tested
    // itself. A row without it would make find return npos and the write go out of bounds.
    for (const auto& c : cases) EXPECT_EQ(passendeZeichen(c.id, c.id.find('?')), c.passende) << c.id;
}

// The first seven digits are weighted 8 down to 2 and the last two added; this sum, or the sum
// plus 55, must be divisible by 97. The second way has its own ranges: GB100000034 gives 8 + 34 +
// 55 = 97 but is out of range, while GB100000132 gives 10 + 32 + 55 = 97 and passes.
TEST(UStIdNr, KeepsEachBritishMethodToItsRanges) {
    for (const char* id : {"GB009999914", "GB100000089", "GB949000040", "GB970000171", "GB999000005", "GB100000132",
                           "GB949000180", "GB000000042"}) {
        EXPECT_TRUE(istGueltig(id)) << id;
    }
    // GB000000000 adds up to 0, which 97 divides, and is refused all the same.
    for (const char* id : {"GB010000090", "GB099999948", "GB949000138", "GB970000073", "GB999000103", "GB100000034",
                           "GB009999956", "GB000000000"}) {
        EXPECT_FALSE(istGueltig(id)) << id;
    }
}

// A validator must check length and characters itself, as nothing filters its input here. The loop
// runs from the empty string to one character beyond the longest national part; '\xff' is negative
// where char is signed.
TEST(UstIdNrValidator, RefusesJunkOfEveryLengthWithoutThrowing) {
    for (const auto& [code, validator] : getUstIdNrValidatorRegistry()) {
        for (const char zeichen : {'A', '-', '+', ' ', '\0', '\xff'}) {
            for (std::size_t laenge = 0; laenge <= 13; ++laenge) {
                EXPECT_FALSE(validator->pruefe(std::string(laenge, zeichen))) << code << ' ' << laenge;
            }
        }
    }
}

// 28 digits do not fit a 64-bit integer, so the text cannot be converted in one go. A character
// that is no digit throws, so callers must check the characters first.
TEST(UstIdNrValidator, TakesTheRemainderOfNumbersOfAnyLength) {
    EXPECT_EQ(UstIdNrValidatorBase::modulo("3214282912345698765432161182", 97), 1);
    EXPECT_THROW(UstIdNrValidatorBase::modulo("12x", 97), boost::bad_lexical_cast);
}

}  // namespace
}  // namespace olvernrules_48_0::test
