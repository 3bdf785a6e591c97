#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "rules/core/identifiers/RtInternalIdentifier.h"
#include "tests/support/rules/FakeDaten.h"

namespace olvernrules_48_0 {
namespace test {

inline RtInternalIdentifier instanz(std::string name, std::vector<int> indizes, int usb = ohneUsb) {
    return {std::move(name), std::move(indizes), usb};
}

/// `schluessel` is a literal key or the instance that holds the key.
template <typename Schluessel = const char*>
RtInternalIdentifier mitSchluessel(std::string name, std::vector<int> indizes, Schluessel schluessel) {
    return {std::move(name), std::move(indizes), ohneUsb, "", SemanticIndexSpec(schluessel)};
}

/// Like `FakeDaten::beschreibe`, then "->Column", then "#Key" or "#(reference)".
inline std::string beschreibe(const RtInternalIdentifier& id) {
    std::string text = FakeDaten::beschreibe(RtExternalIdentifier(id.getPfadName(), id.getIndizes(), id.getUsb()));
    if (!id.getSchluesselText().empty()) text += "->" + id.getSchluesselText();
    const SemanticIndexSpec& spec = id.getSemanticIndexSpec();
    if (spec.isLiteral()) text += "#" + spec.getSchluessel();
    if (spec.isReferenz()) text += "#(" + beschreibe(*spec.getReferenz()) + ")";
    return text;
}

}  // namespace test

inline void PrintTo(const RtInternalIdentifier& id, std::ostream* out) {
    *out << test::beschreibe(id);
}

}  // namespace olvernrules_48_0
