#include "rules/core/meta/MetaContainer.h"

#include "rules/core/identifiers/Pfade.h"
#include "rules/core/support/Text.h"

namespace olvernrules_48_0 {
namespace {

constexpr SchluesselText schluesselTabelle[] = {
    containerkey::name,        containerkey::pfadName,   containerkey::containerListe, containerkey::felderListe,
    containerkey::maxIndices,  containerkey::maxIndex,   containerkey::maxUsb,         containerkey::usbIndexFeld,
    containerkey::indexFields, containerkey::annotation,
};

}  // namespace

MetaContainer::MetaContainer(const ContainerInfo& zeile, const Annotationen& annotationen)
    : entity_(schluesselTabelle) {
    entity_.setze(containerkey::name, getLetzterPfadSchritt(zeile.pfadName));
    entity_.setze(containerkey::pfadName, zeile.pfadName);
    if (zeile.maxIndex != 0) entity_.setze(containerkey::maxIndex, zeile.maxIndex);
    if (zeile.maxUSB != nichtAngegeben) entity_.setze(containerkey::maxUsb, zeile.maxUSB);
    entity_.setze(containerkey::usbIndexFeld, nullptr);
    entity_.setze(containerkey::indexFields, &indexFelder_);
    if (!annotationen.empty()) entity_.setze(containerkey::annotation, annotationen);
    if (hatText(zeile.indexFields)) split(zeile.indexFields, ',', indexFeldNamen_);
}

const std::string& MetaContainer::getName() const {
    return lies(*this, containerkey::name);
}

boost::any MetaContainer::getWertParams(const std::string& key, const std::vector<boost::any>& params) const {
    return key == containerkey::annotation ? entity_.getWertParams(key, params) : getWert(key);
}

void MetaContainer::addFeld(const IMetaFeld* feld) {
    if (indexOf(indexFeldNamen_, feld->getName()) >= 0 ||
        indexOf(indexFeldNamen_, lies(*feld, feldkey::pfadName)) >= 0) {
        indexFelder_.push_back(feld);
    }
    felder_.push_back(feld);
}

void MetaContainer::setMaxIndices(const IMetaContainer* eltern, int maxIndex) {
    auto maxIndices = eltern != nullptr ? lies(*eltern, containerkey::maxIndices) : std::vector<long>();
    maxIndices.push_back(maxIndex);
    entity_.setze(containerkey::maxIndices, std::move(maxIndices));
}

void MetaContainer::setListen() {
    entity_.setze(containerkey::containerListe, untercontainer_);
    entity_.setze(containerkey::felderListe, felder_);
}

}  // namespace olvernrules_48_0
