#pragma once

#include <string>

#include "rules/core/support/IIdentifier.h"

namespace olvernrules_48_0 {

/// Walks the entries of an `ISudaDaten`, which must outlive it.
class ISudaDatenIterator {
public:
    virtual ~ISudaDatenIterator() = default;

    /// Whether the iterator stands on an entry.
    virtual bool hasNext() const = 0;
    virtual void next() = 0;
    /// Owned by the data set.
    virtual const IIdentifier* getIdentifier() const = 0;
    virtual std::string getWert() const = 0;
};

/// A named set of Suda values. The frame implements it; the runtime never reads one.
class ISudaDaten {
public:
    virtual ~ISudaDaten() = default;

    /// "" for null and for an instance without a value.
    virtual std::string getWert(const IIdentifier* feld) const = 0;
    /// Replaces an earlier value of the instance.
    virtual void setWert(const IIdentifier& feld, const std::string& wert) = 0;
    virtual std::string getName() const = 0;
    virtual void setName(const std::string& name) = 0;
    virtual std::string getText() const = 0;
    virtual void setText(const std::string& text) = 0;
    /// The caller owns the iterator.
    [[nodiscard]] virtual ISudaDatenIterator* createIterator() const = 0;
};

}  // namespace olvernrules_48_0
