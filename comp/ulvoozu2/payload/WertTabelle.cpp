#include "comp/ulvoozu2/payload/WertTabelle.h"

#include <utility>

namespace ulvo::ozu2 {
namespace {

/// An identifier with its members fetched once, rather than by a virtual call for each comparison of a search.
class Suchschluessel {
public:
    explicit Suchschluessel(const IIdentifier& feld)
        : pfad_(feld.getPfad()), indizes_(feld.getIndizes()), usb_(feld.getUsb()) {
        OZUIdentifier::pruefeIndizes(indizes_);
    }

    const std::string& getPfad() const { return pfad_; }
    const std::vector<int>& getIndizes() const { return indizes_; }
    int getUsb() const { return usb_; }

private:
    const std::string& pfad_;
    const std::vector<int>& indizes_;
    int usb_;
};

}  // namespace

WertTabelle::WertTabelle(WertMap werte) : eintraege_(std::make_shared<WertMap>(std::move(werte))) {}

const WertMap& WertTabelle::getEintraege() const {
    static const WertMap keine;
    return eintraege_ ? *eintraege_ : keine;
}

bool WertTabelle::contains(const IIdentifier& feld) const {
    return getEintraege().contains(Suchschluessel(feld));
}

std::string WertTabelle::get(const IIdentifier* feld) const {
    if (feld == nullptr) return {};
    const WertMap& eintraege = getEintraege();
    const auto eintrag = eintraege.find(Suchschluessel(*feld));
    return eintrag == eintraege.end() ? std::string() : eintrag->second;
}

void WertTabelle::set(OZUIdentifier feld, std::string wert) {
    WertMap& eintraege = eigeneEintraege();
    // The rows of a long list arrive in key order, so the end is mostly the right place and no search is needed.
    eintraege.insert_or_assign(eintraege.end(), std::move(feld), std::move(wert));
}

bool WertTabelle::insert(OZUIdentifier feld, std::string wert) {
    return eigeneEintraege().try_emplace(std::move(feld), std::move(wert)).second;
}

WertMap& WertTabelle::eigeneEintraege() {
    if (eintraege_.use_count() != 1) eintraege_ = std::make_shared<WertMap>(getEintraege());
    return *eintraege_;
}

}  // namespace ulvo::ozu2
