#pragma once

#include <string>
#include <utility>
#include <vector>

#include "rules/core/meta/DatenImpl.h"

namespace olvernrules_48_0::test {

/// A data set in a map, filled in one expression:
///
///     FakeDaten daten;
///     daten.set("/Kopf/Name", {1, 1}, "Meier").set("/Anlage/Betrag", {1, 1}, "1.50", 2);
class FakeDaten : public DatenImpl {
public:
    /// An instance keeps its first value.
    FakeDaten& set(std::string pfad, std::vector<int> indizes, std::string wert, int usb = ohneUsb) {
        addWert(RtExternalIdentifier(std::move(pfad), std::move(indizes), usb), std::move(wert));
        return *this;
    }

    /// The path with the indices in brackets, "/Kopf/Name[1,1]", and "@2" behind it for Usb 2.
    std::string getXPath(const IIdentifier* feld) const override { return beschreibe(*feld); }

    static std::string beschreibe(const IIdentifier& feld) {
        std::string indizes;
        for (const int index : feld.getIndizes()) indizes += (indizes.empty() ? "" : ",") + std::to_string(index);
        const std::string usb = feld.getUsb() == ohneUsb ? "" : "@" + std::to_string(feld.getUsb());
        return feld.getPfad() + "[" + indizes + "]" + usb;
    }
};

}  // namespace olvernrules_48_0::test
