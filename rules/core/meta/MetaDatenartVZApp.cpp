#include "rules/core/meta/MetaDatenartVZApp.h"

#include <cstdint>
#include <stdexcept>

#include "rules/core/identifiers/Pfade.h"
#include "rules/core/meta/MetaContainer.h"
#include "rules/core/meta/MetaDataValidierungIntern.h"
#include "rules/core/meta/MetaFeld.h"
#include "rules/core/support/IIdentifier.h"

namespace olvernrules_48_0 {
namespace {

constexpr SchluesselText schluesselTabelle[] = {
    datenartkey::datenart,
    datenartkey::vz,
    datenartkey::appVersion,
    datenartkey::anwendung,
    datenartkey::version,
    datenartkey::branchUrsprung,
    datenartkey::dezimaltrenner,
    datenartkey::vzBasiert,
    KEY_MetaContainer,
    datenartkey::containerListe,
    KEY_MetaFeld,
    datenartkey::xmlReader,
    datenartkey::xmlWriter,
    datenartkey::indexFields,
    datenartkey::oXMLRootGroupLevelAsRoot,
    datenartkey::oXMLRootElementName,
    datenartkey::oXMLSchemaSpecificationVersion,
    datenartkey::tqmNamespace,
    datenartkey::anhaengeVersion,
    datenartkey::anhaengeNamespace,
    datenartkey::k58tr,
    datenartkey::annotation,
    datenartkey::allAnnotatedEntities,
};

std::string bildeName(const DatenartInfo& satz) {
    std::string stand;
    if (satz.vzBasiert) {
        stand = std::to_string(satz.vz);
    } else if (hatText(satz.appVersion)) {
        stand = satz.appVersion;
    }
    return std::string(satz.anwendung) + "_" + satz.datenart + "_" + stand + "_" + satz.laufzeitVersion;
}

[[noreturn]] void parameterFehlt(const std::string& konstante) {
    throw std::runtime_error("Fuer den Schluessel '" + konstante +
                             "' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams().");
}

const std::string& gesuchterName(const std::vector<boost::any>& params, const std::string& rolle) {
    if (params.size() != 1) throw std::runtime_error("Anzahl der Parameter muss 1 sein");
    return textParameter(params.front(), rolle);
}

template <class Map>
auto findeOderNull(const Map& map, const std::string& key) {
    const auto eintrag = map.find(key);
    return eintrag == map.end() ? nullptr : std::to_address(eintrag->second);
}

}  // namespace

MetaDatenartVZApp::MetaDatenartVZApp(const DatenartInfo& satz, const FeldInfo* const* feldTabellen,
                                     const ContainerInfo* containerTabelle, ITableCache* tabellen)
    : name_(bildeName(satz)),
      entity_(schluesselTabelle),
      tabellen_(tabellen),
      bezugszeitpunkt_(boost::gregorian::date(static_cast<std::uint16_t>(satz.bezugsjahr), 1, 1)) {
    bool hatIndexFields = false;
    for (auto* zeile = containerTabelle; zeile != nullptr && zeile->pfadName != nullptr; ++zeile) {
        addContainer(*zeile);
        hatIndexFields = hatIndexFields || hatText(zeile->indexFields);
    }
    for (auto* tabelle = feldTabellen; tabelle != nullptr && *tabelle != nullptr; ++tabelle) {
        for (auto* zeile = *tabelle; zeile->pfadName != nullptr; ++zeile) addFeld(*zeile);
    }
    verbindeUsbIndexFelder();
    for (const auto& [pfad, container] : containerNachPfad_) container->setListen();
    setEigenschaften(satz, hatIndexFields);
    validierung_ = std::make_unique<MetaDataValidierungIntern>(this, satz.dezimaltrenner, &usbIndexFeldNamen_, satz.vz,
                                                               &bezugszeitpunkt_, &maxUsbNachName_, &maxZeileNachName_);
}

MetaDatenartVZApp::~MetaDatenartVZApp() = default;

void MetaDatenartVZApp::addContainer(const ContainerInfo& zeile) {
    const std::string pfad = zeile.pfadName;
    auto& container = containerNachPfad_[pfad];
    container = std::make_unique<MetaContainer>(zeile, sammleAnnotationen(zeile.annotationen, pfad));

    MetaContainer* eltern = nullptr;
    if (const std::string darueber = getUebergeordnetenPfad(pfad); darueber.empty()) {
        wurzelContainer_.push_back(container.get());
        if (hatText(zeile.usbIndexFeld)) container->setUsbIndexFeldPfad(zeile.usbIndexFeld);
    } else {
        eltern = containerNachPfad_.at(darueber).get();
        eltern->addContainer(container.get());
    }
    container->setMaxIndices(eltern, static_cast<int>(zeile.maxIndex));
    maxUsbNachName_[pfad] = getMaxUsb(pfad);
}

void MetaDatenartVZApp::addFeld(const FeldInfo& zeile) {
    const std::string pfad = zeile.pfadName;
    auto& feld = felderNachPfad_[pfad];
    feld = std::make_unique<MetaFeld>(this, zeile, sammleAnnotationen(zeile.annotationen, pfad));
    felderNachUniqueName_[zeile.uniqueName] = feld.get();
    containerNachPfad_.at(getUebergeordnetenPfad(pfad))->addFeld(feld.get());
    feld->berechneIndizes(this);
    maxUsbNachName_[zeile.uniqueName] = getMaxUsb(pfad);
    maxZeileNachName_[zeile.uniqueName] = static_cast<int>(zeile.maxZeile);
}

void MetaDatenartVZApp::verbindeUsbIndexFelder() {
    for (MetaContainer* wurzel : wurzelContainer_) {
        const std::string pfad = wurzel->getUsbIndexFeldPfad();
        if (pfad.empty()) continue;
        usbIndexFeldNamen_.push_back(getLetzterPfadSchritt(pfad));
        const IMetaFeld* feld = findeOderNull(felderNachPfad_, pfad);
        wurzel->setWert(containerkey::usbIndexFeld, feld);
    }
}

void MetaDatenartVZApp::setEigenschaften(const DatenartInfo& satz, bool hatIndexFields) {
    entity_.setze(datenartkey::datenart, satz.datenart);
    if (satz.vz != 0) entity_.setze(datenartkey::vz, std::to_string(satz.vz));
    if (hatText(satz.appVersion)) entity_.setze(datenartkey::appVersion, satz.appVersion);
    entity_.setze(datenartkey::vzBasiert, satz.vzBasiert);
    entity_.setze(datenartkey::anwendung, satz.anwendung);
    entity_.setze(datenartkey::version, satz.version);
    entity_.setze(datenartkey::branchUrsprung, satz.branchUrsprung);
    entity_.setze(datenartkey::dezimaltrenner, satz.dezimaltrenner);
    entity_.setze(datenartkey::containerListe, {wurzelContainer_.begin(), wurzelContainer_.end()});
    entity_.setze(datenartkey::indexFields, hatIndexFields);
    entity_.setze(datenartkey::k58tr, satz.k58tr);
    entity_.setze(datenartkey::xmlReader, nullptr);
    entity_.setze(datenartkey::xmlWriter, nullptr);
    entity_.setze(datenartkey::oXMLRootGroupLevelAsRoot, satz.oXMLRootGroupLevelAsRoot);
    entity_.setze(datenartkey::oXMLRootElementName, satz.oXMLRootElementName);
    entity_.setze(datenartkey::oXMLSchemaSpecificationVersion, satz.oXMLSchemaSpecificationVersion);
    entity_.setze(datenartkey::tqmNamespace, satz.tqmNamespace);
    entity_.setze(datenartkey::anhaengeVersion, satz.anhaengeVersion);
    entity_.setze(datenartkey::anhaengeNamespace, satz.anhaengeNamespace);
    if (Annotationen annotationen = sammleAnnotationen(satz.annotationen, ""); !annotationen.empty()) {
        entity_.setze(datenartkey::annotation, std::move(annotationen));
    }
}

Annotationen MetaDatenartVZApp::sammleAnnotationen(const AnnotationInfo* liste, const std::string& pfad) {
    Annotationen annotationen;
    for (auto* annotation = liste; annotation != nullptr && annotation->name != nullptr; ++annotation) {
        const char* wert = annotation->wert != nullptr ? annotation->wert : "";
        annotationen[annotation->name] = wert;
        annotierteEntitaeten_[annotation->name][pfad] = wert;
    }
    return annotationen;
}

int MetaDatenartVZApp::getMaxUsb(const std::string& pfad) const {
    const MetaContainer& wurzel = *containerNachPfad_.at(getPfadPraefix(pfad, 0));
    const long* maxUsb = liesOptional(wurzel, containerkey::maxUsb);
    return maxUsb != nullptr ? static_cast<int>(*maxUsb) : ohneUsb;
}

const boost::any& MetaDatenartVZApp::getWert(const std::string& key) const {
    if (key == KEY_MetaContainer) parameterFehlt("KEY_MetaContainer");
    if (key == KEY_MetaFeld) parameterFehlt("KEY_MetaFeld");
    if (key == KEY_MetaFeldUnique) parameterFehlt("KEY_MetaFeldUnique");
    return entity_.getWert(key);
}

boost::any MetaDatenartVZApp::getWertParams(const std::string& key, const std::vector<boost::any>& params) const {
    if (key == KEY_MetaFeld) return static_cast<const IMetaFeld*>(findeFeld(gesuchterName(params, "Feldpfad")));
    if (key == KEY_MetaContainer) {
        return static_cast<const IMetaContainer*>(findeContainer(gesuchterName(params, "Pfadname")));
    }
    if (key == KEY_MetaFeldUnique) {
        return static_cast<const IMetaFeld*>(findeFeldEindeutig(gesuchterName(params, "UniqueName")));
    }
    if (key == datenartkey::annotation) return entity_.getWertParams(key, params);
    if (key == datenartkey::allAnnotatedEntities) {
        const auto entitaeten = annotierteEntitaeten_.find(MetaEntity::getAnnotationKey(params));
        return entitaeten == annotierteEntitaeten_.end() ? boost::any() : boost::any(entitaeten->second);
    }
    return getWert(key);
}

void MetaDatenartVZApp::setXMLReader(const IXMLReader* reader) {
    if (reader != xmlReader_.get()) xmlReader_.reset(reader);
    entity_.setze(datenartkey::xmlReader, reader);
}

void MetaDatenartVZApp::setXMLWriter(const IXMLWriter* writer) {
    if (writer != xmlWriter_.get()) xmlWriter_.reset(writer);
    entity_.setze(datenartkey::xmlWriter, writer);
}

ITableCache& MetaDatenartVZApp::getTableCache() const {
    if (tabellen_ == nullptr) {
        throw std::runtime_error(
            "MetaDatenartVZApp::getTableCache() has been called although the generated code has not provided any "
            "ITableCache. This should not happen.");
    }
    return *tabellen_;
}

const MetaFeld* MetaDatenartVZApp::findeFeld(const std::string& pfadOderUniqueName) const {
    if (pfadOderUniqueName.starts_with('/')) return findeOderNull(felderNachPfad_, pfadOderUniqueName);
    return findeFeldEindeutig(pfadOderUniqueName);
}

const MetaFeld* MetaDatenartVZApp::findeFeldEindeutig(const std::string& uniqueName) const {
    return findeOderNull(felderNachUniqueName_, uniqueName);
}

const MetaContainer* MetaDatenartVZApp::findeContainer(const std::string& pfad) const {
    return findeOderNull(containerNachPfad_, pfad);
}

}  // namespace olvernrules_48_0
