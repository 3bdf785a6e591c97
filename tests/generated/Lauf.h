/*
 * Bundles a validator with the data, mode and logger of one run, so that a test fills in values,
 * starts a full or partial check and compares the findings it gets back.
 */
#pragma once

#include <set>
#include <string>
#include <vector>

#include "rules/checks/run/ValidierungsModus.h"
#include "rules/core/controller/IXQValidator.h"
#include "tests/support/rules/FakeDaten.h"
#include "tests/support/rules/RecordingErgebnis.h"
#include "tests/support/rules/RecordingLogger.h"

namespace olvernrules_48_0::test {

using Codes = std::vector<std::string>;
using Befunde = std::vector<Befund>;

/// Runs a validator over `daten` in the afternoon of 15 June 2022.
struct Lauf {
    explicit Lauf(const IXQValidator& geprueft) : validator(geprueft) {
        // A fixed reference time keeps results that depend on it the same on whatever day the
        // tests run.
        modus.referenzZeitpunkt = {{2022, 6, 15}, boost::posix_time::hours(14)};
    }

    RecordingErgebnis voll() {
        // Each call collects into a new result, while data and logger carry over between calls.
        RecordingErgebnis ergebnis;
        validator.checkAll(&daten, {}, &ergebnis, modus, &logger);
        return ergebnis;
    }

    RecordingErgebnis teil(const std::vector<RtExternalIdentifier>& relevante) {
        std::set<const IIdentifier*> zeiger;
        // The set points into the caller's vector, which must therefore last until the check
        // returns.
        for (const auto& relevant : relevante) zeiger.insert(&relevant);
        RecordingErgebnis ergebnis;
        validator.check(&daten, zeiger, {}, &ergebnis, modus, &logger);
        return ergebnis;
    }

    // Only a reference, so the validator has to outlive this object.
    const IXQValidator& validator;
    FakeDaten daten;
    ValidierungsModus modus;
    RecordingLogger logger;
};

/// All rows of a field.
inline RtExternalIdentifier alleZeilen(const std::string& pfad) {
    // The 0 in the place of the row number stands for every row.
    return {pfad, {1, 0}, ohneUsb};
}

}  // namespace olvernrules_48_0::test
