#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "comp/ulvoozu2/services/BasePluginService.h"
#include "host/api/Services.h"
#include "platform/EmbeddedResource.h"

namespace ulvo::ozu2 {

/// Hands out the schemas of one procedure by file name, still compressed. It borrows all that it is given: texts,
/// tables and schemas are constant data of the module.
class BaseResolverService final : public BasePluginService<plugin2::iface::ISchemaResolverService> {
public:
    struct EmbeddedSchema {
        const char* name;
        const resources::EmbeddedResource* compressed;
    };
    /// A schema that a function supplies. It goes before an embedded one of the same name.
    struct GeneratedSchema {
        std::string name;
        const unsigned char* (*generate)(std::uint64_t& unpackedSize, std::uint64_t& compressedSize);
    };

    /// Each text may be null.
    BaseResolverService(std::unique_ptr<plugin2::iface::PluginContext> context, const char* rootName,
                        const char* secondName, const char* version);
    BaseResolverService(std::unique_ptr<plugin2::iface::PluginContext> context,
                        std::span<const GeneratedSchema> entries);

    /// A name that is present keeps its schema.
    void registerSchemas(std::span<const EmbeddedSchema> schemas);

    bool getRootSchemaName(std::string& name) const override;
    bool getSecondSchemaName(std::string& name) const override;
    bool resolveSchema(std::string name, const unsigned char*& data, std::uint64_t& unpackedSize,
                       std::uint64_t& compressedSize) override;
    std::string getSchemaVersion() const override;
    std::string getExtraText() const override;

private:
    std::span<const GeneratedSchema> entries_;
    std::map<std::string, const resources::EmbeddedResource*> schemas_;
    const char* rootName_ = nullptr;
    const char* secondName_ = nullptr;
    const char* version_ = nullptr;
};

}  // namespace ulvo::ozu2
