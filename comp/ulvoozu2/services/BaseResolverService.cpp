/*
 * Hands out schemas by name from two stores: a table of entries that generate their data on
 * request, and a map that registerSchemas fills. resolveSchema asks the table first, so a
 * generated schema hides a registered one of the same name. A schema for the map has to be
 * registered before it can be resolved.
 */
#include "comp/ulvoozu2/services/BaseResolverService.h"

#include <algorithm>
#include <utility>

namespace ulvo::ozu2 {

using plugin2::iface::PluginContext;

namespace {

bool assignIfSet(const char* text, std::string& out) {
    if (text == nullptr) return false;
    out = text;
    return true;
}

}  // namespace

// The three texts are kept as pointers, so they must outlive the service; a null one counts as not
// set.
BaseResolverService::BaseResolverService(std::unique_ptr<PluginContext> context, const char* rootName,
                                         const char* secondName, const char* version)
    : BasePluginService(std::move(context)), rootName_(rootName), secondName_(secondName), version_(version) {}

BaseResolverService::BaseResolverService(std::unique_ptr<PluginContext> context,
                                         std::span<const GeneratedSchema> entries)
    : BasePluginService(std::move(context)), entries_(entries) {}

void BaseResolverService::registerSchemas(std::span<const EmbeddedSchema> schemas) {
    // try_emplace keeps the first schema of a name; a later one of the same name is ignored.
    for (const EmbeddedSchema& schema : schemas) schemas_.try_emplace(schema.name, schema.compressed);
}

bool BaseResolverService::getRootSchemaName(std::string& name) const {
    return assignIfSet(rootName_, name);
}

bool BaseResolverService::getSecondSchemaName(std::string& name) const {
    return assignIfSet(secondName_, name);
}

bool BaseResolverService::resolveSchema(std::string name, const unsigned char*& data, std::uint64_t& unpackedSize,
                                        std::uint64_t& compressedSize) {
    // An unknown name leaves this at 0 and the other two outputs untouched.
    unpackedSize = 0;
    if (const auto entry = std::ranges::find(entries_, name, &GeneratedSchema::name); entry != entries_.end()) {
        data = entry->generate(unpackedSize, compressedSize);
        return true;
    }
    const auto schema = schemas_.find(name);
    if (schema == schemas_.end()) return false;
    data = reinterpret_cast<const unsigned char*>(schema->second->bytes.data());
    unpackedSize = schema->second->originalSize;
    compressedSize = schema->second->bytes.size();
    return true;
}

std::string BaseResolverService::getSchemaVersion() const {
    return version_ != nullptr ? version_ : "NN";
}

std::string BaseResolverService::getExtraText() const {
    return {};
}

}  // namespace ulvo::ozu2
