#pragma once

#include <map>
#include <string>

namespace olvernrules_48_0 {

class MainValidatorController;
class RtInternalIdentifier;
class ValidierungsModus;

/// The rules of one data kind, as a run calls them after the formal check.
class IValidatorIntern {
public:
    virtual ~IValidatorIntern() = default;

    /// A full run calls this right before `alleRegeln`.
    virtual void vorbereiten(MainValidatorController& ctl) = 0;
    /// Runs all rules of the mode's rule kind.
    virtual void alleRegeln(MainValidatorController& ctl, const ValidierungsModus& modus) = 0;
    /// Runs the rules of the mode's rule kind whose main field is among `relevanteFelder`, which has one entry a name.
    virtual void teilValidierung(MainValidatorController& ctl, const ValidierungsModus& modus,
                                 const std::map<std::string, RtInternalIdentifier>& relevanteFelder) = 0;
};

}  // namespace olvernrules_48_0
