/*
 * Combines numbers one by one into a single result that also says how far missing instances could
 * still move it. `add` and `markiereUndefiniert` feed the base class, which holds all the state; a
 * subclass supplies only the combining step and the two answers about direction. The flags come
 * into play in `getErgebnis`, which must therefore be called last.
 */
#pragma once

#include "rules/core/builtins/Combiner.h"

namespace olvernrules_48_0::NumberCombiner {

/// Leaves missing instances out, and flags the directions in which they could move the result.
class NumberCombiner : public Combiner<OZURationalNumber, OZURationalNumber> {
public:
    OZURationalNumber getErgebnis(bool unbestimmt) const final;
    void add(const OZURationalNumber& wert, const IFormatDefinition* format, bool pruefeLeer) final;
    // To be called for each missing instance at its place in the order, since the first-value
    // combiner answers by what came before.
    void markiereUndefiniert(const IFormatDefinition* format) final;

    /// The result so far combined with `neu`.
    virtual OZURationalNumber kombiniere(const OZURationalNumber& neu) const = 0;
    /// Whether missing instances could make the result greater.
    virtual bool getLeerFlag() const = 0;
    /// Whether a missing instance of that format could make it smaller.
    virtual bool getUndefiniertFlag(const IFormatDefinition* format) const = 0;

protected:
    const OZURationalNumber& bisher() const { return ergebnis_; }
    bool isNochLeer() const { return nochLeer_; }
    bool isUndefiniertGesehen() const { return undefiniertGesehen_; }

private:
    bool undefiniertGesehen_ = false;
    // Once true it stays true, whatever is added later.
    bool kleinerGesehen_ = false;
    // Marks `ergebnis_` as a mere start value that no real number has entered yet.
    bool nochLeer_ = true;
    OZURationalNumber ergebnis_{0, false, false, false, false};
};

// A missing instance matters only before the first value. After 5, a missing one sets neither
// flag, since 5 stays the first value.
class FirstValueCombinerNumber final : public NumberCombiner {
public:
    OZURationalNumber kombiniere(const OZURationalNumber& neu) const override { return isNochLeer() ? neu : bisher(); }
    bool getLeerFlag() const override { return isNochLeer() && isUndefiniertGesehen(); }
    bool getUndefiniertFlag(const IFormatDefinition* /*format*/) const override { return getLeerFlag(); }
};

class MaxWertCombiner final : public NumberCombiner {
public:
    OZURationalNumber kombiniere(const OZURationalNumber& neu) const override {
        // The start value 0 must not take part, or the maximum of -5 alone would be 0.
        return isNochLeer() ? neu : OZURationalNumber::max(bisher(), neu);
    }
    // One more number can only raise a maximum: 3, 7 and a missing instance give 7, flagged as
    // possibly greater but not as possibly smaller.
    bool getLeerFlag() const override { return true; }
    bool getUndefiniertFlag(const IFormatDefinition* /*format*/) const override { return false; }
};

class MinWertCombiner final : public NumberCombiner {
public:
    OZURationalNumber kombiniere(const OZURationalNumber& neu) const override {
        // Here the start value 0 would hide every positive minimum.
        return isNochLeer() ? neu : OZURationalNumber::min(bisher(), neu);
    }
    bool getLeerFlag() const override { return false; }
    bool getUndefiniertFlag(const IFormatDefinition* /*format*/) const override { return true; }
};

class SummeCombiner final : public NumberCombiner {
public:
    // Needs no test for the first value, since adding to the start value 0 changes nothing.
    OZURationalNumber kombiniere(const OZURationalNumber& neu) const override { return bisher() + neu; }
    bool getLeerFlag() const override { return true; }
    bool getUndefiniertFlag(const IFormatDefinition* format) const override;
};

}  // namespace olvernrules_48_0::NumberCombiner
