#pragma once

#include "rules/core/builtins/Combiner.h"
#include "rules/core/values/OZUDate.h"

namespace olvernrules_48_0 {

/// The first date with a time point; `leer` when an empty one came before it, undefined when an undefined one did.
class FirstValueCombinerDate final : public Combiner<OZUDate, OZUDate> {
public:
    OZUDate getErgebnis(bool unbestimmt) const override;
    void add(const OZUDate& wert, const IFormatDefinition* format, bool pruefeLeer) override;
    void markiereUndefiniert(const IFormatDefinition* /*format*/) override { undefiniertGesehen_ = true; }

private:
    boost::posix_time::ptime zeitpunkt_;
    bool leer_ = false;
    bool undefiniert_ = false;
    bool undefiniertGesehen_ = false;
};

namespace DateCombiner {

/// Combines every date, whatever its flags; missing instances make the result `leer`.
class DateCombiner : public Combiner<OZUDate, OZUDate> {
public:
    OZUDate getErgebnis(bool unbestimmt) const final;
    void add(const OZUDate& wert, const IFormatDefinition* format, bool pruefeLeer) final;
    void markiereUndefiniert(const IFormatDefinition* /*format*/) final { undefiniertGesehen_ = true; }

    /// The result so far combined with `neu`.
    virtual OZUDate kombiniere(const OZUDate& neu) const = 0;

protected:
    const OZUDate& bisher() const { return ergebnis_; }

private:
    OZUDate ergebnis_ = OZUDate::KEIN_WERT;
    bool undefiniertGesehen_ = false;
};

class MaxValueCombiner final : public DateCombiner {
public:
    OZUDate kombiniere(const OZUDate& neu) const override { return OZUDate::max(bisher(), neu); }
};

class MinValueCombiner final : public DateCombiner {
public:
    OZUDate kombiniere(const OZUDate& neu) const override { return OZUDate::min(bisher(), neu); }
};

}  // namespace DateCombiner
}  // namespace olvernrules_48_0
