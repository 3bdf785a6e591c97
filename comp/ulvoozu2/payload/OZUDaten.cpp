/*
 * Keeps the field values of a block in one table, which lookups, iterators, the dump and the
 * comparison share. A write stores its own OZUIdentifier made from the given one, so the caller's
 * identifier need not live on, but it must have at least one index or the conversion throws.
 */
#include "comp/ulvoozu2/payload/OZUDaten.h"

#include "comp/ulvoozu2/Logging.h"
#include "comp/ulvoozu2/payload/OZUDatenIterator.h"

namespace ulvo::ozu2 {
namespace {

std::string verbinde(const std::vector<int>& indizes) {
    std::string text;
    for (const int index : indizes) {
        // A number never gives an empty text, so this is false only before the first index: {1, 3}
        // gives "1, 3".
        if (!text.empty()) text += ", ";
        text += std::to_string(index);
    }
    return text;
}

}  // namespace

std::string OZUDaten::getWert(const IIdentifier* feld) const {
    return werte_.get(feld);
}

std::string OZUDaten::getXPath(const IIdentifier* feld) const {
    // With the name "N", /A/B and {1, 2} give N/A[1]/B[2].
    return feld == nullptr ? std::string() : name_ + toIndexedXPath(*feld);
}

olvernrules_48_0::IDatenIterator* OZUDaten::createIterator() const {
    return new OZUDatenIterator(getWerte());
}

void OZUDaten::addWert(const IIdentifier& feld, std::string wert) {
    werte_.set(OZUIdentifier(feld), std::move(wert));
}

plugin2::iface::IPrintDatenIterator* OZUDaten::createPrintIterator() {
    return new OZUDatenIterator(getWerte());
}

void OZUDaten::dump() const {
    log(loglevel::debug, "OZUDaten  Nutzdaten mit ", getWerte().size(), " Feldern.");
    for (const auto& [feld, wert] : getWerte()) {
        log(loglevel::debug, "OZUDaten  ", feld.getPfad(), " (", verbinde(feld.getIndizes()), "), Usb: ", feld.getUsb(),
            ", Index Lieferung: ", feld.getIndexLieferung());
    }
}

bool OZUDaten::insertWert(const IIdentifier& feld, std::string wert) {
    return werte_.insert(OZUIdentifier(feld), std::move(wert));
}

bool OZUDaten::operator==(const OZUDaten& other) const {
    return name_ == other.name_ && kopf_ == other.kopf_ && getWerte() == other.getWerte();
}

}  // namespace ulvo::ozu2
