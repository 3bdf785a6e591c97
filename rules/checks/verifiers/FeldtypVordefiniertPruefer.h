#pragma once

#include <string>

#include "rules/checks/verifiers/IFeldtypVordefiniert.h"

namespace olvernrules_48_0 {

class DarstellungsInformation;
class FormatPruefKontext;
struct VordefinierterTyp;

/// Either a verifier's answer, or the result of a formal error that was reported before the verifier could run.
class VerifikationsErgebnis {
public:
    static VerifikationsErgebnis ausPruefung(unsigned fehlerId) { return {fehlerId, 1, true}; }
    static VerifikationsErgebnis ausMeldung(unsigned code) { return {0, code, false}; }

    /// True: the answer is `getFehlerId`. False: it is `getCode`, a `pruefergebnis`.
    bool isGeprueft() const { return geprueft_; }
    unsigned getFehlerId() const { return fehlerId_; }
    unsigned getCode() const { return code_; }

private:
    VerifikationsErgebnis(unsigned fehlerId, unsigned code, bool geprueft)
        : fehlerId_(fehlerId), code_(code), geprueft_(geprueft) {}

    unsigned fehlerId_;
    unsigned code_;
    bool geprueft_;
};

/// Runs the verifier of one predefined type. Immutable.
/// Any name is accepted at first; for an unknown one, the checks and `getErrorKey` throw `std::runtime_error`.
class FeldtypVordefiniertPruefer {
public:
    explicit FeldtypVordefiniertPruefer(std::string typName);

    const std::string& getTypName() const { return typName_; }

    /// Tests a value in internal form.
    VerifikationsErgebnis pruefeWert(const std::string& wert, IDefdatenSteuernummer* defdaten) const;
    /// Tests a value in display form. Of all faults it reports just one itself: that the value has no internal form.
    VerifikationsErgebnis pruefe(FormatPruefKontext& kontext) const;
    /// The key under which the verifier's answer is reported.
    const std::string& getErrorKey(unsigned fehlerId) const;
    IFeldtypVordefiniert::Konvertierung konvertiere(const std::string& wert, const DarstellungsInformation* darstellung,
                                                    bool zurDarstellung, IDefdatenSteuernummer* defdaten) const;

private:
    const IFeldtypVordefiniert& verifier() const;
    bool wirdKonvertiert(const DarstellungsInformation* darstellung) const;

    std::string typName_;
    const VordefinierterTyp* typ_;  ///< Null for an unknown name.
    std::string errorKey_;
};

}  // namespace olvernrules_48_0
