#include <algorithm>

#include <gtest/gtest.h>

#include "rules/core/values/ValidType.h"
#include "tests/support/ThrownMessage.h"

namespace olvernrules_48_0 {
namespace {

TEST(ValidType, UndIsTheMinimumAndOderTheMaximum) {
    const auto alle = {ValidType::FALSE, ValidType::UNKNOWN, ValidType::TRUE};
    for (const ValidType a : alle) {
        for (const ValidType b : alle) {
            EXPECT_EQ(und(a, b), std::min(a, b));
            EXPECT_EQ(oder(a, b), std::max(a, b));
        }
    }
}

TEST(ValidType, OnlyTheSecondOperandIsChecked) {
    const ValidType falsch{3};
    EXPECT_EQ(und(falsch, ValidType::TRUE), falsch);
    EXPECT_EQ(thrownMessage<std::invalid_argument>([&] { und(ValidType::FALSE, falsch); }),
              "Invalid validation result type.");
    EXPECT_THROW(oder(ValidType::TRUE, falsch), std::invalid_argument);
}

}  // namespace
}  // namespace olvernrules_48_0
