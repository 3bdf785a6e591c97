#pragma once

#include <optional>
#include <string>

#include "rules/core/identifiers/RtInternalIdentifier.h"
#include "rules/core/support/IIdentifier.h"

namespace olvernrules_48_0 {

class IMetaDataValidierung;
class IMetaEntity;

// Small readers of the meta data. What the meta data throws passes through.

/// The Usb limit of a field, by path or unique name, or of a container.
int getIdentifierNummer(const std::string& name, const IMetaDataValidierung& meta);
std::string getUniqueName(const std::string& pfadName, const IMetaDataValidierung& meta);
/// Throws `std::out_of_range` beyond the field's levels.
int getMaxIndex(const std::string& name, int ebene, const IMetaDataValidierung& meta);
/// The entry of `spalte` in the row of the field's lookup table that has the key `wert`.
const std::string& getTabellenWert(const IMetaDataValidierung& meta, const std::string& feldName,
                                   const std::string& wert, const std::string& spalte);
/// The field's default value in internal form; empty when it has none.
const std::string& getStandardwert(const std::string& uniqueName, const IMetaDataValidierung& meta);
/// Whether the data kind has Usb index fields.
bool hatEintraege(const IMetaDataValidierung& meta);
bool isZahlFeld(const std::string& name, const IMetaDataValidierung& meta);

std::string getAnhaengeNamespace(const IMetaEntity& entitaet);
std::string getAnhaengeVersion(const IMetaEntity& entitaet);
std::string getTQMNamespace(const IMetaEntity& entitaet);
std::string getoXMLRootElementName(const IMetaEntity& entitaet);
std::string getoXMLSchemaSpecificationVersion(const IMetaEntity& entitaet);
bool isoXMLRootGroupLevelAsRoot(const IMetaEntity& entitaet);
bool isTransientField(const IMetaEntity& entitaet);

/// Throws a `ValidatorException` in the name of the data kind.
[[noreturn]] void wirfValidatorException(const std::string& text, const IMetaDataValidierung& meta);

/// The same instance under the field's unique name.
RtInternalIdentifier toRtInternalIdentifier(const IIdentifier& feld, const IMetaDataValidierung& meta);
/// The instance of the group around a field or group; nothing at the top.
std::optional<RtInternalIdentifier> getUmgebendeGruppe(const RtInternalIdentifier& id,
                                                       const IMetaDataValidierung& meta);
/// The path of the container that holds the field with this unique name; a container's path stays as it is.
std::string getGruppenPfad(const std::string& name, const IMetaDataValidierung& meta);

}  // namespace olvernrules_48_0
