#pragma once

#include <vector>

namespace olvernrules_48_0 {

class MainValidatorController;

/// Picks the rules of one field in a partial run.
class ITeilValidierungChecker {
public:
    virtual ~ITeilValidierungChecker() = default;

    /// Runs the rules whose main field has the internal number `feldNummer`, with `indizes` as their context.
    virtual void checkFeld(MainValidatorController& ctl, int feldNummer, const std::vector<int>& indizes) = 0;
};

}  // namespace olvernrules_48_0
