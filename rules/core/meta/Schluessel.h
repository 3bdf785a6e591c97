#pragma once

// Every property key, with the entity that answers it and the type held under it. A wrong `any_cast` fails only at
// run time, so callers never write one:
//
//     const std::string& pfad = lies(feld, feldkey::pfadName);
//     if (const long* maxIndex = liesOptional(container, containerkey::maxIndex)) ...
//     const IMetaFeld* feld = suche(datenart, KEY_MetaFeld, "/Wurzel/Feld");

#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "rules/core/meta/IMetaContainer.h"
#include "rules/core/meta/IMetaDatenartVZApp.h"
#include "rules/core/meta/IMetaFeld.h"

namespace olvernrules_48_0 {

/// The text of a key. It converts to `std::string`, so it can be passed to `getWert` and `getWertParams`.
struct SchluesselText {
    std::string_view text;

    operator std::string() const { return std::string(text); }
    friend bool operator==(const SchluesselText& schluessel, const std::string& key) { return schluessel.text == key; }
};

/// A key under which an `Entity` holds a `T`.
template <class Entity, class T>
struct Schluessel : SchluesselText {
    constexpr explicit Schluessel(std::string_view name) : SchluesselText{name} {}
};

/// A key under which a data kind looks up a name and answers a `T`.
template <class T>
struct SuchSchluessel : SchluesselText {
    constexpr explicit SuchSchluessel(std::string_view name) : SchluesselText{name} {}
};

/// The property, which lives as long as the entity. Throws `boost::bad_any_cast` when nothing is stored.
template <class Entity, class T>
const T& lies(const std::type_identity_t<Entity>& entitaet, const Schluessel<Entity, T>& schluessel) {
    return boost::any_cast<const T&>(entitaet.getWert(schluessel));
}

/// The property, or null when nothing is stored.
template <class Entity, class T>
const T* liesOptional(const std::type_identity_t<Entity>& entitaet, const Schluessel<Entity, T>& schluessel) {
    const boost::any& wert = entitaet.getWert(schluessel);
    return wert.empty() ? nullptr : &boost::any_cast<const T&>(wert);
}

/// What the data kind knows under `name`: null, or an empty map, when that is nothing.
template <class T>
T suche(const IMetaDatenartVZApp& datenart, const SuchSchluessel<T>& schluessel, const std::string& name) {
    const boost::any wert = datenart.getWertParams(schluessel, {name});
    return wert.empty() ? T{} : boost::any_cast<T>(wert);
}

using Annotationen = std::map<std::string, std::string>;
/// Enumeration value -> category -> text.
using KategorieTexte = std::map<std::string, std::map<std::string, std::string>>;
/// One index for each entry of the field's "MaxIndices" -> the two SbKz texts.
using SbKzTabelle = std::map<std::vector<long>, std::pair<std::string, std::string>>;

/// A container by its path.
inline constexpr SuchSchluessel<const IMetaContainer*> KEY_MetaContainer{"MetaContainer"};
/// A field by its path (a text that begins with '/') or its unique name.
inline constexpr SuchSchluessel<const IMetaFeld*> KEY_MetaFeld{"MetaFeld"};
/// A field by its unique name. Answered, but not listed by `getSchluessel`.
inline constexpr SuchSchluessel<const IMetaFeld*> KEY_MetaFeldUnique{"MetaFeldEindeutig"};

namespace datenartkey {

template <class T>
using Key = Schluessel<IMetaDatenartVZApp, T>;

inline constexpr Key<std::string> datenart{"Datenart"};
inline constexpr Key<std::string> vz{"VZ"};                  ///< optional
inline constexpr Key<std::string> appVersion{"AppVersion"};  ///< optional
inline constexpr Key<std::string> anwendung{"Anwendung"};
inline constexpr Key<std::string> version{"Version"};
inline constexpr Key<std::string> branchUrsprung{"BranchUrsprung"};
inline constexpr Key<char> dezimaltrenner{"Dezimaltrenner"};
inline constexpr Key<bool> vzBasiert{"VZbasiert"};
inline constexpr Key<std::vector<const IMetaContainer*>> containerListe{"ContainerListe"};  ///< the roots
inline constexpr Key<const IXMLReader*> xmlReader{"XMLReader"};
inline constexpr Key<const IXMLWriter*> xmlWriter{"XMLWriter"};
inline constexpr Key<bool> indexFields{"IndexFields"};  ///< whether any container declares some
inline constexpr Key<bool> oXMLRootGroupLevelAsRoot{"oXMLRootGroupLevelAsRoot"};
inline constexpr Key<std::string> oXMLRootElementName{"oXMLRootElementName"};
inline constexpr Key<std::string> oXMLSchemaSpecificationVersion{"oXMLSchemaSpecificationVersion"};
inline constexpr Key<std::string> tqmNamespace{"TQMNamespace"};
inline constexpr Key<std::string> anhaengeVersion{"AnhaengeVersion"};
inline constexpr Key<std::string> anhaengeNamespace{"AnhaengeNamespace"};
inline constexpr Key<bool> k58tr{"K58TR"};
inline constexpr Key<Annotationen> annotation{"Annotation"};  ///< optional
/// For one annotation key: path -> value of every entity that carries it, the data kind itself under "".
inline constexpr SuchSchluessel<std::map<std::string, std::string>> allAnnotatedEntities{"ALL_AnnotatedEntities"};

}  // namespace datenartkey

namespace containerkey {

template <class T>
using Key = Schluessel<IMetaContainer, T>;

inline constexpr Key<std::string> name{"Name"};
inline constexpr Key<std::string> pfadName{"PfadName"};
inline constexpr Key<std::vector<const IMetaContainer*>> containerListe{"ContainerListe"};
inline constexpr Key<std::vector<const IMetaFeld*>> felderListe{"FelderListe"};
inline constexpr Key<std::vector<long>> maxIndices{"MaxIndices"};  ///< from the root down, 0 included
inline constexpr Key<long> maxIndex{"MaxIndex"};                   ///< optional
inline constexpr Key<long> maxUsb{"MaxUSB"};                       ///< optional
inline constexpr Key<const IMetaFeld*> usbIndexFeld{"USBIndexFeld"};
inline constexpr Key<const std::vector<const IMetaFeld*>*> indexFields{"IndexFields"};
inline constexpr Key<Annotationen> annotation{"Annotation"};  ///< optional

}  // namespace containerkey

namespace feldkey {

template <class T>
using Key = Schluessel<IMetaFeld, T>;

inline constexpr Key<std::string> name{"Name"};
inline constexpr Key<std::string> pfadName{"PfadName"};
inline constexpr Key<std::string> uniqueName{"UniqueName"};
inline constexpr Key<long> maxZeile{"MaxZeile"};
/// The maxima of the enclosing containers that have one, then the field's rows.
inline constexpr Key<std::vector<long>> maxIndices{"MaxIndices"};
inline constexpr Key<int> validierung{"Validierung"};  ///< the field's internal number
inline constexpr Key<char> dezimalTrenner{"DezimalTrenner"};
inline constexpr Key<std::string> formatKennzeichen{"FormatKennzeichen"};
inline constexpr Key<std::string> sonderdruck{"Sonderdruck"};
inline constexpr Key<std::string> eingefuegtKennzeichen{"EingefuegtKennzeichen"};
inline constexpr Key<bool> ersteSeiteFeld{"ErsteSeiteFeld"};
inline constexpr Key<std::string> vordruckZeilennummer{"VordruckZeilennummer"};
inline constexpr Key<bool> explicitlyMandatory{"ExplicitlyMandatory"};
inline constexpr Key<bool> transientField{"TransientField"};
inline constexpr Key<std::vector<long>> sbKzRepetition1{"SbKzRepetition1"};  ///< optional
inline constexpr Key<SbKzTabelle> sbKz{"SbKz"};
inline constexpr Key<const IMetaFeld*> indexFieldRequired4SbKzQuery{"IndexFieldRequired4SbKzQuery"};
inline constexpr Key<bool> indexField{"IndexField"};
inline constexpr Key<int> hierarchyLevel4UsbMapping{"HierarchyLevel4UsbMapping"};
inline constexpr Key<Annotationen> annotation{"Annotation"};  ///< optional

// The properties of the field's format. Apart from the first two, they are stored only for the types they apply to.
inline constexpr Key<std::string> feldtyp{"Feldtyp"};
inline constexpr Key<KategorieTexte> enumerationCategoryValues{"EnumerationCategoryValues"};
inline constexpr Key<int> minLaenge{"MinLaenge"};
inline constexpr Key<int> maxLaenge{"MaxLaenge"};
inline constexpr Key<std::string> fehlertext{"Fehlertext"};
inline constexpr Key<int> nachkommastellen{"Nachkommastellen"};
inline constexpr Key<std::string> format{"Format"};
inline constexpr Key<std::string> wertWahr{"WertWahr"};
inline constexpr Key<std::string> wertFalsch{"WertFalsch"};
inline constexpr Key<std::vector<std::string>> enumerationWerte{"EnumerationWerte"};
inline constexpr Key<std::vector<std::string>> enumerationOberflaechenwerte{"EnumerationOberflaechenwerte"};
inline constexpr Key<std::string> sValue{"SValue"};

// Listed, but never stored.
inline constexpr SchluesselText enumerationFreitextBezeichnung{"EnumerationFreitextBezeichnung"};
inline constexpr SchluesselText interneNr{"InterneNr"};

}  // namespace feldkey

}  // namespace olvernrules_48_0
