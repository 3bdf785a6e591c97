/*
 * Declares one stateless rule class per country, each answering `pruefe` for the part after the
 * country code. The registry creates them and files each under the code it reports, so callers
 * reach them through `IUstIdNrValidator`. `LandesValidator` supplies that code from its template
 * arguments; the British rule takes it at construction instead because it serves two.
 */
#pragma once

#include <string>
#include <utility>

#include "rules/checks/verifiers/vat/UstIdNrValidator.h"

/// The VAT id rule of each country, in the order of the country codes. The rules judge form and check digits only, not
/// whether a number was issued.
namespace olvernrules_48_0 {

/// The base of a validator that serves one fixed country code.
template <char Erster, char Zweiter>
class LandesValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    // The braces build a string of exactly these two characters.
    std::string getLaenderkennzeichen() const final { return {Erster, Zweiter}; }
};

// "U" and eight digits.
class AustriaValidator final : public LandesValidator<'A', 'T'> {
public:
    bool pruefe(const std::string& n) const override;
};

// Ten digits, the first 0 or 1, the last two a check number.
class BelgienValidator final : public LandesValidator<'B', 'E'> {
public:
    bool pruefe(const std::string& n) const override;
};

// Nine or ten digits, with separate rules for each length.
class BulgarienValidator final : public LandesValidator<'B', 'G'> {
public:
    bool pruefe(const std::string& n) const override;
};

// Eight digits and a check letter.
class ZypernValidator final : public LandesValidator<'C', 'Y'> {
public:
    bool pruefe(const std::string& n) const override;
};

// Eight, nine or ten digits; the length selects the rule.
class TschechienValidator final : public LandesValidator<'C', 'Z'> {
public:
    bool pruefe(const std::string& n) const override;
};

// Nine digits, the first not 0.
class DeutschlandValidator final : public LandesValidator<'D', 'E'> {
public:
    bool pruefe(const std::string& n) const override;
};

class DaenemarkValidator final : public LandesValidator<'D', 'K'> {
public:
    bool pruefe(const std::string& n) const override;
};

class EstlandValidator final : public LandesValidator<'E', 'E'> {
public:
    bool pruefe(const std::string& n) const override;
};

// Filed under "EL", so an id starting with "GR" finds no rule.
class GriechenlandValidator final : public LandesValidator<'E', 'L'> {
public:
    bool pruefe(const std::string& n) const override;
};

// Seven digits between two characters, at least one of them a letter.
class SpanienValidator final : public LandesValidator<'E', 'S'> {
public:
    bool pruefe(const std::string& n) const override;
};

class FinnlandValidator final : public LandesValidator<'F', 'I'> {
public:
    bool pruefe(const std::string& n) const override;
};

// A key of two characters and nine digits.
class FrankreichValidator final : public LandesValidator<'F', 'R'> {
public:
    bool pruefe(const std::string& n) const override;
};

/// Serves both "GB" and "XI" (Northern Ireland).
class BritannienValidator final : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    // The code is only reported, never used by the check, so both instances judge alike.
    explicit BritannienValidator(std::string laenderkennzeichen) : laenderkennzeichen_(std::move(laenderkennzeichen)) {}

    bool pruefe(const std::string& n) const override;
    std::string getLaenderkennzeichen() const override { return laenderkennzeichen_; }

private:
    std::string laenderkennzeichen_;
};

// Eleven digits under the same MOD 11,10 rule as the German id.
class KroatienValidator final : public LandesValidator<'H', 'R'> {
public:
    bool pruefe(const std::string& n) const override;
};

class UngarnValidator final : public LandesValidator<'H', 'U'> {
public:
    bool pruefe(const std::string& n) const override;
};

// Seven digits and one or two letters, or the old form with a letter in second place.
class IrlandValidator final : public LandesValidator<'I', 'E'> {
public:
    bool pruefe(const std::string& n) const override;
};

class ItalienValidator final : public LandesValidator<'I', 'T'> {
public:
    bool pruefe(const std::string& n) const override;
};

// Nine or twelve digits.
class LitauenValidator final : public LandesValidator<'L', 'T'> {
public:
    bool pruefe(const std::string& n) const override;
};

// Six digits and their remainder in two digits.
class LuxemburgValidator final : public LandesValidator<'L', 'U'> {
public:
    bool pruefe(const std::string& n) const override;
};

class LettlandValidator final : public LandesValidator<'L', 'V'> {
public:
    bool pruefe(const std::string& n) const override;
};

// Six digits, from 100001 up, and a two-digit check number.
class MaltaValidator final : public LandesValidator<'M', 'T'> {
public:
    bool pruefe(const std::string& n) const override;
};

// Twelve characters, judged by either of two methods.
class NiederlandeValidator final : public LandesValidator<'N', 'L'> {
public:
    bool pruefe(const std::string& n) const override;
};

class PolenValidator final : public LandesValidator<'P', 'L'> {
public:
    bool pruefe(const std::string& n) const override;
};

class PortugalValidator final : public LandesValidator<'P', 'T'> {
public:
    bool pruefe(const std::string& n) const override;
};

// Five to ten digits; leading zeros may be missing.
class RumaenienValidator final : public LandesValidator<'R', 'O'> {
public:
    bool pruefe(const std::string& n) const override;
};

// Ten digits and the ending 01.
class SchwedenValidator final : public LandesValidator<'S', 'E'> {
public:
    bool pruefe(const std::string& n) const override;
};

class SlowenienValidator final : public LandesValidator<'S', 'I'> {
public:
    bool pruefe(const std::string& n) const override;
};

// Ten digits that as one number are divisible by 11.
class SlowakeiValidator final : public LandesValidator<'S', 'K'> {
public:
    bool pruefe(const std::string& n) const override;
};

}  // namespace olvernrules_48_0
