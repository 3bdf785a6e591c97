#pragma once

#include <map>
#include <string>
#include <vector>

#include "generated/common/Regelwerk.h"
#include "rules/core/controller/IValidatorIntern.h"

namespace olvernrules_48_0 {
class IMetaDataValidierung;
}

namespace ulvo::generated {

/// Runs the rules of a `Regelwerk`: by groups in a full run, by main field in a partial one. Unchanged by a run.
/// Both runs throw `std::runtime_error` for a rule kind that does not exist.
class Regeln final : public rules::IValidatorIntern {
public:
    /// Borrows both.
    Regeln(const Regelwerk& regelwerk, const rules::IMetaDataValidierung& meta);

    void vorbereiten(rules::MainValidatorController&) override {}
    void alleRegeln(rules::MainValidatorController& ctl, const rules::ValidierungsModus& modus) override;
    void teilValidierung(rules::MainValidatorController& ctl, const rules::ValidierungsModus& modus,
                         const std::map<std::string, rules::RtInternalIdentifier>& relevanteFelder) override;

    /// The highest number of a main field; -1 without rules.
    int getMaxFeldNummer() const { return static_cast<int>(regelnJeFeld_.size()) - 1; }
    /// The field switch: runs the rules whose main field has that number, by ascending id.
    /// Throws `std::runtime_error` above `getMaxFeldNummer`.
    void regelnZuFeld(rules::MainValidatorController& ctl, int feldNummer, const std::vector<int>& indizes) const;

private:
    void regelnFehler(rules::MainValidatorController& ctl) const;

    const Regelwerk& regelwerk_;
    const rules::IMetaDataValidierung& meta_;
    std::vector<std::vector<const Regel*>> regelnJeFeld_;
};

}  // namespace ulvo::generated
