/*
 * Implements identity, order, hash and pattern matching of instance identifiers, together with the
 * semantic index that one may carry. An identifier can hold a SemanticIndexSpec that refers to
 * another identifier, so equality, order and hash recurse through that reference. Matching rests
 * on deckt, which treats INDEX_BELIEBIG as a wildcard, and filling a pattern rests on fuelle. The
 * vector functions at the end flatten an identifier to its Usb number followed by its indices.
 */
#include "rules/core/identifiers/RtInternalIdentifier.h"

#include <algorithm>
#include <tuple>

#include <boost/container_hash/hash.hpp>

#include "rules/core/identifiers/IndexVektor.h"
#include "rules/core/identifiers/Pfade.h"
#include "rules/core/meta/IMetaDataValidierung.h"

namespace olvernrules_48_0 {

namespace {

// Not symmetric: only a wildcard in the pattern counts. Pattern 0 covers 3, but pattern 3 does not
// cover 0.
bool deckt(int muster, int konkret) {
    return muster == INDEX_BELIEBIG || muster == konkret;
}

/// Everything of a pattern match but the values of the indices.
bool passtOhneIndizes(const RtInternalIdentifier& muster, const RtInternalIdentifier& konkret) {
    return deckt(muster.getUsb(), konkret.getUsb()) && muster.getIndizes().size() == konkret.getIndizes().size() &&
           muster.getPfadName() == konkret.getPfadName();
}

/// False when the two contradict each other.
bool fuelle(int& muster, int konkret) {
    // A wildcard on either side is no contradiction, hence the swapped arguments of deckt: 0 and 3
    // give 3, 3 and 0 keep 3, 3 and 4 fail.
    if (muster == INDEX_BELIEBIG) muster = konkret;
    return deckt(konkret, muster);
}

}  // namespace

SemanticIndexSpec::SemanticIndexSpec(const RtInternalIdentifier& referenz)
    : art_(Art::Referenz), referenz_(std::make_shared<RtInternalIdentifier>(referenz)) {}

bool SemanticIndexSpec::operator==(const SemanticIndexSpec& other) const {
    if (art_ != other.art_) return false;
    // Compares the referenced identifiers by value, not by pointer. Equal kinds make sure that
    // both pointers are set.
    return isReferenz() ? *referenz_ == *other.referenz_ : schluessel_ == other.schluessel_;
}

bool SemanticIndexSpec::operator<(const SemanticIndexSpec& other) const {
    // The order of the enumerators in Art decides here, so rearranging them changes the sort
    // order.
    if (art_ != other.art_) return art_ < other.art_;
    return isReferenz() ? *referenz_ < *other.referenz_ : schluessel_ < other.schluessel_;
}

RtInternalIdentifier::RtInternalIdentifier(std::string pfadName, std::vector<int> indizes, int usb,
                                           std::string schluesselText, SemanticIndexSpec spec)
    : usb_(usb),
      indizes_(std::move(indizes)),
      pfadName_(std::move(pfadName)),
      spec_(std::move(spec)),
      schluesselText_(std::move(schluesselText)) {}

RtInternalIdentifier::RtInternalIdentifier(std::string pfadName, const std::vector<int>& usbUndIndizes,
                                           std::string schluesselText, SemanticIndexSpec spec)
    : RtInternalIdentifier(std::move(pfadName), copySubRange(usbUndIndizes, 1, usbUndIndizes.size()),
                           usbUndIndizes.at(0), std::move(schluesselText), std::move(spec)) {}

RtInternalIdentifier RtInternalIdentifier::mitIndex(std::size_t position, int wert) const {
    RtInternalIdentifier kopie(pfadName_, indizes_, usb_, schluesselText_, {});
    kopie.indizes_.at(position) = wert;
    return kopie;
}

std::unique_ptr<RtInternalIdentifier> RtInternalIdentifier::clone() const {
    return std::make_unique<RtInternalIdentifier>(*this);
}

std::optional<RtInternalIdentifier> RtInternalIdentifier::getUebergeordnet(const std::string& pfad) const {
    std::string gruppe = getUebergeordnetenPfad(pfad);
    if (gruppe.empty()) return std::nullopt;
    // The last index is dropped, but a single one is kept: {2, 3} becomes {2}, and {2} stays {2}.
    // With no indices, subVector returns an empty list.
    const int anzahl = std::max(static_cast<int>(indizes_.size()) - 1, 1);
    return RtInternalIdentifier(std::move(gruppe), subVector(indizes_, 0, anzahl), usb_);
}

std::optional<RtInternalIdentifier> RtInternalIdentifier::konkretisiere(const RtInternalIdentifier& konkret) const {
    // Surplus indices of konkret are ignored: the pattern {0, 2} filled from {3, 2, 5} becomes {3,
    // 2}.
    if (konkret.indizes_.size() < indizes_.size()) return std::nullopt;
    RtInternalIdentifier gefuellt = *this;
    if (!fuelle(gefuellt.usb_, konkret.usb_)) return std::nullopt;
    for (std::size_t i = 0; i < indizes_.size(); ++i) {
        if (!fuelle(gefuellt.indizes_[i], konkret.indizes_[i])) return std::nullopt;
    }
    return gefuellt;
}

bool RtInternalIdentifier::passtZu(const RtInternalIdentifier& konkret) const {
    return passtOhneIndizes(*this, konkret) && std::ranges::equal(indizes_, konkret.indizes_, deckt);
}

bool RtInternalIdentifier::passtZu(const RtInternalIdentifier& konkret, const IMetaDataValidierung& meta) const {
    if (!passtOhneIndizes(*this, konkret)) return false;
    const auto& maxima = meta.getMaxIndices(pfadName_);
    for (std::size_t i = 0; i < indizes_.size(); ++i) {
        // With the maxima {1, 9}, the pattern {1, 2} covers {0, 2}, but not {1, 0}. Levels for
        // which no maximum is listed are compared strictly.
        const bool einzigeInstanz = i < maxima.size() && maxima[i] == 1 && indizes_[i] == 1;
        if (einzigeInstanz && konkret.indizes_[i] == INDEX_BELIEBIG) continue;
        if (!deckt(indizes_[i], konkret.indizes_[i])) return false;
    }
    return true;
}

bool RtInternalIdentifier::operator==(const RtInternalIdentifier& other) const {
    return usb_ == other.usb_ && indizes_ == other.indizes_ && pfadName_ == other.pfadName_ && spec_ == other.spec_;
}

bool RtInternalIdentifier::operator<(const RtInternalIdentifier& other) const {
    const auto ordnung =
        vergleicheInstanzen({usb_, indizes_, pfadName_}, {other.usb_, other.indizes_, other.pfadName_});
    return ordnung != 0 ? ordnung < 0 : spec_ < other.spec_;
}

std::strong_ordering vergleicheInstanzen(const InstanzSicht& a, const InstanzSicht& b) {
    const auto grob = [](const InstanzSicht& sicht) {
        return std::tuple(sicht.name.size(), sicht.indizes.size(), sicht.usb);
    };
    // Equal index counts are settled here, so below a mismatch on the left always has a partner on
    // the right. Names of equal length are compared last: with the same Usb number, CD with {1}
    // sorts before AB with {2}.
    if (const auto ordnung = grob(a) <=> grob(b); ordnung != 0) return ordnung;
    const auto [links, rechts] = std::ranges::mismatch(a.indizes, b.indizes);
    return links != a.indizes.end() ? *links <=> *rechts : a.name <=> b.name;
}

std::size_t RtInternalIdentifierHash::operator()(const RtInternalIdentifier& id) const {
    const SemanticIndexSpec& spec = id.getSemanticIndexSpec();
    std::size_t hash = 0;
    boost::hash_combine(hash, id.getPfadName());
    boost::hash_combine(hash, id.getIndizes());
    boost::hash_combine(hash, id.getUsb());
    // A reference is hashed by the identifier it points to, in line with operator==, so equal
    // identifiers get equal hashes.
    boost::hash_combine(hash,
                        spec.isReferenz() ? (*this)(*spec.getReferenz()) : boost::hash_value(spec.getSchluessel()));
    return hash;
}

std::vector<int> getUsbUndIndizes(const RtInternalIdentifier& id) {
    std::vector<int> werte;
    toIndexVektor(id, werte);
    return werte;
}

void toIndexVektor(const RtInternalIdentifier& id, std::vector<int>& out) {
    out.reserve(out.size() + 1 + id.getIndizes().size());
    out.push_back(id.getUsb());
    out.insert(out.end(), id.getIndizes().begin(), id.getIndizes().end());
}

void toGruppenIndexVektor(const RtInternalIdentifier& id, std::vector<int>& out) {
    toIndexVektor(id, out);
    // Without indices the last element is the Usb number, which has to stay. Usb number 2 with {1,
    // 3} appends 2, 1.
    if (!id.getIndizes().empty()) out.pop_back();
}

int getLetzterIndex(const RtInternalIdentifier& id) {
    // For an empty list, size() - 1 wraps to the largest value, which makes at() throw.
    return id.getIndizes().at(id.getIndizes().size() - 1);
}

bool isAbsolut(const RtInternalIdentifier& id) {
    return id.getPfadName().starts_with('/');
}

bool enthaeltUnbekannteZeile(const RtInternalIdentifier& id) {
    return indexOf(id.getIndizes(), ZEILE_UNBEKANNT) >= 0;
}

}  // namespace olvernrules_48_0
