#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "rules/checks/formats/DarstellungsEinstellungen.h"
#include "rules/core/support/DeutscheZeit.h"

namespace olvernrules_48_0 {

class IDefdatenSteuernummer;

/// When the rules run after the formal check. Any other value counts as `regelnImmer`.
namespace pruefmodus {
inline constexpr int nurFormal = 0;
/// Test identification numbers do not count as errors here.
inline constexpr int regelnWennFehlerfrei = 1;
inline constexpr int regelnImmer = 2;
}  // namespace pruefmodus

/// The kind of a rule, and which rules a run asks for. Formal errors are reported for `fehler` and `alle` only.
namespace regelart {
inline constexpr int fehler = 0;
inline constexpr int hinweis = 1;
inline constexpr int info = 2;
inline constexpr int alle = 3;
}  // namespace regelart

/// The settings of one run.
class ValidierungsModus {
public:
    virtual ~ValidierungsModus() = default;

    int getRegelart() const { return regelart; }

    /// The host's tax-office data; borrowed, may be null.
    IDefdatenSteuernummer* defdatenSteuernummer = nullptr;
    DarstellungsEinstellungen darstellungsEinstellungen;
    int formalePruefungModus = pruefmodus::regelnImmer;
    int regelart = regelart::alle;
    /// What the run takes as the present.
    boost::posix_time::ptime referenzZeitpunkt = getAktuelleZeit();
};

}  // namespace olvernrules_48_0
