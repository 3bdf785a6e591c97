#pragma once

#include <algorithm>
#include <cstdint>
#include <set>

#include "rules/core/values/OZURationalNumber.h"
#include "rules/core/values/OZUString.h"

namespace olvernrules_48_0 {

class IFormatDefinition;

/// Folds the values of many instances into one, whose flags say how instances without value could change it.
/// Good for one aggregate. `format` is that of the field being read, or null.
template <typename In, typename Out>
class Combiner {
public:
    virtual ~Combiner() = default;

    /// The result to use when the aggregate cannot be formed.
    virtual Out getUndefiniert() const { return Out::UNDEFINIERT; }
    /// `unbestimmt`: not even the instances that were added are certain to belong.
    virtual Out getErgebnis(bool unbestimmt) const = 0;
    /// With `pruefeLeer`, the 0 of an empty number field counts as a missing instance and not as a value.
    virtual void add(const In& wert, const IFormatDefinition* format, bool pruefeLeer) = 0;
    /// Notes an instance that cannot be read or lies beyond the data.
    virtual void markiereUndefiniert(const IFormatDefinition* format) = 0;
};

/// The first text that is not empty.
class FirstValueCombinerString final : public Combiner<OZUString, OZUString> {
public:
    OZUString getErgebnis(bool /*unbestimmt*/) const override { return ergebnis_; }
    void add(const OZUString& wert, const IFormatDefinition* /*format*/, bool /*pruefeLeer*/) override {
        if (!ergebnis_.hatWert() && wert.hatWert()) ergebnis_ = wert;
    }
    void markiereUndefiniert(const IFormatDefinition* /*format*/) override {}

private:
    OZUString ergebnis_ = OZUString::LEER;
};

/// Counts the values that differ by the `operator<` of `T`.
template <typename T>
class NumberOfDifferentValuesCombiner final : public Combiner<T, OZURationalNumber> {
public:
    OZURationalNumber getErgebnis(bool unbestimmt) const override {
        const bool undefiniert = std::ranges::any_of(werte_, &T::isUndefiniert);
        const bool unsicher = unbestimmt || std::ranges::any_of(werte_, &T::isLeer);
        return {static_cast<std::int64_t>(werte_.size()), undefiniert, unsicher || undefiniertGesehen_, unsicher,
                false};
    }
    void add(const T& wert, const IFormatDefinition* format, bool /*pruefeLeer*/) override {
        if (wert.hatWert()) {
            werte_.insert(wert);
        } else {
            markiereUndefiniert(format);
        }
    }
    void markiereUndefiniert(const IFormatDefinition* /*format*/) override { undefiniertGesehen_ = true; }

private:
    std::set<T> werte_;
    bool undefiniertGesehen_ = false;
};

}  // namespace olvernrules_48_0
