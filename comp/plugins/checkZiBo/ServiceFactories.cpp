/*
 * Builds the four kinds of service for a data kind or its `Verfahren`. Whether the kind has a
 * validator function decides the variant: without one it gets an empty select list and the
 * signature service, with one a select list from the validator and the KVT service, which also
 * needs an XPath mapping. Each factory takes the raw `context` and wraps it in an `OwnedContext`
 * when it constructs the service, so ownership passes at that point.
 */
#include "comp/plugins/checkZiBo/ServiceFactories.h"

#include <memory>
#include <optional>

#include "comp/plugins/checkZiBo/OlvernKVTDataProcessingService.h"
#include "comp/plugins/checkZiBo/OlvernSignaturDataProcessingService.h"
#include "comp/ulvoozu2/Logging.h"
#include "comp/ulvoozu2/services/ProcessingInfoService.h"
#include "comp/ulvoozu2/services/SelectListService.h"
#include "resources/druckvorlage.h"

namespace ulvo::zibo {

using namespace plugin2::iface;

namespace {

using OwnedContext = std::unique_ptr<PluginContext>;

}  // namespace

ISelectListService* createSelectListService(const Datenart& datenart, PluginContext* context) {
    if (datenart.getValidator == nullptr) return new ozu2::SelectEmptyListService(OwnedContext{context});
    return new ozu2::SelectListService(*datenart.getValidator(), OwnedContext{context});
}

IProcessingInfoService* createProcessingInfoService(const Datenart& datenart, PluginContext* context) {
    auto service = std::make_unique<ozu2::ProcessingInfoService>(OwnedContext{context});
    // `fillProcessingInfo` only borrows the pointer. The `unique_ptr` keeps the service until the
    // list is through, so an exception while a property is set destroys it instead of leaking it.
    fillProcessingInfo(service.get(), getPropertyList(datenart));
    return service.release();
}

ISchemaResolverService* createSchemaResolverService(const Verfahren& verfahren, PluginContext* context) {
    auto service = std::make_unique<ozu2::BaseResolverService>(OwnedContext{context}, verfahren.einstiegsschema,
                                                               /*secondName=*/nullptr, verfahren.schemaVersion);
    // Registered before `release`, for the same reason as in `createProcessingInfoService`: if
    // this throws, the service is still owned here.
    service->registerSchemas(verfahren.schemas);
    return service.release();
}

IOlvernDataProcessingService* createDataProcessingService(const Datenart& datenart, PluginContext* context) {
    // The signature service takes neither validator nor mapping, so this branch must come before
    // the code that calls `getValidator`.
    if (datenart.getValidator == nullptr) {
        return new OlvernSignaturDataProcessingService(resources::druckvorlage, getPropertyList(datenart),
                                                       OwnedContext{context});
    }
    const olvernrules_48_0::IXQValidator* validator = datenart.getValidator();
    // `context` is still a bare pointer here and at the next early return. Wrapping it further up
    // would destroy it on these paths, although the caller keeps it when the result is null.
    if (validator == nullptr) {
        ozu2::log(loglevel::error, "Validator fuer ", datenart.nameImLog, " kann nicht erstellt werden");
        return nullptr;
    }
    // A kind with a validator function must also have an `xpathTabelle`, since it is dereferenced
    // unchecked. The mapping refers to the validator's meta object, which therefore has to outlive
    // it.
    const std::optional<ozu2::XPathMapping> mapping = createXPathMapping(*datenart.xpathTabelle, validator->getMeta());
    if (!mapping) {
        ozu2::log(loglevel::error, "Mapping fuer ", datenart.nameImLog, " kann nicht eingelesen werden");
        return nullptr;
    }
    return new OlvernKVTDataProcessingService(validator, *mapping, resources::druckvorlage, getPropertyList(datenart),
                                              OwnedContext{context});
}

// Properties are set in list order, so a key that occurs twice is set twice.
IProcessingInfoService* fillProcessingInfo(IProcessingInfoService* service, const PropertyList& properties) {
    if (service == nullptr) return nullptr;
    for (const auto& [key, value] : properties) service->setProperty(key, value);
    return service;
}

}  // namespace ulvo::zibo
