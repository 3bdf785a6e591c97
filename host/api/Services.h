#pragma once

#include <cstdint>
#include <string>

#include "host/api/IDefdatenService.h"
#include "host/api/IProcessingData.h"
#include "host/api/IResultCollector.h"
#include "host/api/PluginContext.h"

namespace ulvo::plugin2::iface {

// The four services that a plug-in offers for a data kind. The host owns a service object and uses it from one thread
// at a time; different objects may be used side by side. An `int` result is a result code, 0 for success.

class IPrintArgument;
class IPrintEngine;

/// Per request the host calls `readNutzdaten`, then `process`, then, if it wants a PDF, `print`.
class IOlvernDataProcessingService {
public:
    virtual ~IOlvernDataProcessingService() = default;

    /// Reads the XML of `job` and leaves the payload in it.
    virtual int readNutzdaten(IProcessingData& job) = 0;
    virtual int optionalOperation2() = 0;
    virtual int optionalOperation3() = 0;
    /// Checks the payload, reports findings to `ergebnis` and sets the recipient of the request.
    virtual int process(IProcessingData& job, IDefdatenService& defdaten, IResultCollector& ergebnis) = 0;
    /// Has `engine` render one PDF per data block.
    virtual int print(IProcessingData& job, IPrintArgument* argument, IPrintEngine& engine) = 0;
    virtual const PluginContext* getPluginContext() const = 0;
    virtual PluginContext* getPluginContext() = 0;
};

/// The properties of a data kind.
class IProcessingInfoService {
public:
    virtual ~IProcessingInfoService() = default;

    /// False, with `value` unchanged, for an unknown key.
    virtual bool getProperty(const std::string& key, std::string& value) const = 0;
    /// A key that is present keeps its value.
    virtual void setProperty(const std::string& key, const std::string& value) = 0;
    virtual const PluginContext* getPluginContext() const = 0;
    virtual PluginContext* getPluginContext() = 0;
};

/// The values that the open enumerations of a data kind offer.
class ISelectListService {
public:
    virtual ~ISelectListService() = default;

    /// Appends the select-list XML to `xml`. `feld` is a field's name or path, or empty for all fields.
    virtual int getSelectList(const std::string& feld, std::string& xml) = 0;
    virtual const PluginContext* getPluginContext() const = 0;
    virtual PluginContext* getPluginContext() = 0;
};

/// The XSD schemas of a procedure.
class ISchemaResolverService {
public:
    virtual ~ISchemaResolverService() = default;

    /// False, with `name` unchanged, when there is no such schema.
    virtual bool getRootSchemaName(std::string& name) const = 0;
    virtual bool getSecondSchemaName(std::string& name) const = 0;
    /// `data` is a zlib stream that lives as long as the plug-in is loaded.
    virtual bool resolveSchema(std::string name, const unsigned char*& data, std::uint64_t& unpackedSize,
                               std::uint64_t& compressedSize) = 0;
    virtual std::string getSchemaVersion() const = 0;
    virtual std::string getExtraText() const = 0;
    virtual const PluginContext* getPluginContext() const = 0;
    virtual PluginContext* getPluginContext() = 0;
};

}  // namespace ulvo::plugin2::iface
