/*
 * Checks the ordering of identifiers against an array written in ascending order.
 */
#include <gtest/gtest.h>

#include "rules/core/support/RtExternalIdentifier.h"

namespace olvernrules_48_0 {
namespace {

TEST(RtExternalIdentifier, OrdersByPathThenUsbThenIndices) {
    const RtExternalIdentifier ascending[] = {
        {"/A", {9}, ohneUsb}, {"/A", {1}, 1}, {"/A", {1, 1}, 1}, {"/A", {2}, 1}, {"/AB", {1}, 1}, {"/Ä", {1}, 1},
    };
    for (const auto& a : ascending) {
        // The addresses supply the expected order, so each pair is compared both ways and each
        // element with itself.
        for (const auto& b : ascending) EXPECT_EQ(a < b, &a < &b) << &a - ascending << " < " << &b - ascending;
    }
}

}  // namespace
}  // namespace olvernrules_48_0
