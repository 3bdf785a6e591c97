#include <gtest/gtest.h>

#include "comp/ulvoozu2/services/BaseResolverService.h"

namespace ulvo::ozu2 {
namespace {

TEST(BaseResolverService, PrefersGeneratedSchemasThenTheFirstRegistered) {
    static constexpr unsigned char generatedBytes[] = {'g'};
    const BaseResolverService::GeneratedSchema generated[] = {
        {"a.xsd", [](std::uint64_t& unpackedSize, std::uint64_t& compressedSize) -> const unsigned char* {
             unpackedSize = 10;
             compressedSize = 1;
             return generatedBytes;
         }}};
    const resources::EmbeddedResource first{"11", 20};
    const resources::EmbeddedResource second{"222", 30};
    const BaseResolverService::EmbeddedSchema embedded[] = {{"a.xsd", &first}, {"b.xsd", &first}, {"b.xsd", &second}};
    BaseResolverService resolver(nullptr, generated);
    resolver.registerSchemas(embedded);

    // A failure resets only the unpacked size.
    const struct {
        const char* name;
        bool found;
        char firstByte;
        std::uint64_t unpackedSize, compressedSize;
    } steps[] = {
        {"a.xsd", true, 'g', 10, 1},
        {"b.xsd", true, '1', 20, 2},
        {"B.XSD", false, '1', 0, 2},
        {"./b.xsd", false, '1', 0, 2},
    };
    const unsigned char* data = nullptr;
    std::uint64_t unpackedSize = 0;
    std::uint64_t compressedSize = 0;
    for (const auto& s : steps) {
        ASSERT_EQ(resolver.resolveSchema(s.name, data, unpackedSize, compressedSize), s.found) << s.name;
        EXPECT_EQ(*data, s.firstByte) << s.name;
        EXPECT_EQ(unpackedSize, s.unpackedSize) << s.name;
        EXPECT_EQ(compressedSize, s.compressedSize) << s.name;
    }

    std::string name;
    EXPECT_FALSE(resolver.getRootSchemaName(name));
    EXPECT_EQ(resolver.getSchemaVersion(), "NN");
}

}  // namespace
}  // namespace ulvo::ozu2
