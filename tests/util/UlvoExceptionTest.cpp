/*
 * Checks that an exception made from a text alone gets the default code, that a null text reads as
 * empty, and that assignment carries over both code and text.
 */
#include <gtest/gtest.h>

#include "util/UlvoException.h"

namespace ulvo::exception {
namespace {

TEST(UlvoException, HasADefaultCodeAndNeverANullText) {
    const char* none = nullptr;
    EXPECT_EQ(UlvoException("Fehler").getCode(), 610001001);
    EXPECT_STREQ(UlvoException(none).what(), "");
    const UlvoException original{610001014, "Fehler"};
    UlvoException copy{none};
    copy = original;
    EXPECT_EQ(copy.getCode(), 610001014);
    EXPECT_STREQ(copy.what(), "Fehler");
}

}  // namespace
}  // namespace ulvo::exception
