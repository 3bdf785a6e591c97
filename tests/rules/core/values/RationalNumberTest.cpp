/*
 * Tests exact fractions with 64-bit numerator and denominator: reading, calculating, comparing,
 * rounding and printing. What does not fit turns into an invalid number that stays invalid through
 * further steps, instead of wrapping around. Many cases therefore sit at the two ends of the
 * 64-bit range.
 */
#include <limits>

#include <gtest/gtest.h>

#include "rules/core/values/RationalNumber.h"
#include "tests/support/ThrownMessage.h"

namespace olvernrules_48_0 {
namespace {

using Zahl = RationalNumber;

constexpr Zahl GROESSTE = std::numeric_limits<std::int64_t>::max();
// Has no positive counterpart in 64 bits, so negating it or taking its absolute value cannot
// succeed.
constexpr Zahl KLEINSTE = std::numeric_limits<std::int64_t>::min();
constexpr const char* UNGUELTIG = "Ungueltiger Wert";

TEST(RationalNumber, ReadsDecimalTexts) {
    const struct {
        const char* text;
        const char* bruch;
    } cases[] = {
        {"12,50", "25/2"},
        {"3-", "-3"},
        {"1.234.5", "2469/2000"},
        {"", "0"},
        {"abc", "0"},
        {"0,00", "0/100"},
        {"0000000000000000000000007", "7"},
        {"9223372036854775807", "9223372036854775807"},
        {"-9223372036854775808", "-9223372036854775808"},
        {"9223372036854775808", UNGUELTIG},
        {"0,0000000000000000001", UNGUELTIG},
        {"340282366920938463463374607431768211457", UNGUELTIG},  // 2^128 + 1
    };
    // The first separator starts the decimals and later ones are skipped: 1.234.5 is 1.2345, or
    // 2469/2000. Leading zeros do not use up the range, but nineteen decimals need the denominator
    // 10^19, which does not fit. A zero keeps its denominator, as in 0/100.
    for (const auto& c : cases) EXPECT_EQ(Zahl(c.text).toString(), c.bruch) << c.text;
}

TEST(RationalNumber, ComputesExactly) {
    const struct {
        Zahl ergebnis;
        const char* bruch;
    } cases[] = {
        {Zahl(3, -6), "-1/2"},
        {Zahl(std::numeric_limits<int>::min(), -1), "2147483648"},
        {Zahl("0,1") + Zahl("0,2"), "3/10"},
        {Zahl(1, 6) - Zahl(3, 4), "-7/12"},
        {Zahl(1, 3) * 3, "1"},
        {Zahl(2, 3) / Zahl(-4, 9), "-3/2"},
        {Zahl(-2, 3).kehrwert(), "-3/2"},
        {Zahl(-2, 3).abs(), "2/3"},
        {GROESSTE / 2 * (Zahl(4) / GROESSTE), "2"},  // cancelled before it is multiplied
        {KLEINSTE / KLEINSTE, "1"},
        {Zahl(-1) - KLEINSTE, "9223372036854775807"},
    };
    // -1 - KLEINSTE fits although KLEINSTE cannot be negated on its own, so the subtraction must
    // not begin with that step.
    for (const auto& c : cases) EXPECT_EQ(c.ergebnis.toString(), c.bruch);
}

TEST(RationalNumber, MayBeItsOwnOperand) {
    Zahl zahl(2, 3);
    // The right side is the object being changed, so an operator has to read both parts of it
    // before it writes either.
    const Zahl& dieselbe = zahl;
    EXPECT_EQ((zahl *= dieselbe).toString(), "4/9");
    EXPECT_EQ((zahl += dieselbe).toString(), "8/9");
    EXPECT_EQ((zahl /= dieselbe).toString(), "1");
}

TEST(RationalNumber, BecomesInvalidInsteadOfOverflowingAndStaysSo) {
    const Zahl cases[] = {
        Zahl(1, 0),
        Zahl(1) / 0,
        Zahl(0).kehrwert(),
        Zahl(std::int64_t{1} << 62) * 4,
        GROESSTE + 1,
        KLEINSTE - 1,
        KLEINSTE / -1,
        Zahl(1) / GROESSTE / 2,
        KLEINSTE.negiert(),
        KLEINSTE.abs(),
        KLEINSTE.kehrwert(),
        GROESSTE.runde(1, Rundungsmodus::KAUFMAENNISCH),
        Zahl(1).runde(19, Rundungsmodus::ABRUNDEN),
    };
    for (const Zahl& zahl : cases) {
        SCOPED_TRACE(&zahl - cases);
        // Not even a multiplication by 0 makes the number valid again.
        for (const Zahl& folge : {zahl, zahl * 0, Zahl(1) + zahl, Zahl(1) * zahl, Zahl(1) / zahl, zahl.kehrwert()}) {
            EXPECT_TRUE(folge.isUngueltig());
        }
        // Each comparison is false, also != and the comparison with itself. Code must not replace
        // a < b by !(a >= b) while an invalid value is possible.
        EXPECT_FALSE(zahl == zahl || zahl != 5 || zahl < 5 || zahl <= 5 || zahl > 5 || zahl >= 5);
        EXPECT_EQ(zahl.toString(2, Rundungsmodus::AUFRUNDEN), UNGUELTIG);
    }
}

TEST(RationalNumber, ComparesBeyond64BitProducts) {
    // Comparing crosswise multiplies the largest value by 3, which exceeds 64 bits.
    EXPECT_TRUE(GROESSTE / 3 < GROESSTE / 2);
    EXPECT_TRUE(GROESSTE / 2 >= GROESSTE / 3);
    EXPECT_TRUE(Zahl(1, 3) != Zahl(1, 2));
    // 0/1000 equals zero although the fraction is not reduced.
    EXPECT_TRUE(Zahl("0,000") == Zahl::NULLWERT);
    EXPECT_FALSE(KLEINSTE < KLEINSTE);
}

TEST(RationalNumber, RoundsByMode) {
    const struct {
        Zahl zahl;
        int stellen;
        const char* kaufmaennisch;
        const char* auf;
        const char* ab;
    } cases[] = {
        {Zahl(5, 2), 0, "3", "3", "2"},
        {Zahl(-5, 2), 0, "-3", "-2", "-3"},
        {Zahl("2.45"), 1, "2,5", "2,5", "2,4"},
        {Zahl("-1.234"), 2, "-1,23", "-1,23", "-1,24"},
        {Zahl("-0.004"), 2, "0,00", "0,00", "-0,01"},
        {Zahl(7), 2, "7,00", "7,00", "7,00"},
        {Zahl(98, 99), 18, "0,989898989898989899", "0,989898989898989899", "0,989898989898989898"},
        {KLEINSTE, 0, "-9223372036854775808", "-9223372036854775808", "-9223372036854775808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.zahl.toString(c.stellen, Rundungsmodus::KAUFMAENNISCH), c.kaufmaennisch);
        // An unknown mode behaves like KAUFMAENNISCH, where halves move away from zero: -5/2
        // becomes -3.
        EXPECT_EQ(c.zahl.toString(c.stellen, Rundungsmodus{7}), c.kaufmaennisch);
        // AUFRUNDEN goes towards plus infinity, so -5/2 becomes -2, and -0.004 prints as 0,00
        // without a minus sign.
        EXPECT_EQ(c.zahl.toString(c.stellen, Rundungsmodus::AUFRUNDEN), c.auf);
        // ABRUNDEN goes towards minus infinity, turning -0.004 into -0,01.
        EXPECT_EQ(c.zahl.toString(c.stellen, Rundungsmodus::ABRUNDEN), c.ab);
    }
    // Cuts towards zero, unlike ABRUNDEN, which would give -4.
    EXPECT_EQ(Zahl(-7, 2).ganzzahl(), -3);
}

TEST(RationalNumber, NamesItsMisuse) {
    // The division itself does not throw; the exception comes only when the whole number is
    // requested. The message still shows the 3 and 2 from before the division.
    EXPECT_EQ(thrownMessage<DivisionByZero>([] { (Zahl(3, 2) / 0).ganzzahl(); }),
              "In Class RationalNumber. [Zaehler=3, Nenner=2, Gekuerzt=1, WertUngueltig=1]");
    EXPECT_EQ(thrownMessage([] { Zahl(1).toString(-1, Rundungsmodus::ABRUNDEN); }),
              "Fehlerhafter Aufruf: die Methode RationalNumber::toString darf nicht mit einem negativen Wert fuer "
              "'kommastellen' aufgerufen werden.");
    EXPECT_THROW(Zahl(1).runde(-1, Rundungsmodus::ABRUNDEN), std::runtime_error);
}

}  // namespace
}  // namespace olvernrules_48_0
