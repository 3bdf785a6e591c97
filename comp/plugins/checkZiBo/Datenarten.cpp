/*
 * Holds the fixed description of each data kind and of the two procedures they belong to, and
 * derives property lists from it. Each entry of the table points to its procedure, which in turn
 * refers to the embedded schemas. Entry points find their kind by export suffix, while
 * getPropertyList turns an entry into name and value pairs. Everything handed out by pointer,
 * reference or span refers to static data, so callers neither free nor copy it.
 */
#include "comp/plugins/checkZiBo/Datenarten.h"

#include <stdexcept>
#include <string>

#include "generated/SpezRechtAntrag/SpezRechtAntrag.h"
#include "generated/SpezRechtFreischaltung/SpezRechtFreischaltung.h"
#include "generated/SpezRechtListe/SpezRechtListe.h"
#include "generated/SpezRechtStorno/SpezRechtStorno.h"
#include "generated/SpezRechtTeilnahme/SpezRechtTeilnahme.h"
#include "resources/schemaKvtAntrag.h"
#include "resources/schemaKvtAntragInclude.h"
#include "resources/schemaKvtBasis.h"
#include "resources/schemaKvtExtern.h"
#include "resources/schemaSignatur.h"
#include "resources/schemaSignaturExtern.h"
#include "util/Conversions.h"

namespace ulvo::zibo {

using plugin2::iface::PropertyList;

namespace {

// One constant names the entry schema both in the list below and in olvernKVT, so the two cannot
// drift apart.
constexpr char kvtEinstiegsschema[] = "olvern11_olvernkvt_extern.xsd";
constexpr ozu2::BaseResolverService::EmbeddedSchema kvtSchemas[] = {
    {"olvernkvt_antrag-v11.xsd", &resources::schemaKvtAntrag},
    {"olvernkvt_basis.xsd", &resources::schemaKvtBasis},
    {kvtEinstiegsschema, &resources::schemaKvtExtern},
    {"olvernkvt_antrag-include.xsd", &resources::schemaKvtAntragInclude},
};

constexpr char signaturEinstiegsschema[] = "olvern11_olvernsignatur_extern.xsd";
constexpr ozu2::BaseResolverService::EmbeddedSchema signaturSchemas[] = {
    {signaturEinstiegsschema, &resources::schemaSignaturExtern},
    {"olvernsignatur_11.xsd", &resources::schemaSignatur},
};

// Each validator type gets its own static object, built on the first call, even if several threads
// make that call at once. Callers share it and must not delete it.
template <typename Validator>
const olvernrules_48_0::IXQValidator* getValidator() {
    static const Validator validator;
    return &validator;
}

// The order of the entries is the order of registration. Each exportSuffix must equal the suffix
// given to ZIBO_EXPORT_SERVICES, in lower case, because that is how a factory finds its entry.
// Fields left out take the defaults: the AbrufcodeAntrag entry has no validator, no XPath table,
// room for one data block, and its own name in the log.
constexpr Datenart tabelle[] = {
    {.name = "AbrufcodeAntrag", .exportSuffix = "abrufcodeantrag", .verfahren = &olvernSignatur},
    {.name = "AbrufcodeStorno", .exportSuffix = "abrufcodestorno", .verfahren = &olvernSignatur},
    {
        .name = "SpezRechtAntrag",
        .exportSuffix = "spezrechtantrag",
        .verfahren = &olvernKVT,
        .getValidator = getValidator<ulvo_spezrechtantrag_3::XQValidator_ulvo_spezrechtantrag_3>,
        .xpathTabelle = &xpathtabelle::spezRechtAntrag,
    },
    {
        .name = "SpezRechtFreischaltung",
        .exportSuffix = "spezrechtfreischaltung",
        .verfahren = &olvernKVT,
        .getValidator = getValidator<ulvo_spezrechtfreischaltung_1::XQValidator_ulvo_spezrechtfreischaltung_1>,
        .xpathTabelle = &xpathtabelle::spezRechtFreischaltung,
        .maxNutzdatenbloecke = 1000,
    },
    {
        .name = "SpezRechtListe",
        .exportSuffix = "spezrechtliste",
        .verfahren = &olvernKVT,
        .getValidator = getValidator<ulvo_spezrechtliste_3::XQValidator_ulvo_spezrechtliste_3>,
        .xpathTabelle = &xpathtabelle::spezRechtListe,
    },
    {
        .name = "SpezRechtStorno",
        .exportSuffix = "spezrechtstorno",
        .verfahren = &olvernKVT,
        .getValidator = getValidator<ulvo_spezrechtstorno_3::XQValidator_ulvo_spezrechtstorno_3>,
        .xpathTabelle = &xpathtabelle::spezRechtStorno,
        .maxNutzdatenbloecke = 1000,
    },
    {
        .name = "SpezRechtTeilnahme",
        .exportSuffix = "spezrechtteilnahme",
        .verfahren = &olvernKVT,
        .getValidator = getValidator<ulvo_spezrechtteilnahme_1::XQValidator_ulvo_spezrechtteilnahme_1>,
        .xpathTabelle = &xpathtabelle::spezRechtTeilnahme,
        .nameImLog = "SpezRechtteilnahme",
    },
};

}  // namespace

// The extern declaration in the header gives this constant external linkage, which constexpr alone
// would not. Being a constant expression, it is ready before any dynamic initialisation runs.
constexpr Verfahren olvernKVT{
    .name = "OlvernKVT",
    .exportSuffix = "kvt",
    .zertifikatsEigenschaft = "allowOrganisationCertificateWithStickOrCard",
    .einstiegsschema = kvtEinstiegsschema,
    .schemaVersion = "2017-03-14 (aus ULVO-26172)",
    .schemas = kvtSchemas,
};

// Differs from olvernKVT also in the certificate property, whose name becomes a key in
// getPropertyList.
constexpr Verfahren olvernSignatur{
    .name = "OlvernSignatur",
    .exportSuffix = "signatur",
    .zertifikatsEigenschaft = "requireCertificateIdNrRegistration",
    .einstiegsschema = signaturEinstiegsschema,
    .schemaVersion = "1",
    .schemas = signaturSchemas,
};

std::span<const Datenart> datenarten() {
    return tabelle;
}

// The comparison is exact and minds upper and lower case: "spezrechtliste" finds SpezRechtListe,
// while "SpezRechtListe" itself throws.
const Datenart& datenartMitExportSuffix(std::string_view exportSuffix) {
    for (const Datenart& datenart : tabelle) {
        if (datenart.exportSuffix == exportSuffix) return datenart;
    }
    throw std::out_of_range("no data kind is exported as " + std::string(exportSuffix));
}

// The module's own value comes first and a pair of the same name in the input is dropped, so
// callers cannot override it. From isBetaVersion = true and datenArt = X come isBetaVersion =
// false and datenArt = X. Other names that occur twice are kept twice.
PropertyList createPropertyList(const PropertyList& pairs) {
    constexpr char isBetaVersion[] = "isBetaVersion";
    PropertyList list;
    // One more than the input, for the leading entry.
    list.reserve(pairs.size() + 1);
    list.emplace_back(isBetaVersion, util::toString(false));
    for (const auto& pair : pairs) {
        if (pair.first != isBetaVersion) list.push_back(pair);
    }
    return list;
}

// Combines what is the same for all kinds with what the entry and its procedure say; the
// certificate property has a fixed value but a name that depends on the procedure.
PropertyList getPropertyList(const Datenart& datenart) {
    PropertyList pairs{
        {"verfahren", datenart.verfahren->name},
        {"datenArt", datenart.name},
        {"allowNonAuthenticatedTransmission", util::toString(false)},
        {"allowAuthenticatedTransmission", util::toString(true)},
        {"allowPrinting", util::toString(true)},
        {datenart.verfahren->zertifikatsEigenschaft, util::toString(true)},
    };
    // The limit is listed only where more than one block is allowed. SpezRechtStorno gets
    // allowMultipleData with 1000 and so nine pairs in the end, SpezRechtListe goes without and
    // has eight.
    if (datenart.maxNutzdatenbloecke > 1) {
        pairs.emplace_back("allowMultipleData", util::toString(datenart.maxNutzdatenbloecke));
    }
    pairs.emplace_back("validReceiver", "C");
    return createPropertyList(pairs);
}

}  // namespace ulvo::zibo
