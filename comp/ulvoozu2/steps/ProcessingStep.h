#pragma once

#include <string>
#include <typeinfo>

#include "comp/ulvoozu2/ResultCodes.h"
#include "host/api/IDefdatenService.h"
#include "host/api/IProcessingData.h"
#include "host/api/IResultCollector.h"
#include "host/api/PluginContext.h"

namespace ulvo::ozu2 {

using plugin2::iface::IDefdatenService;
using plugin2::iface::IProcessingData;
using plugin2::iface::IProcessingParameters;
using plugin2::iface::IResultCollector;
using plugin2::iface::PluginContext;

class OZUDaten;

/// The host's objects of one `process` call; it owns neither.
class ProcessingContext {
public:
    ProcessingContext(PluginContext* pluginContext, IDefdatenService* defdatenService)
        : pluginContext_(pluginContext), defdatenService_(defdatenService) {}

    PluginContext* getPluginContext() const { return pluginContext_; }
    IDefdatenService* getDefdatenService() const { return defdatenService_; }

private:
    PluginContext* pluginContext_;
    IDefdatenService* defdatenService_;
};

// A pipeline is a tree of steps, built for one `process` call and used by that thread only. A step returns a result
// code and hands its findings to `ergebnis`; nothing in a pipeline catches what a step throws.

/// A step over the whole request.
class IProcessingStep {
public:
    virtual ~IProcessingStep() = default;

    virtual int execute(IProcessingData& daten, ProcessingContext& kontext, IResultCollector& ergebnis) = 0;
    /// How many steps of this tree have the class that `std::type_info::name` calls `typeName`.
    virtual int countSteps(const std::string& typeName) const { return typeName == typeid(*this).name() ? 1 : 0; }
};

/// A step over one data block.
class INutzdatenProcessingStep {
public:
    virtual ~INutzdatenProcessingStep() = default;

    virtual int execute(IProcessingParameters& parameter, OZUDaten& nutzdaten, ProcessingContext& kontext,
                        IResultCollector& ergebnis) = 0;
    /// As `IProcessingStep::countSteps`.
    virtual int countSteps(const std::string& typeName) const { return typeName == typeid(*this).name() ? 1 : 0; }
};

}  // namespace ulvo::ozu2
