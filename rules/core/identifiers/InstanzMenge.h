#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "rules/core/identifiers/RtInternalIdentifier.h"
#include "rules/core/identifiers/TupelMenge.h"

namespace olvernrules_48_0 {

/// A compact set of identifiers that numbers them from 0 in the order of their arrival, so that what belongs to an
/// instance can lie in a plain sequence beside it. What the rows of a field have in common is kept once.
/// Key texts are not kept.
class InstanzMenge {
public:
    TupelMenge::Platz insert(const RtInternalIdentifier& id);
    std::optional<std::size_t> find(const RtInternalIdentifier& id) const;
    bool contains(const RtInternalIdentifier& id) const { return find(id).has_value(); }

    std::size_t size() const { return instanzen_.size(); }
    RtInternalIdentifier operator[](std::size_t nummer) const;
    /// All numbers, in the order of their identifiers.
    std::vector<std::size_t> sortierteNummern() const;

private:
    /// Usb number, name and semantic index: an identifier without its indices.
    using Kopf = std::tuple<int, std::string, SemanticIndexSpec>;

    std::optional<int> findeKopf(const RtInternalIdentifier& id) const;

    std::vector<Kopf> koepfe_;
    std::map<Kopf, int, std::less<>> kopfNummern_;
    TupelMenge instanzen_;
};

}  // namespace olvernrules_48_0
