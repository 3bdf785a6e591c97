/*
 * With all other usable characters forbidden, only "ZZZ" can be generated.
 */
#include <gtest/gtest.h>

#include "comp/ulvoozu2/Kennung.h"

namespace ulvo::ozu2 {
namespace {

TEST(Kennung, HasThreeCharactersAndNoForbiddenWord) {
    std::set<std::string> allesAusserZ;
    // Neither 0 nor O is listed, so neither may be drawn.
    for (const char zeichen : std::string("123456789ABCDEFGHIJKLMNPQRSTUVWXY")) allesAusserZ.emplace(1, zeichen);
    EXPECT_EQ(erzeugeKennung(allesAusserZ), "ZZZ");
}

}  // namespace
}  // namespace ulvo::ozu2
