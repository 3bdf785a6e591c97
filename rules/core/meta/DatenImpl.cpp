/*
 * Holds the values of a data set in one map sorted by external identifier. Storing and looking up
 * both convert the caller's identifier to that key type first. The iterator walks the map
 * directly, without a copy, while the path builder works from the identifier alone and does not
 * read the map.
 */
#include "rules/core/meta/DatenImpl.h"

#include <utility>
#include <vector>

#include "rules/core/support/Text.h"

namespace olvernrules_48_0 {
namespace {

class DatenIteratorImpl final : public IDatenIterator {
public:
    using Werte = std::map<RtExternalIdentifier, std::string>;

    // Stands on the first entry at once, so a loop tests hasNext(), reads the entry and then calls
    // next(); at the end there is no entry to read.
    explicit DatenIteratorImpl(const Werte& werte) : position_(werte.begin()), ende_(werte.end()) {}

    bool hasNext() const override { return position_ != ende_; }
    void next() override { ++position_; }
    const IIdentifier* getIdentifier() const override { return &position_->first; }
    std::string getWert() const override { return position_->second; }

private:
    Werte::const_iterator position_;
    Werte::const_iterator ende_;
};

}  // namespace

std::string DatenImpl::getWert(const IIdentifier* feld) const {
    const auto eintrag = werte_.find(RtExternalIdentifier(*feld));
    // A field without an entry and one stored with an empty value give the same answer.
    return eintrag == werte_.end() ? std::string() : eintrag->second;
}

std::string DatenImpl::getXPath(const IIdentifier* feld) const {
    std::vector<std::string> schritte;
    split(feld->getPfad(), '/', schritte);
    const std::vector<int>& indizes = feld->getIndizes();

    // For the steps A, B, C the indices {2, 4, 1} give A[2], B[4], C[1], but {2, 1} give A[2],
    // B[], C[1].
    const auto indexText = [&](std::size_t schritt) -> std::string {
        if (indizes.empty()) return "";
        if (schritt == 0) return toString(indizes.front());
        if (schritt + 1 == schritte.size()) return toString(indizes.back());
        return indizes.size() == schritte.size() ? toString(indizes[schritt]) : "";
    };

    std::string xpath = "/[" + (feld->getUsb() == ohneUsb ? "" : toString(feld->getUsb())) + "]";
    for (std::size_t k = 0; k < schritte.size(); ++k) xpath += "/" + schritte[k] + "[" + indexText(k) + "]";
    return xpath;
}

IDatenIterator* DatenImpl::createIterator() const {
    return new DatenIteratorImpl(werte_);
}

void DatenImpl::addWert(const IIdentifier& feld, std::string wert) {
    werte_.try_emplace(RtExternalIdentifier(feld), std::move(wert));
}

}  // namespace olvernrules_48_0
