#pragma once

#include <string>
#include <utility>

namespace olvernrules_48_0 {

class DarstellungsInformation;
class IDaten;
class IDefdatenSteuernummer;
class IErgebnis;
class IIdentifier;
class ValidationLogger;

/// One value under test, and what its check may consult. Everything but the value is borrowed.
/// Only `defdaten` may be null, and `ergebnis` when the context is quiet.
class FormatPruefKontext {
public:
    FormatPruefKontext(std::string wert, const IIdentifier& feld, IErgebnis* ergebnis, bool quiet,
                       const DarstellungsInformation* darstellung, IDefdatenSteuernummer* defdaten,
                       ValidationLogger* logger, const IDaten* daten)
        : wert_(std::move(wert)),
          feld_(feld),
          ergebnis_(ergebnis),
          quiet_(quiet),
          darstellung_(darstellung),
          defdaten_(defdaten),
          logger_(logger),
          daten_(daten) {}

    /// In display form.
    const std::string& getWert() const { return wert_; }
    const IIdentifier& getFeld() const { return feld_; }
    IErgebnis* getErgebnis() const { return ergebnis_; }
    /// A quiet check answers as usual but reports nothing.
    bool isQuiet() const { return quiet_; }
    const DarstellungsInformation* getDarstellung() const { return darstellung_; }
    IDefdatenSteuernummer* getDefdaten() const { return defdaten_; }
    ValidationLogger* getLogger() const { return logger_; }
    const IDaten* getDaten() const { return daten_; }

private:
    std::string wert_;
    const IIdentifier& feld_;
    IErgebnis* ergebnis_;
    bool quiet_;
    const DarstellungsInformation* darstellung_;
    IDefdatenSteuernummer* defdaten_;
    ValidationLogger* logger_;
    const IDaten* daten_;
};

}  // namespace olvernrules_48_0
