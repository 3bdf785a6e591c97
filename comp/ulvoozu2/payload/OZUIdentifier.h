#pragma once

#include <concepts>
#include <string>
#include <utility>
#include <vector>

#include "host/api/IPrintDaten.h"
#include "rules/core/support/IIdentifier.h"

namespace olvernrules_48_0 {
class IMetaDatenartVZApp;
}

namespace ulvo::ozu2 {

using olvernrules_48_0::IIdentifier;
using olvernrules_48_0::IMetaDatenartVZApp;
using olvernrules_48_0::ohneUsb;

/// Orders identifiers by the bytes of the path, then by Usb number, then by indices. It takes any kind of identifier,
/// so a map is searched without a copy of the key.
struct IdentifierOrdnung {
    using is_transparent = void;

    template <typename Links, typename Rechts>
    bool operator()(const Links& links, const Rechts& rechts) const {
        if (const int pfade = links.getPfad().compare(rechts.getPfad()); pfade != 0) return pfade < 0;
        if (links.getUsb() != rechts.getUsb()) return links.getUsb() < rechts.getUsb();
        return links.getIndizes() < rechts.getIndizes();
    }
};

/// One instance of a field in a payload, for the rules runtime and for the print engine alike.
///
/// The first index belongs to the first path step, the last to the field's own step, those between to the repeated
/// groups between them. There is always at least one: what takes indices from outside applies `pruefeIndizes`.
class OZUIdentifier final : public IIdentifier, public plugin2::iface::IPrintIdentifier {
public:
    /// The empty path with the indices {1, 1}.
    OZUIdentifier() = default;
    OZUIdentifier(std::string pfad, std::vector<int> indizes, int usb = ohneUsb);
    /// The first instance of `pfad`: one index for each step, or else {1, 1}.
    /// (A template, so that the index list {1} is never taken for the flag.)
    OZUIdentifier(std::string pfad, std::same_as<bool> auto indexJeSchritt) : pfad_(std::move(pfad)) {
        if (indexJeSchritt) setzeIndexJeSchritt();
    }
    explicit OZUIdentifier(const IIdentifier& feld);
    /// Null gives the default identifier.
    explicit OZUIdentifier(const IIdentifier* feld);
    /// The first instance of the field of this name; throws like `getPfadName`.
    OZUIdentifier(std::string feldName, const IMetaDatenartVZApp& meta);

    void assign(const IIdentifier& feld);

    const std::string& getPfad() const override { return pfad_; }
    const std::vector<int>& getIndizes() const override { return indizes_; }
    int getUsb() const override { return usb_; }
    [[nodiscard]] IIdentifier* clone() const override;
    /// Always "DEFAULT".
    const std::string& getIndexLieferung() const override;

    bool operator<(const IIdentifier& other) const { return IdentifierOrdnung{}(*this, other); }
    bool operator==(const IIdentifier& other) const;
    bool operator==(const OZUIdentifier& other) const { return *this == static_cast<const IIdentifier&>(other); }

    /// Throws `std::invalid_argument` for an empty list.
    static void pruefeIndizes(const std::vector<int>& indizes);

private:
    void setzeIndexJeSchritt();

    std::string pfad_;
    std::vector<int> indizes_{1, 1};
    int usb_ = ohneUsb;
};

/// An index as findings and indexed paths show it: a row that was not found is 0.
std::string toIndexText(int index);

/// A Usb number as findings and short forms show it.
std::string toUsbText(int usb);

/// /A/B/C with {1, 3} gives /A[1]/B[*]/C[3]; a path without '/' gives "".
std::string toIndexedXPath(const IIdentifier& feld);

/// /A/B/C with {1, 3} gives C/1.3, and with the Usb number 2 C/1.3@2.
std::string toKurzkennung(const IIdentifier& feld);

/// What follows the last '/', or the whole path.
std::string getLetzterPfadteil(const IIdentifier& feld);

/// The path of the field of this name. Throws `std::runtime_error` when the meta data cannot tell.
std::string getPfadName(std::string feldName, const IMetaDatenartVZApp& meta);

}  // namespace ulvo::ozu2
