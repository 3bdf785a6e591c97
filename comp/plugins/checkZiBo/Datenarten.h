#pragma once

#include <span>
#include <string_view>

#include "comp/plugins/checkZiBo/XPathTabellen.h"
#include "comp/ulvoozu2/services/BaseResolverService.h"
#include "host/api/PropertyList.h"
#include "rules/core/controller/IXQValidator.h"

namespace ulvo::zibo {

/// What the data kinds of one procedure have in common.
struct Verfahren {
    const char* name;
    /// Ends the export name of the schema resolver.
    const char* exportSuffix;
    /// The property that says which certificates may send.
    const char* zertifikatsEigenschaft;
    const char* einstiegsschema;
    const char* schemaVersion;
    std::span<const ozu2::BaseResolverService::EmbeddedSchema> schemas;
};

extern const Verfahren olvernKVT;
extern const Verfahren olvernSignatur;

/// One data kind. Of a kind without validator and XPath table only the header is checked.
struct Datenart {
    const char* name;
    /// Ends the export names of the kind's own three factories.
    const char* exportSuffix;
    const Verfahren* verfahren;
    /// Gives the validator that all services of the kind share.
    const olvernrules_48_0::IXQValidator* (*getValidator)() = nullptr;
    const XPathTabelle* xpathTabelle = nullptr;
    /// How many data blocks a request may hold.
    unsigned maxNutzdatenbloecke = 1;
    /// Where the factory's log lines spell the name differently.
    const char* nameImLog = name;
};

/// In the order of registration.
std::span<const Datenart> datenarten();
/// Throws `std::out_of_range` for a suffix that no kind has.
const Datenart& datenartMitExportSuffix(std::string_view exportSuffix);

/// "isBetaVersion", which the module decides, followed by all other pairs in their order.
plugin2::iface::PropertyList createPropertyList(const plugin2::iface::PropertyList& pairs);
plugin2::iface::PropertyList getPropertyList(const Datenart& datenart);

}  // namespace ulvo::zibo
