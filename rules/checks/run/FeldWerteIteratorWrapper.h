#pragma once

#include <memory>

#include "rules/core/support/IDaten.h"

namespace olvernrules_48_0 {

class ILogger;

/// Owns the iterator of a data set and traces its steps.
class FeldWerteIteratorWrapper {
public:
    /// `logger` is borrowed and may be null.
    FeldWerteIteratorWrapper(ILogger* logger, std::unique_ptr<IDatenIterator> iterator);

    bool isGueltig() const { return iterator_->hasNext(); }
    /// Owned by the data set. Throws `std::runtime_error` past the last entry.
    const IIdentifier* getAktuellesElement() const;
    void weiter();

private:
    bool isTraceEnabled() const;

    ILogger* logger_;
    std::unique_ptr<IDatenIterator> iterator_;
};

}  // namespace olvernrules_48_0
