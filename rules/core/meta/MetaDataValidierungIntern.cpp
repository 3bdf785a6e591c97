#include "rules/core/meta/MetaDataValidierungIntern.h"

#include <stdexcept>

#include "rules/core/meta/MetaContainer.h"
#include "rules/core/meta/MetaDatenartVZApp.h"
#include "rules/core/meta/MetaFeld.h"
#include "rules/core/support/IIdentifier.h"
#include "rules/core/support/Nachschlagen.h"

namespace olvernrules_48_0 {
namespace {

[[noreturn]] void nichtDefiniert(const std::string& was, const std::string& name) {
    throw std::invalid_argument(was + " <" + name + "> in Regelmenge nicht definiert");
}

}  // namespace

MetaDataValidierungIntern::MetaDataValidierungIntern(const MetaDatenartVZApp* meta, char dezimaltrenner,
                                                     const std::vector<std::string>* usbIndexFeldNamen,
                                                     std::uint32_t vz, const boost::posix_time::ptime* bezugszeitpunkt,
                                                     const std::map<std::string, int>* maxUsbNachName,
                                                     const std::map<std::string, int>* maxZeileNachName)
    : meta_(meta),
      dezimaltrenner_(dezimaltrenner),
      usbIndexFeldNamen_(usbIndexFeldNamen),
      vz_(vz),
      bezugszeitpunkt_(bezugszeitpunkt),
      maxUsbNachName_(maxUsbNachName),
      maxZeileNachName_(maxZeileNachName),
      vzBasiert_(lies(*meta, datenartkey::vzBasiert)),
      k58tr_(lies(*meta, datenartkey::k58tr)),
      hatIndexFields_(lies(*meta, datenartkey::indexFields)) {}

const std::string& MetaDataValidierungIntern::getAnwendung() const {
    return lies(*meta_, datenartkey::anwendung);
}

const std::string& MetaDataValidierungIntern::getDatenart() const {
    return lies(*meta_, datenartkey::datenart);
}

const std::string& MetaDataValidierungIntern::getVZ() const {
    return lies(*meta_, datenartkey::vz);
}

const std::string& MetaDataValidierungIntern::getAppVersion() const {
    return lies(*meta_, datenartkey::appVersion);
}

const std::string& MetaDataValidierungIntern::getVersion() const {
    return lies(*meta_, datenartkey::version);
}

int MetaDataValidierungIntern::getVZJahr() const {
    return vzBasiert_ ? static_cast<int>(vz_) : jahrOhneVZ;
}

const std::string& MetaDataValidierungIntern::getPfadName(const std::string& name) const {
    if (const MetaFeld* feld = meta_->findeFeldEindeutig(name)) return feld->getPfadName();
    return lies(verlangeContainer(name), containerkey::pfadName);
}

const std::string& MetaDataValidierungIntern::getUniqueName(const std::string& name) const {
    if (const MetaFeld* feld = meta_->findeFeld(name)) return feld->getUniqueName();
    // The container's own copy of the path, since the argument may be a temporary.
    if (const MetaContainer* container = meta_->findeContainer(name)) return lies(*container, containerkey::pfadName);
    nichtDefiniert("Feld", name);
}

bool MetaDataValidierungIntern::isFeld(const std::string& name) const {
    return meta_->findeFeld(name) != nullptr;
}

bool MetaDataValidierungIntern::isContainer(const std::string& name) const {
    return meta_->findeContainer(name) != nullptr;
}

const std::vector<long>& MetaDataValidierungIntern::getMaxIndices(const IMetaEntity& entitaet) const {
    // Fields and containers share this key.
    return boost::any_cast<const std::vector<long>&>(entitaet.getWert(feldkey::maxIndices));
}

const std::vector<long>& MetaDataValidierungIntern::getMaxIndices(const std::string& uniqueName) const {
    return verlangeFeld(uniqueName).getMaxIndices();
}

const std::vector<long>& MetaDataValidierungIntern::getContainerMaxIndices(const std::string& pfad) const {
    return lies(verlangeContainer(pfad), containerkey::maxIndices);
}

int MetaDataValidierungIntern::getValidierung(const std::string& uniqueName) const {
    return lies(verlangeFeld(uniqueName), feldkey::validierung);
}

bool MetaDataValidierungIntern::isEindeutig(const std::string& name) const {
    return meta_->findeFeldEindeutig(name) != nullptr;
}

const std::vector<const IMetaFeld*>* MetaDataValidierungIntern::getIndexFields(const std::string& pfad) const {
    return lies(verlangeContainer(pfad), containerkey::indexFields);
}

bool MetaDataValidierungIntern::isIndexField(const std::string& uniqueName) const {
    const MetaFeld* feld = meta_->findeFeldEindeutig(uniqueName);
    return feld != nullptr && feld->isIndexField();
}

bool MetaDataValidierungIntern::isExplicitlyMandatory(const std::string& name) const {
    const MetaFeld* feld = meta_->findeFeld(name);
    return feld != nullptr && lies(*feld, feldkey::explicitlyMandatory);
}

const IMetaFeld& MetaDataValidierungIntern::getMetaFeld(const std::string& name) const {
    if (const MetaFeld* feld = meta_->findeFeld(name)) return *feld;
    throw std::invalid_argument("The set of fields does not contain <" + name + ">.");
}

std::set<std::string> MetaDataValidierungIntern::getContainerListe(const std::string& pfad) const {
    std::set<std::string> namen = getFelder(pfad);
    namen.merge(getUnterContainer(pfad));
    return namen;
}

std::set<std::string> MetaDataValidierungIntern::getUnterContainer(const std::string& pfad) const {
    std::set<std::string> pfade;
    if (const MetaContainer* container = meta_->findeContainer(pfad)) {
        for (const IMetaContainer* kind : lies(*container, containerkey::containerListe)) {
            pfade.insert(lies(*kind, containerkey::pfadName));
        }
    }
    return pfade;
}

std::set<std::string> MetaDataValidierungIntern::getFelder(const std::string& pfad) const {
    std::set<std::string> namen;
    if (const MetaContainer* container = meta_->findeContainer(pfad)) {
        for (const IMetaFeld* feld : lies(*container, containerkey::felderListe)) {
            namen.insert(lies(*feld, feldkey::uniqueName));
        }
    }
    return namen;
}

int MetaDataValidierungIntern::getUsbEbene(const std::string& name) const {
    return wertOder(*maxUsbNachName_, name, ohneUsb);
}

IFormatDefinition* MetaDataValidierungIntern::getFormatDefinition(const std::string& uniqueName) const {
    const MetaFeld* feld = meta_->findeFeldEindeutig(uniqueName);
    return feld != nullptr ? feld->getFormatDefinition() : nullptr;
}

int MetaDataValidierungIntern::getNummer(const std::string& uniqueName) const {
    return wertOder(*maxZeileNachName_, uniqueName, 0);
}

const MetaFeld& MetaDataValidierungIntern::verlangeFeld(const std::string& uniqueName) const {
    if (const MetaFeld* feld = meta_->findeFeldEindeutig(uniqueName)) return *feld;
    nichtDefiniert("Feld", uniqueName);
}

const MetaContainer& MetaDataValidierungIntern::verlangeContainer(const std::string& pfad) const {
    if (const MetaContainer* container = meta_->findeContainer(pfad)) return *container;
    nichtDefiniert("Container", pfad);
}

}  // namespace olvernrules_48_0
