#pragma once

#include <optional>
#include <string>
#include <utility>

#include "rules/core/support/Text.h"
#include "rules/core/values/OZUValue.h"

namespace olvernrules_48_0 {

/// A text in a rule.
class OZUString final : public OZUValue {
public:
    static const OZUString LEER;
    static const OZUString UNDEFINIERT;

    OZUString(std::string text, bool leer, bool undefiniert)
        : text_(std::move(text)), leer_(leer), undefiniert_(undefiniert) {}

    bool isUndefiniert() const override { return undefiniert_; }
    bool isLeer() const override { return leer_; }
    bool hatWert() const override { return !getText().empty(); }

    const std::string& getText() const { return text_ ? *text_ : leererText(); }

    /// By the bytes of the text; the flags are ignored.
    bool operator<(const OZUString& rechts) const { return getText() < rechts.getText(); }
    bool operator==(const OZUString& rechts) const { return getText() == rechts.getText(); }

    /// Empty when both are, undefined when either is.
    OZUString operator+(const OZUString& rechts) const;
    OZUString operator+(const std::string& rechts) const;

private:
    constexpr OZUString(bool leer, bool undefiniert) : leer_(leer), undefiniert_(undefiniert) {}

    /// Absent in the two constants: not every supported compiler can build a `std::string` at compile time.
    std::optional<std::string> text_;
    bool leer_;
    bool undefiniert_;
};

}  // namespace olvernrules_48_0
