#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "rules/core/identifiers/RtInternalIdentifier.h"

namespace olvernrules_48_0 {

/// Where an iteration stands: the Usb number, then one index per layer. A layer that is iterated over keys holds
/// `INDEX_SCHLUESSELITERATION`, and the name is its current key.
class IterationState {
public:
    IterationState() = default;
    /// The enclosing state must outlive this state and its copies.
    IterationState(std::vector<int> indizes, std::string name, const IterationState* umgebenderZustand = nullptr)
        : indizes_(std::move(indizes)), name_(std::move(name)), umgebenderZustand_(umgebenderZustand) {}

    const std::vector<int>& getIndizes() const { return indizes_; }
    /// Both throw `std::out_of_range` when there is no such index.
    int getIndex(std::size_t position) const { return indizes_.at(position); }
    int getLetzterIndex() const { return getIndex(indizes_.size() - 1); }
    const std::string& getName() const { return name_; }
    /// Set only in the states that an iteration shows to its filter.
    const IterationState* getUmgebenderZustand() const { return umgebenderZustand_; }
    bool isLeer() const { return indizes_.empty() && name_.empty(); }

    /// What a template reads: the enclosing state when it asks for that and there is one, else this state.
    const IterationState& waehle(bool umgebend) const {
        return umgebend && umgebenderZustand_ != nullptr ? *umgebenderZustand_ : *this;
    }

private:
    std::vector<int> indizes_;
    std::string name_;
    const IterationState* umgebenderZustand_ = nullptr;
};

/// Decides which states of a range an iteration yields.
class IIterationsFilter {
public:
    virtual ~IIterationsFilter() = default;

    virtual bool akzeptiert(const IterationState& zustand) const = 0;
};

/// The instance of the named field at the state's tuple. A key layer becomes a semantic index with the state's key,
/// unless `spec` gives another.
RtInternalIdentifier erzeugeIdentifier(const std::string& pfadName, const IterationState& zustand,
                                       const std::string& schluesselText = {}, const SemanticIndexSpec& spec = {});

}  // namespace olvernrules_48_0
