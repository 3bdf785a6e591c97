#pragma once

#include <memory>
#include <string>

#include "comp/ulvoozu2/payload/OZUDaten.h"
#include "host/api/IProcessingData.h"
#include "host/api/IResultCollector.h"
#include "rules/core/support/IErgebnis.h"

namespace ulvo::ozu2 {

/// Turns the errors and hints of one run into complete entries of the host's result collector, and counts them.
/// It borrows all that it is given.
class OzuErgebnisAdapter : public olvernrules_48_0::IErgebnis {
public:
    OzuErgebnisAdapter(const plugin2::iface::IProcessingParameters* parameter, const OZUDaten* daten,
                       const IMetaDatenartVZApp* meta, plugin2::iface::IResultCollector* ergebnis);

    /// Infos do not reach the host.
    void addInfo(const std::string& /*regel*/, const std::string& /*fehlerCode*/, const IIdentifier& /*feld*/,
                 const std::string& /*text*/) override {}
    void addHinweis(const std::string& regel, const std::string& fehlerCode, const IIdentifier& feld,
                    const std::string& text) override;
    /// In a test case, a test identification number is no error.
    void addFehler(const std::string& regel, const std::string& fehlerCode, const IIdentifier& feld,
                   const std::string& text) override;
    int getAnzahlFehler() const override { return anzahlFehler_; }

    // The host's entries have no place for `zusatz`.
    virtual void addHinweisErweitert(const std::string& regel, const std::string& fehlerCode, const IIdentifier& feld,
                                     const std::string& text, const std::string& /*zusatz*/) {
        addHinweis(regel, fehlerCode, feld, text);
    }
    virtual void addFehlerErweitert(const std::string& regel, const std::string& fehlerCode, const IIdentifier& feld,
                                    const std::string& text, const std::string& /*zusatz*/) {
        addFehler(regel, fehlerCode, feld, text);
    }

    int getAnzahlHinweise() const { return anzahlHinweise_; }

private:
    std::unique_ptr<plugin2::iface::IResultEntry> createEntry(const std::string& regel, const std::string& fehlerCode,
                                                              const IIdentifier& feld, const std::string& text) const;

    /// Whether an entry names its field by the indexed path rather than by the last step.
    bool vollerPfad_;
    bool testfall_;
    const OZUDaten* daten_;
    plugin2::iface::IResultCollector* ergebnis_;
    int anzahlHinweise_ = 0;
    int anzahlFehler_ = 0;
    const IMetaDatenartVZApp* meta_;
};

}  // namespace ulvo::ozu2
