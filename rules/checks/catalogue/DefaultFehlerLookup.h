#pragma once

#include <string>

namespace olvernrules_48_0 {

class IFeldtypVordefiniertFehlerIds {
public:
    virtual ~IFeldtypVordefiniertFehlerIds() = default;
};

class IFormaleFehlerConstants {
public:
    virtual ~IFormaleFehlerConstants() = default;
};

/// The German texts of all formal errors, from resources/fehlerkatalog.json. All instances share one catalogue, read
/// on first use; any thread may ask. The texts still hold their placeholders (see Platzhalter.h).
///
/// The id 0 gives "". An id or key that the catalogue lacks throws `std::runtime_error`.
class DefaultFehlerLookup : public IFeldtypVordefiniertFehlerIds, public IFormaleFehlerConstants {
public:
    /// The text for what the verifier of a predefined type answered.
    virtual std::string getFehlertext(const std::string& errorKey, int feldTypVordefiniertFehlerId) const;
    /// The text of a `RuntimeFormalErrorEnum`.
    virtual std::string getRuntimeFehlertext(int runtimeFormalError) const;

    /// `getRuntimeFehlertext` without an instance.
    static void getText(std::string& out, unsigned id);
    /// `getFehlertext` without an instance.
    static void getText(std::string& out, const std::string& errorKey, unsigned fehlerId);
};

}  // namespace olvernrules_48_0
