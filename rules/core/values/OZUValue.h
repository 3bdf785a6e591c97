#pragma once

namespace olvernrules_48_0 {

/// A value as rules see it: text, date or number, with the state of the fields it was computed from.
/// The three answers are independent of each other; a sum over an absent field is empty and yet has a value.
class OZUValue {
public:
    virtual ~OZUValue() = default;

    /// The value cannot be evaluated, for instance because its field instance does not apply.
    virtual bool isUndefiniert() const = 0;
    /// An absent field went into the value.
    virtual bool isLeer() const = 0;
    virtual bool hatWert() const = 0;
};

}  // namespace olvernrules_48_0
