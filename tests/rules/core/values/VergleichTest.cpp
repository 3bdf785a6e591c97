#include <gtest/gtest.h>

#include "rules/core/values/OZURationalNumber.h"
#include "rules/core/values/Vergleich.h"
#include "tests/support/ThrownMessage.h"
#include "tests/support/rules/Zeitpunkt.h"

namespace olvernrules_48_0 {
namespace {

using Op = Vergleichsoperator;
using Zahl = OZURationalNumber;
using test::zeitpunkt;

Zahl genau(int wert) {
    return {wert, false, false, false, false};
}
Zahl mindestens(int wert) {
    return {wert, false, true, false, false};
}
Zahl hoechstens(int wert) {
    return {wert, false, false, true, false};
}

TEST(Vergleich, OfNumbersSaysWhetherTheRelationFails) {
    constexpr ValidType GILT = ValidType::FALSE;
    constexpr ValidType OFFEN = ValidType::UNKNOWN;
    constexpr ValidType GILT_NICHT = ValidType::TRUE;
    const struct {
        Zahl a;
        Op op;
        Zahl b;
        ValidType erwartet;
    } cases[] = {
        {mindestens(0), Op::GROESSER, genau(0), GILT_NICHT},
        {mindestens(0), Op::GROESSER, genau(-3), GILT},
        {Zahl::LEER, Op::GROESSER, genau(-3), OFFEN},
        {genau(0), Op::GROESSER_GLEICH, mindestens(0), OFFEN},
        {genau(0), Op::GROESSER_GLEICH, hoechstens(0), GILT},
        {mindestens(0), Op::KLEINER, genau(5), OFFEN},
        {genau(5), Op::KLEINER, genau(5), GILT_NICHT},
        {genau(5), Op::KLEINER_GLEICH, mindestens(5), GILT},
        {genau(5), Op::KLEINER_GLEICH, hoechstens(5), OFFEN},
        {genau(5), Op::GLEICH, genau(5), GILT},
        {genau(0), Op::GLEICH, hoechstens(0), OFFEN},
        {mindestens(0), Op::GLEICH, genau(1), GILT_NICHT},
        {mindestens(0), Op::UNGLEICH, genau(0), GILT_NICHT},
        {mindestens(0), Op::UNGLEICH, genau(1), OFFEN},
        {mindestens(2), Op::UNGLEICH, genau(1), GILT},
        {mindestens(7), Op::ABWEICHUNG_UEBER_1, genau(9), OFFEN},
        {Zahl::UNDEFINIERT, Op::GLEICH, genau(0), GILT_NICHT},
        {genau(1), Op::UNGLEICH, Zahl::UNGUELTIG, GILT_NICHT},
        {Zahl("9000000000000000000"), Op::ABWEICHUNG_UEBER_1, Zahl("-9000000000000000000"), GILT_NICHT},
    };
    for (const auto& c : cases) EXPECT_EQ(vergleiche(c.op, c.a, c.b), c.erwartet) << "case " << &c - cases;
}

TEST(Vergleich, AToleranceIsExceededOnlyBeyondItsValue) {
    const struct {
        int code;
        int toleranz;
    } cases[] = {{8, 10}, {9, 5}, {10, 2}, {11, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(vergleiche(Op{c.code}, genau(0), genau(c.toleranz)), ValidType::TRUE);
        EXPECT_EQ(vergleiche(Op{c.code}, Zahl("-0,01"), genau(c.toleranz)), ValidType::FALSE);
    }
}

TEST(Vergleich, OfDatesAndTextsSaysWhetherTheRelationHolds) {
    EXPECT_TRUE(vergleiche(Op::KLEINER, zeitpunkt(2024, 1, 1), zeitpunkt(2024, 1, 2)));
    EXPECT_FALSE(vergleiche(Op::GROESSER_GLEICH, zeitpunkt(2024, 1, 1), zeitpunkt(2024, 1, 2)));
    EXPECT_FALSE(vergleiche(Op::UNGLEICH, zeitpunkt(2024, 1, 1), boost::posix_time::ptime()));
    EXPECT_TRUE(vergleiche(Op::GLEICH, "a", "a"));
    EXPECT_TRUE(vergleiche(Op::UNGLEICH, "a", "A"));
    EXPECT_FALSE(vergleiche(Op::UNGLEICH, "a", ""));
    EXPECT_FALSE(vergleiche(Op::KLEINER, "", "a"));
}

TEST(Vergleich, BlamesTheGeneratedCodeForAWrongOperator) {
    const std::string fehler = "Fehlerhafte Codeerzeugung: ";
    EXPECT_EQ(thrownMessage([] { vergleiche(Op{6}, genau(1), genau(1)); }),
              fehler + "Unbekannter Vergleichsoperator <6>");
    EXPECT_EQ(thrownMessage([] { vergleiche(Op{8}, zeitpunkt(2024, 1, 1), zeitpunkt(2024, 1, 1)); }),
              fehler + "Unbekannter Vergleichsoperator <8>\n");
    EXPECT_EQ(thrownMessage([] { vergleiche(Op{12}, "a", "a"); }), fehler + "Unbekannter Vergleichsoperator <12>\n");
    EXPECT_EQ(thrownMessage([] { vergleiche(Op::KLEINER, "a", "a"); }),
              fehler + "Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt.");
    EXPECT_EQ(thrownMessage([] { vergleiche(Op::ABWEICHUNG_UEBER_2, "a", "a"); }),
              fehler + "Aufruf eines ToleranzVergleichs mit Stringparametern");
}

}  // namespace
}  // namespace olvernrules_48_0
