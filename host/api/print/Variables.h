#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "host/api/print/BaseObject.h"

namespace ulvo::print2 {

/// Print variables by name. Every value is kept as a text; a number as its decimal digits.
class SimplyTypedMap {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    bool hasVariable(std::string_view name) const { return entries_.contains(name); }
    /// False, with `value` unchanged, when the variable is not set.
    bool getStringVariable(std::string_view name, std::string& value) const;
    /// False, with `value` unchanged, when the variable is not set or no number.
    bool getIntVariable(std::string_view name, int& value) const;
    /// "" when the variable is not set.
    std::string getText(std::string_view name) const;
    const Entries& getEntries() const { return entries_; }

    // Both create or replace.
    void setStringVariable(std::string_view name, std::string_view value);
    void setIntVariable(std::string_view name, int value);

private:
    Entries entries_;
};

/// The variables of one scope of a `FormatState`.
class FormatStateVariables final : public BaseObject, public SimplyTypedMap {};

}  // namespace ulvo::print2
