#pragma once

#include <string>

#include "rules/core/support/IIdentifier.h"

namespace olvernrules_48_0 {

/// Receives the findings of a run. `regel` is the path of the reporting rule or "formalePruefung", `code` the rule's
/// error code or the formal error key. The arguments live only for the call: a sink copies what it keeps.
class IErgebnis {
public:
    virtual ~IErgebnis() = default;

    virtual void addInfo(const std::string& regel, const std::string& code, const IIdentifier& feld,
                         const std::string& text) = 0;
    virtual void addHinweis(const std::string& regel, const std::string& code, const IIdentifier& feld,
                            const std::string& text) = 0;
    virtual void addFehler(const std::string& regel, const std::string& code, const IIdentifier& feld,
                           const std::string& text) = 0;
    virtual int getAnzahlFehler() const = 0;
};

}  // namespace olvernrules_48_0
