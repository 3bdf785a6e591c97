/*
 * Answers single questions about fields and data kinds by asking the meta data object handed in;
 * nothing is kept between calls. Names arrive as paths or as unique names, and several functions
 * translate between the two before asking. A missing format or list turns into an empty text or
 * false, while an entity property of the wrong type throws.
 */
#include "rules/core/iteration/MetaZugriff.h"

#include <stdexcept>

#include "rules/checks/formats/FormatDefinitionString.h"
#include "rules/core/identifiers/Pfade.h"
#include "rules/core/meta/IMetaDataValidierung.h"
#include "rules/core/meta/Schluessel.h"
#include "rules/core/support/Text.h"
#include "rules/core/support/ValidatorException.h"

namespace olvernrules_48_0 {

namespace {

/// `lies` for an entity of any class.
template <class Entity, class T>
T eigenschaft(const IMetaEntity& entitaet, const Schluessel<Entity, T>& schluessel) {
    // The key fixes the type. This form of any_cast copies the value out and throws
    // boost::bad_any_cast when the entry holds another type.
    return boost::any_cast<T>(entitaet.getWert(schluessel));
}

}  // namespace

int getIdentifierNummer(const std::string& name, const IMetaDataValidierung& meta) {
    // A leading slash marks a path, which is translated first; other names are used as they are.
    return meta.getUsbEbene(name.starts_with('/') ? meta.getUniqueName(name) : name);
}

std::string getUniqueName(const std::string& pfadName, const IMetaDataValidierung& meta) {
    return meta.getUniqueName(pfadName);
}

int getMaxIndex(const std::string& name, int ebene, const IMetaDataValidierung& meta) {
    const auto& maxima = meta.getMaxIndices(name);
    // Levels count from 0, so a field with two maxima accepts 0 and 1.
    if (ebene < 0 || ebene >= std::ssize(maxima)) throw std::out_of_range("invalid vector subscript");
    return static_cast<int>(maxima[ebene]);
}

const std::string& getTabellenWert(const IMetaDataValidierung& meta, const std::string& feldName,
                                   const std::string& wert, const std::string& spalte) {
    // The cast gives null for a missing format as well as for one that is not a string format, so
    // both lead to the empty text.
    const auto* format = dynamic_cast<const FormatDefinitionString*>(meta.getFormatDefinition(feldName));
    return format != nullptr ? format->getTabellenWert(wert, spalte) : leererText();
}

const std::string& getStandardwert(const std::string& uniqueName, const IMetaDataValidierung& meta) {
    const IFormatDefinition* format = meta.getFormatDefinition(uniqueName);
    // Given a pointer, any_cast returns null instead of throwing, so a default that is not a
    // string reads as none.
    const auto* wert = format != nullptr ? boost::any_cast<std::string>(format->getWert(feldkey::sValue)) : nullptr;
    return wert != nullptr ? *wert : leererText();
}

bool hatEintraege(const IMetaDataValidierung& meta) {
    // A missing list counts the same as an empty one, so after true the list may be dereferenced.
    const auto* namen = meta.getFeldnamenListe();
    return namen != nullptr && !namen->empty();
}

bool isZahlFeld(const std::string& name, const IMetaDataValidierung& meta) {
    const IFormatDefinition* format = meta.getFormatDefinition(name);
    return format != nullptr && format->getFormatArt() == formatart::zahl;
}

std::string getAnhaengeNamespace(const IMetaEntity& entitaet) {
    return eigenschaft(entitaet, datenartkey::anhaengeNamespace);
}

std::string getAnhaengeVersion(const IMetaEntity& entitaet) {
    return eigenschaft(entitaet, datenartkey::anhaengeVersion);
}

std::string getTQMNamespace(const IMetaEntity& entitaet) {
    return eigenschaft(entitaet, datenartkey::tqmNamespace);
}

std::string getoXMLRootElementName(const IMetaEntity& entitaet) {
    return eigenschaft(entitaet, datenartkey::oXMLRootElementName);
}

std::string getoXMLSchemaSpecificationVersion(const IMetaEntity& entitaet) {
    return eigenschaft(entitaet, datenartkey::oXMLSchemaSpecificationVersion);
}

bool isoXMLRootGroupLevelAsRoot(const IMetaEntity& entitaet) {
    return eigenschaft(entitaet, datenartkey::oXMLRootGroupLevelAsRoot);
}

bool isTransientField(const IMetaEntity& entitaet) {
    return eigenschaft(entitaet, feldkey::transientField);
}

void wirfValidatorException(const std::string& text, const IMetaDataValidierung& meta) {
    throw ValidatorException(meta.getAnwendung(), meta.getAppVersion(), meta.getDatenart(), text);
}

RtInternalIdentifier toRtInternalIdentifier(const IIdentifier& feld, const IMetaDataValidierung& meta) {
    return {meta.getUniqueName(feld.getPfad()), feld.getIndizes(), feld.getUsb()};
}

std::optional<RtInternalIdentifier> getUmgebendeGruppe(const RtInternalIdentifier& id,
                                                       const IMetaDataValidierung& meta) {
    // The identifier carries the unique name, so the path is looked up and passed along.
    return id.getUebergeordnet(meta.getPfadName(id.getPfadName()));
}

std::string getGruppenPfad(const std::string& name, const IMetaDataValidierung& meta) {
    const std::string& pfad = meta.getPfadName(name);
    return meta.isContainer(pfad) ? pfad : getUebergeordnetenPfad(pfad);
}

}  // namespace olvernrules_48_0
