#pragma once

#include <string_view>

namespace olvernrules_48_0 {

class Zeichensatz;

/// Tests values against the characters that a data kind allows.
class LegalCharTester {
public:
    explicit LegalCharTester(const Zeichensatz& erlaubt) : erlaubt_(erlaubt) {}

    /// Malformed UTF-8 and characters beyond the Basic Multilingual Plane never pass.
    bool test(std::string_view wert) const;

private:
    const Zeichensatz& erlaubt_;
};

}  // namespace olvernrules_48_0
