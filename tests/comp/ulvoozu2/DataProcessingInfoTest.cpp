/*
 * Looks up settings in a property list: the first pair under a key wins, and a missing key or an
 * empty text falls back to 1 and 'F'.
 */
#include <typeinfo>

#include <gtest/gtest.h>

#include "comp/ulvoozu2/DataProcessingInfo.h"

namespace ulvo::ozu2 {
namespace {

TEST(DataProcessingInfo, AnswersTheFirstPairOrTheDefault) {
    // In the third row 7 beats the later 8, and only the first letter of "CS" is returned.
    const struct {
        plugin2::iface::PropertyList properties;
        unsigned bloecke;
        char empfaenger;
    } cases[] = {
        {{}, 1, 'F'},
        {{{"validReceiver", ""}}, 1, 'F'},
        {{{"allowMultipleData", "7"}, {"validReceiver", "CS"}, {"allowMultipleData", "8"}}, 7, 'C'},
    };
    for (const auto& c : cases) {
        const DataProcessingInfo info(c.properties);
        EXPECT_EQ(info.getAllowMultipleData(), c.bloecke);
        EXPECT_EQ(info.getValidReceiver(), c.empfaenger);
    }
    const plugin2::iface::PropertyList malformed{{"allowMultipleData", "viele"}};
    // Text that is no number must throw and not fall back to 1.
    EXPECT_THROW(DataProcessingInfo(malformed).getAllowMultipleData(), std::bad_cast);
}

}  // namespace
}  // namespace ulvo::ozu2
