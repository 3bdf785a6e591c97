#pragma once

#include <map>
#include <optional>
#include <string>

namespace olvernrules_48_0 {

class DarstellungsEinstellungen;
class DarstellungsInformation;
class IDefdatenSteuernummer;
class IIdentifier;
class MetaDatenartVZApp;
class MetaFeld;

/// Checks and converts single values of one field outside a validation run, for the operations of `MetaFeld`.
/// Borrows the field and its data kind, and has no other state.
class EinzelwertPruefer {
public:
    EinzelwertPruefer(const MetaFeld& feld, const MetaDatenartVZApp& datenart) : feld_(feld), datenart_(datenart) {}

    /// False when the check needs tax-office data and has none. Throws `std::runtime_error` for an invalid value.
    bool validiere(const std::string& wert, IDefdatenSteuernummer* defdaten) const;
    /// See `IMetaFeld::convert`.
    std::string konvertiere(const std::string& wert, const std::map<std::string, std::string>* einstellungen,
                            bool zurDarstellung, IDefdatenSteuernummer* defdaten) const;

    struct Laengen {
        int min;
        int max;
    };
    /// How long the values of a date, date range, yes or yes/no field are in the display form of `vorlage`.
    Laengen getDarstellungsLaengen(const DarstellungsInformation& vorlage) const;

private:
    /// The settings, applied to the data kind's decimal separator and year.
    DarstellungsInformation darstellung(const DarstellungsEinstellungen& einstellungen) const;
    /// The text of the finding, which may be empty; nothing for a valid value.
    std::optional<std::string> findeFehler(const std::string& wert, const IIdentifier& instanz,
                                           const DarstellungsInformation& form, IDefdatenSteuernummer* defdaten) const;

    const MetaFeld& feld_;
    const MetaDatenartVZApp& datenart_;
};

}  // namespace olvernrules_48_0
