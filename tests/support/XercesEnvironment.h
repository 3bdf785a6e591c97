#pragma once

#include <gtest/gtest.h>
#include <xercesc/util/PlatformUtils.hpp>

namespace ulvo::test {

/// Does what the host does for the plug-in: including this header keeps Xerces-C initialised while the tests of the
/// program run.
class XercesEnvironment final : public ::testing::Environment {
public:
    void SetUp() override { xercesc::XMLPlatformUtils::Initialize(); }
    void TearDown() override { xercesc::XMLPlatformUtils::Terminate(); }
};

inline const ::testing::Environment* const xercesEnvironment =
    ::testing::AddGlobalTestEnvironment(new XercesEnvironment);

}  // namespace ulvo::test
