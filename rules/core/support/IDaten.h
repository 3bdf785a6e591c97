#pragma once

#include <string>

#include "rules/core/support/IIdentifier.h"

namespace olvernrules_48_0 {

/// Walks the entries of an `IDaten`, which must outlive it.
class IDatenIterator {
public:
    virtual ~IDatenIterator() = default;

    /// Whether the iterator stands on an entry.
    virtual bool hasNext() const = 0;
    virtual void next() = 0;
    /// Owned by the data set.
    virtual const IIdentifier* getIdentifier() const = 0;
    virtual std::string getWert() const = 0;
};

/// The field values of one payload. A run borrows it and uses it from the calling thread only.
class IDaten {
public:
    virtual ~IDaten() = default;

    /// "" when the instance has no value.
    virtual std::string getWert(const IIdentifier* feld) const = 0;
    /// A printable path of the instance, for messages and log lines.
    virtual std::string getXPath(const IIdentifier* feld) const = 0;
    /// The caller owns the iterator.
    [[nodiscard]] virtual IDatenIterator* createIterator() const = 0;
    /// A data set that cannot be written ignores the call.
    virtual void addWert(const IIdentifier& /*feld*/, std::string /*wert*/) {}
};

}  // namespace olvernrules_48_0
