#include "host/api/print/DataSetServiceULvODataImpl.h"

#include <memory>

namespace ulvo::print2 {
namespace {

using plugin2::iface::IPrintDaten;
using plugin2::iface::IPrintDatenIterator;
using plugin2::iface::IPrintIdentifier;

BaseIntrusivePtr<DataItem> describe(const IPrintDaten& daten, const IPrintIdentifier& feld) {
    DataItem::Angaben angaben{.kennung = daten.getXPath(&feld),
                              .sachbereich = daten.getSbKzErsterTeil(&feld),
                              .kennzahl = daten.getSbKz(&feld),
                              .mzi = feld.getIndizes().back(),
                              .hatUsb = feld.getUsb() >= 0};
    angaben.eigenschaften.setStringVariable("Feldtyp", daten.getFeldtyp(&feld));
    return makeObject<DataItem>(std::move(angaben));
}

}  // namespace

std::string_view DataSetServiceULvODataImpl::getDataSetServiceName() {
    return "DataSetServiceULvOData";
}

bool DataSetServiceULvODataImpl::getDataField(const std::string& id, BaseIntrusivePtr<DataField>& field) const {
    std::string pfad;
    if (daten_ == nullptr || !daten_->getPfadName(id, pfad)) return false;

    // `createIteratorAb` would miss a field whose first row is not row 1, or that carries a Usb number.
    for (const std::unique_ptr<IPrintDatenIterator> entry{daten_->createIterator()}; entry->hasNext(); entry->next()) {
        const IPrintIdentifier& feld = *entry->getIdentifier();
        if (feld.getPfad() == pfad) {
            field = makeObject<DataItemDataField>(entry->getWert(), describe(*daten_, feld));
            return true;
        }
    }
    return false;
}

}  // namespace ulvo::print2
