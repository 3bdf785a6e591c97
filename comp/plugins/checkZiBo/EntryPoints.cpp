// The functions that the host finds by name. exports.map makes them, and the validator pairs, the module's only
// exports.

#include "comp/plugins/checkZiBo/Registration.h"
#include "comp/plugins/checkZiBo/ServiceFactories.h"

using namespace ulvo::plugin2::iface;
using namespace ulvo::zibo;

// Defines the three factories of one data kind. The suffix is pasted into the function names and
// also passed as a string, so spezrechtliste yields
// ulvo_plugin_get_dataprocessing_service_spezrechtliste, which looks up "spezrechtliste". The
// lookup happens when the function is called, so a suffix without a table entry still compiles and
// throws only then.
#define ZIBO_EXPORT_SERVICES(suffix)                                                                         \
    ISelectListService* ulvo_plugin_get_selectlist_service_##suffix(PluginContext* context) {                \
        return createSelectListService(datenartMitExportSuffix(#suffix), context);                           \
    }                                                                                                        \
    IProcessingInfoService* ulvo_plugin_get_processinginformation_service_##suffix(PluginContext* context) { \
        return createProcessingInfoService(datenartMitExportSuffix(#suffix), context);                       \
    }                                                                                                        \
    IOlvernDataProcessingService* ulvo_plugin_get_dataprocessing_service_##suffix(PluginContext* context) {  \
        return createDataProcessingService(datenartMitExportSuffix(#suffix), context);                       \
    }

extern "C" {

// The registry must not be null. The result is true whenever the function returns, so a failed
// registration can show only as an exception.
bool ulvo_plugin2_initialize(IPluginRegistry* registry) {
    registerPlugin(*registry);
    return true;
}

void ulvo_plugin_get_types(PluginTypes& types) {
    // Appends to the host's list and leaves earlier entries in place. One type covers all data
    // kinds.
    types.push_back(dataProcessingPlugin);
}

// Resolvers exist once for each procedure, not for each data kind, and the name ends in the
// exportSuffix of the Verfahren.
ISchemaResolverService* ulvo_plugin_get_schema_resolver_service_kvt(PluginContext* context) {
    return createSchemaResolverService(olvernKVT, context);
}

ISchemaResolverService* ulvo_plugin_get_schema_resolver_service_signatur(PluginContext* context) {
    return createSchemaResolverService(olvernSignatur, context);
}

// Expanded inside the extern "C" block, so that the names stay unmangled and can be found as plain
// text. A new data kind needs a line here as well as an entry in the table.
ZIBO_EXPORT_SERVICES(abrufcodeantrag)
ZIBO_EXPORT_SERVICES(abrufcodestorno)
ZIBO_EXPORT_SERVICES(spezrechtantrag)
ZIBO_EXPORT_SERVICES(spezrechtfreischaltung)
ZIBO_EXPORT_SERVICES(spezrechtliste)
ZIBO_EXPORT_SERVICES(spezrechtstorno)
ZIBO_EXPORT_SERVICES(spezrechtteilnahme)

}  // extern "C"
