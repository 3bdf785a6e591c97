/*
 * Feeds dates straight into the combiners, without a rule run, and compares the rendered value and
 * flags as one text.
 */
#include <gtest/gtest.h>

#include "rules/core/builtins/DateCombiner.h"
#include "tests/support/rules/Regellauf.h"

namespace olvernrules_48_0::test {
namespace {

// What the fields of the made-up data kind cannot bring about; AggregationTest.cpp has the rest.

TEST(Combiner, AnUndefinedDateSpoilsTheFirstOnlyWhenItComesBeforeIt) {
    const auto erstes = [](const std::vector<OZUDate>& daten) {
        FirstValueCombinerDate kombinierer;
        for (const auto& wert : daten) kombinierer.add(wert, nullptr, true);
        return zeige(kombinierer.getErgebnis(false));
    };
    // With the undefined date in front the result has no value; once 2022-05-03 has been added, a
    // later undefined date changes nothing.
    EXPECT_EQ(erstes({OZUDate::UNDEFINIERT, datum("2022-05-03")}), "- undefiniert");
    EXPECT_EQ(erstes({datum("2022-05-03"), OZUDate::UNDEFINIERT}), "2022-05-03");
}

TEST(Combiner, TheCountOfDifferentValuesInheritsTheirFlags) {
    NumberOfDifferentValuesCombiner<OZUDate> kombinierer;
    const OZUDate tag = datum("2022-05-03");
    kombinierer.add(tag, nullptr, true);
    kombinierer.add(tag.alsLeer(), nullptr, true);
    // The same instant marked as empty counts as a second value, so flags are part of the
    // comparison. Reading the result does not end the counting: the next add leads to 3.
    EXPECT_EQ(zeige(kombinierer.getErgebnis(false)), "2 G K");
    kombinierer.add({tag.getZeitpunkt(), false, true}, nullptr, true);
    EXPECT_EQ(zeige(kombinierer.getErgebnis(false)), "3 G K undefiniert");
}

}  // namespace
}  // namespace olvernrules_48_0::test
