/*
 * Gives Usb numbers running internal numbers and translates them back. Without index fields one
 * table serves all identifiers. With them, there is a table per first path step and first index:
 * registriere fills it from the values of the index fields, and vergebeNummer adds numbers for
 * instances that have none yet. All tables draw on one counter, so a newly drawn number differs
 * from those given before.
 */
#include "rules/core/iteration/UsbNummernAbbildung.h"

#include <boost/lexical_cast.hpp>

#include "rules/core/identifiers/Pfade.h"
#include "rules/core/iteration/MetaZugriff.h"
#include "rules/core/meta/IMetaDataValidierung.h"
#include "rules/core/support/Nachschlagen.h"
#include "rules/core/support/Text.h"

namespace olvernrules_48_0 {

namespace {

bool isMarkierung(int usb) {
    return usb == INDEX_BELIEBIG || usb == USB_OHNE_NUMMERIERUNG;
}

int ersterIndex(const RtInternalIdentifier& id) {
    return id.getIndizes().empty() ? INDEX_BELIEBIG : id.getIndizes().front();
}

}  // namespace

UsbNummernAbbildung::UsbNummernAbbildung(const IMetaDataValidierung* meta)
    : meta_(meta), jeGruppe_(hatEintraege(*meta)) {}

void UsbNummernAbbildung::registriere(const RtInternalIdentifier& id, const std::string& wert) {
    if (!jeGruppe_) {
        internFuer(id.getUsb());
        return;
    }
    if (indexOf(*meta_->getFeldnamenListe(), id.getPfadName()) < 0) return;

    // Equal values share one internal number across groups. Text that is not a number makes
    // lexical_cast throw boost::bad_lexical_cast.
    const int intern = internFuer(boost::lexical_cast<int>(wert));
    Zuordnung& zuordnung = zuordnungen_[{formular(id), ersterIndex(id)}];
    if (zuordnung.internNachUsb.emplace(intern, id.getUsb()).second) {
        zuordnung.usbNachIntern[id.getUsb()] = intern;
    } else {
        // A value repeated within the group keeps its first Usb number. A second Usb number with
        // that value gets no entry here, and vergebeNummer draws a fresh one for it.
        neueNummernJeGruppe_ = true;
    }
}

int UsbNummernAbbildung::vergebeNummer(const RtInternalIdentifier& id) {
    const int usb = id.getUsb();
    if (isMarkierung(usb) || meta_->getUsbEbene(id.getPfadName()) == USB_OHNE_NUMMERIERUNG) return usb;
    if (!jeGruppe_) return internFuer(usb);

    const int instanz = ersterIndex(id);
    // An open instance counts as the first one.
    Zuordnung& zuordnung = zuordnungen_[{formular(id), instanz == INDEX_BELIEBIG ? 1 : instanz}];
    const auto [eintrag, neu] = zuordnung.usbNachIntern.try_emplace(usb);
    if (neu) {
        neueNummernJeGruppe_ = true;
        eintrag->second = ++zaehler_;
        zuordnung.internNachUsb[eintrag->second] = usb;
    }
    return eintrag->second;
}

std::set<RtInternalIdentifier> UsbNummernAbbildung::bildeRelevanteAb(const std::set<RtExternalIdentifier>& relevante) {
    std::set<RtInternalIdentifier> abgebildet;
    for (const auto& feld : relevante) {
        RtInternalIdentifier id(feld.getPfad(), feld.getIndizes(), feld.getUsb());
        id.setUsb(vergebeNummer(id));
        abgebildet.insert(std::move(id));
    }
    return abgebildet;
}

int UsbNummernAbbildung::getExterneNummer(const RtInternalIdentifier& id) const {
    const int intern = id.getUsb();
    if (isMarkierung(intern)) return intern;
    if (!jeGruppe_) return wertOder(internNachNummer_, intern, 1);
    const auto zuordnung = zuordnungen_.find({formular(id), ersterIndex(id)});
    return zuordnung == zuordnungen_.end() ? 1 : wertOder(zuordnung->second.internNachUsb, intern, 1);
}

// Looks only in the table that internFuer fills; numbers that vergebeNummer drew for a group are
// not in it and give 0.
std::string UsbNummernAbbildung::getExterneNummerText(int intern) const {
    return toString(wertOder(internNachNummer_, intern, 0));
}

std::string UsbNummernAbbildung::formular(const RtInternalIdentifier& id) const {
    return getErsterPfadSchritt(meta_->getPfadName(id.getPfadName()));
}

// try_emplace does lookup and insertion in one step: a known number returns its earlier internal
// number, and only a new one advances the counter.
int UsbNummernAbbildung::internFuer(int nummer) {
    const auto [eintrag, neu] = nummerNachIntern_.try_emplace(nummer);
    if (neu) {
        eintrag->second = ++zaehler_;
        internNachNummer_[eintrag->second] = nummer;
    }
    return eintrag->second;
}

}  // namespace olvernrules_48_0
