#pragma once

#include <string>
#include <vector>

namespace olvernrules_48_0 {

/// One country's rule for its VAT ids. Immutable, and shared by all threads.
class IUstIdNrValidator {
public:
    virtual ~IUstIdNrValidator() = default;

    /// Takes the id without its country code. Any text is safe: it answers, and never throws.
    virtual bool pruefe(const std::string& nationalerTeil) const = 0;
    virtual std::string getLaenderkennzeichen() const = 0;
};

/// What the country rules share, beside the arithmetic of Ziffern.h.
class UstIdNrValidatorBase {
public:
    virtual ~UstIdNrValidatorBase() = default;

    /// The value of every character; empty unless all of them are digits.
    static std::vector<int> ziffern(const std::string& text);
    /// Throws `boost::bad_lexical_cast` for anything but a digit.
    static int zifferWert(char zeichen);
    /// The remainder of a decimal number of any length. Throws as `zifferWert` does.
    static int modulo(const std::string& zahl, int m);
    /// The cross sum of twice the digit.
    static constexpr int verdoppelteQuersumme(int ziffer) { return ziffer / 5 + 2 * (ziffer % 5); }

    static constexpr bool istGrossbuchstabe(char zeichen) { return zeichen >= 'A' && zeichen <= 'Z'; }
    static constexpr bool istZiffer(char zeichen) { return zeichen >= '0' && zeichen <= '9'; }
    /// `muster` is "yyMMdd" or "ddMMyy".
    static bool istGueltigesDatum(const std::string& muster, const std::string& text);
};

}  // namespace olvernrules_48_0
