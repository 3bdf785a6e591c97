#pragma once

#include <cstddef>
#include <vector>

#include "rules/core/iteration/IterationContext.h"

namespace olvernrules_48_0 {

/// Walks the tuples of a main template and, within each, the instances of a list of templates in list order.
/// When a template has a filter, the state must outlive the iteration. A copy goes on independently.
class MehrfachIteration {
public:
    /// Throws `std::runtime_error` when the main range is empty.
    MehrfachIteration(const IdentifierTemplate& haupt, const std::vector<IdentifierTemplate>& vorlagen,
                      const IterationState& zustand);
    MehrfachIteration(const MehrfachIteration& other);
    MehrfachIteration& operator=(const MehrfachIteration& other);
    ~MehrfachIteration() = default;

    /// At the end, an identifier with an empty name.
    RtInternalIdentifier next();
    /// Skips the rest of the current outer tuple; false when it was the last.
    bool naechsteAeussere();

    /// The number of outer tuples.
    int anzahl() const { return bereich_.anzahl(); }
    bool isTeilweiseRelevant(const FeldWerteSpeicher& speicher, bool mitUmgebenden) const;
    /// Narrows all ranges to what the store holds and starts again.
    void begrenze(FeldWerteSpeicher& speicher, const EbenenMaske& maske);

private:
    void setzeAuf(const IterationState& aeussere);
    void uebernimmIteratoren(const MehrfachIteration& other);

    IterationsBereich bereich_;
    IterationsBereich::Iterator iterator_;
    std::vector<IterationContext> kontexte_;
    std::vector<IterationContext::Iterator> iteratoren_;
    std::size_t position_ = 0;
    bool hatNaechsten_ = true;
};

}  // namespace olvernrules_48_0
