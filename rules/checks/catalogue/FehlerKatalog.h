#pragma once

#include <map>
#include <string>
#include <string_view>

namespace olvernrules_48_0 {

/// The texts of a catalogue document, by id. The checks reach the module's own through `DefaultFehlerLookup`.
class FehlerKatalog {
public:
    /// Reads a JSON document. Throws `std::runtime_error` when it is malformed, ambiguous or incomplete.
    static FehlerKatalog initialisiere(std::string_view dokument);

    /// Both throw `std::runtime_error` when there is no such entry.
    const std::string& runtimeText(int runtimeFormalError) const;
    const std::string& verifierText(const std::string& errorKey, int fehlerId) const;

private:
    using FehlerIdZuFehlertextMap = std::map<int, std::string>;

    FehlerKatalog() = default;

    void liesEintraege(std::string_view dokument);
    void addRuntimeText(int runtimeFormalError, std::string text);
    void addVerifierText(const std::string& errorKey, int fehlerId, std::string text);

    std::map<std::string, FehlerIdZuFehlertextMap> fehlertexteNachErrorKey_;
    FehlerIdZuFehlertextMap runtimeFehlertexte_;
};

/// The document that the module carries.
std::string getKatalogText();

/// Rewrites the document's German placeholders into those that the checks fill.
std::string uebersetzePlatzhalter(const std::string& text);

}  // namespace olvernrules_48_0
