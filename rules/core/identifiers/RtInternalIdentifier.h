#pragma once

#include <compare>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/core/identifiers/IndexWerte.h"

namespace olvernrules_48_0 {

class IMetaDataValidierung;
class RtInternalIdentifier;

/// Chooses a row by the value of its index field instead of by its number. Immutable.
class SemanticIndexSpec {
public:
    /// Chooses nothing.
    SemanticIndexSpec() = default;
    /// The key is the value of that field instance.
    explicit SemanticIndexSpec(const RtInternalIdentifier& referenz);
    /// The key is this text.
    explicit SemanticIndexSpec(std::string schluessel) : art_(Art::Literal), schluessel_(std::move(schluessel)) {}

    bool isLeer() const { return art_ == Art::Leer; }
    bool isReferenz() const { return art_ == Art::Referenz; }
    bool isLiteral() const { return art_ == Art::Literal; }
    /// Empty unless `isLiteral`.
    const std::string& getSchluessel() const { return schluessel_; }
    /// Null unless `isReferenz`.
    const RtInternalIdentifier* getReferenz() const { return referenz_.get(); }

    bool operator==(const SemanticIndexSpec& other) const;
    /// Empty before reference before literal; then by the referenced identifier or the key.
    bool operator<(const SemanticIndexSpec& other) const;

private:
    enum class Art { Leer, Referenz, Literal };

    Art art_ = Art::Leer;
    std::shared_ptr<const RtInternalIdentifier> referenz_;
    std::string schluessel_;
};

/// The runtime's own name for one instance of a field or group, or a pattern for several (see `INDEX_BELIEBIG`).
/// A field goes by its unique name, a group by its path. The last index of a field counts its own repetitions.
/// The key text names a column of the field's lookup table and takes no part in order, equality and hash.
class RtInternalIdentifier {
public:
    RtInternalIdentifier(std::string pfadName, std::vector<int> indizes, int usb)
        : usb_(usb), indizes_(std::move(indizes)), pfadName_(std::move(pfadName)) {}
    RtInternalIdentifier(std::string pfadName, std::vector<int> indizes, int usb, std::string schluesselText,
                         SemanticIndexSpec spec);
    /// `usbUndIndizes` holds the Usb number, then the indices.
    RtInternalIdentifier(std::string pfadName, const std::vector<int>& usbUndIndizes, std::string schluesselText,
                         SemanticIndexSpec spec);

    int getUsb() const { return usb_; }
    const std::vector<int>& getIndizes() const { return indizes_; }
    const std::string& getPfadName() const { return pfadName_; }
    const SemanticIndexSpec& getSemanticIndexSpec() const { return spec_; }
    const std::string& getSchluesselText() const { return schluesselText_; }

    void setUsb(int usb) { usb_ = usb; }
    void setIndizes(const std::vector<int>& indizes) { indizes_ = indizes; }

    /// A copy with one index replaced and without semantic index.
    RtInternalIdentifier mitIndex(std::size_t position, int wert) const;
    std::unique_ptr<RtInternalIdentifier> clone() const;

    /// The instance of the enclosing group, given this instance's path; nothing at the top.
    std::optional<RtInternalIdentifier> getUebergeordnet(const std::string& pfad) const;

    /// This pattern with its wildcards filled from `konkret`; nothing when the two contradict each other or `konkret`
    /// has too few indices. Names are not compared.
    std::optional<RtInternalIdentifier> konkretisiere(const RtInternalIdentifier& konkret) const;

    /// Whether this pattern covers `konkret`.
    bool passtZu(const RtInternalIdentifier& konkret) const;
    /// As above, but on a level that admits only one instance, 1 also covers a wildcard of `konkret`.
    bool passtZu(const RtInternalIdentifier& konkret, const IMetaDataValidierung& meta) const;

    bool operator==(const RtInternalIdentifier& other) const;
    /// Orders by length of the name, number of indices, Usb number, indices, name and semantic index.
    bool operator<(const RtInternalIdentifier& other) const;

private:
    int usb_;
    std::vector<int> indizes_;
    std::string pfadName_;
    SemanticIndexSpec spec_;
    std::string schluesselText_;
};

/// A view of an identifier, for containers that hold its pieces apart.
struct InstanzSicht {
    int usb;
    std::span<const int> indizes;
    std::string_view name;
};

/// The order of identifiers, leaving the semantic index aside.
std::strong_ordering vergleicheInstanzen(const InstanzSicht& a, const InstanzSicht& b);

struct RtInternalIdentifierHash {
    std::size_t operator()(const RtInternalIdentifier& id) const;
};

std::vector<int> getUsbUndIndizes(const RtInternalIdentifier& id);
/// Appends the Usb number and all indices.
void toIndexVektor(const RtInternalIdentifier& id, std::vector<int>& out);
/// Appends the Usb number and all indices but the last.
void toGruppenIndexVektor(const RtInternalIdentifier& id, std::vector<int>& out);
/// Throws `std::out_of_range` when there is none.
int getLetzterIndex(const RtInternalIdentifier& id);
/// Whether the name is a path.
bool isAbsolut(const RtInternalIdentifier& id);
bool enthaeltUnbekannteZeile(const RtInternalIdentifier& id);

}  // namespace olvernrules_48_0
