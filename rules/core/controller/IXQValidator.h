#pragma once

#include <set>
#include <string>

#include <boost/any.hpp>

#include "rules/core/support/IApplikationsBed.h"
#include "rules/core/support/IErgebnis.h"

namespace olvernrules_48_0 {

class IMetaDatenartVZApp;
class ValidierungsModus;

/// The validator of one data kind. It keeps nothing from one run to the next, so several threads may run it at once.
/// A run borrows its arguments, none of which may be null; an exception is logged as an error and passed on.
class IXQValidator {
public:
    virtual ~IXQValidator() = default;

    /// Checks every value formally, then runs the rules as far as `modus` allows.
    virtual void checkAll(IDaten* daten, const ApplikationsBedingungen& bedingungen, IErgebnis* ergebnis,
                          const ValidierungsModus& modus, ILogger* logger) const = 0;
    /// The same for some fields or containers only, with the rules whose main field is among them.
    virtual void check(IDaten* daten, const std::set<const IIdentifier*>& relevanteFelder,
                       const ApplikationsBedingungen& bedingungen, IErgebnis* ergebnis, const ValidierungsModus& modus,
                       ILogger* logger) const = 0;
    /// Shared by all validators of the data kind; lives until the module is unloaded.
    virtual const IMetaDatenartVZApp* getMeta() const = 0;
    /// One of the data kind's basic properties, without building its meta data: "Datenart", "AppVersion", "Version",
    /// "Anwendung", "BranchUrsprung" (texts), "Dezimaltrenner" (`char`), "VZbasiert", "K58TR" (`bool`) and "VZ".
    /// Throws `std::runtime_error` for any other key.
    virtual boost::any getEigenschaft(const std::string& schluessel) const = 0;
};

}  // namespace olvernrules_48_0
