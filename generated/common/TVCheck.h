#pragma once

// The checkers of a partial run, one for each rule kind. They live for one call and borrow the rules.

#include <vector>

#include "generated/common/Regeln.h"
#include "rules/core/controller/ITeilValidierungChecker.h"

namespace ulvo::generated {

class TVCheckFehler final : public rules::ITeilValidierungChecker {
public:
    explicit TVCheckFehler(const Regeln& regeln) : regeln_(regeln) {}

    void checkFeld(rules::MainValidatorController& ctl, int feldNummer, const std::vector<int>& indizes) override {
        if (feldNummer <= regeln_.getMaxFeldNummer()) regeln_.regelnZuFeld(ctl, feldNummer, indizes);
    }

private:
    const Regeln& regeln_;
};

/// For the rule kinds of which no data kind has a rule.
class TVCheckOhneRegeln final : public rules::ITeilValidierungChecker {
public:
    void checkFeld(rules::MainValidatorController&, int, const std::vector<int>&) override {}
};

using TVCheckHinweis = TVCheckOhneRegeln;
using TVCheckInfo = TVCheckOhneRegeln;
/// Sees every relevant field before any other checker does.
using TVCheckPreliminary = TVCheckOhneRegeln;

class TVCheckAlle final : public rules::ITeilValidierungChecker {
public:
    explicit TVCheckAlle(const Regeln& regeln) : fehler_(regeln) {}

    void checkFeld(rules::MainValidatorController& ctl, int feldNummer, const std::vector<int>& indizes) override {
        fehler_.checkFeld(ctl, feldNummer, indizes);
        hinweis_.checkFeld(ctl, feldNummer, indizes);
        info_.checkFeld(ctl, feldNummer, indizes);
    }

private:
    TVCheckFehler fehler_;
    TVCheckHinweis hinweis_;
    TVCheckInfo info_;
};

}  // namespace ulvo::generated
