#pragma once

#include <string>
#include <vector>

#include "rules/checks/verifiers/IFeldtypVordefiniert.h"

namespace olvernrules_48_0 {

/// The file number under which a tax office keeps the assessed value of a property (Einheitswert-Aktenzeichen).
///
/// The internal form is all digits: four of the tax office, a kind digit that is fixed per state, and the rest, which
/// ends in the check digit. The display form drops the leading digits of the tax office and the kind digit, may hold
/// separators, and ends in "@" and the state's abbreviation. AktenzeichenLaender.h has what varies by state.
///
/// The check and both conversions throw `std::invalid_argument` without a data service.
class EWAzVerifier final : public IFeldtypVordefiniert {
public:
    static EWAzVerifier& getInstance();

    /// Takes the internal form. For the states that test it as a tax number, it throws what that check throws.
    unsigned pruefe(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;
    /// Judges the layout only.
    Konvertierung konvertiereNachIntern(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;
    /// Converts valid values only, and writes no separators.
    Konvertierung konvertiereNachDarstellung(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;

    /// The check once the state number is known. `defdaten` must not be null.
    static unsigned pruefeAktenzeichen(const std::string& wert, int land, IDefdatenSteuernummer* defdaten);
    /// As for tax numbers.
    static void bildeFinanzamtsnummer(std::string& finanzamt, int land, const std::string& finanzamtTeil, int stellen);
};

/// The two states' own demands on an internal form of the right length.
bool pruefeBezirkSH(const std::string& wert);
bool pruefeKennzifferNW(const std::string& wert);

/// `ohneArt` is the internal form without its kind digit, `laenge` digits long. Throws `std::runtime_error` unless
/// `verfahren` is an `aktenzeichenverfahren` with weights of its own.
bool pruefePruefziffer(const std::string& ohneArt, int laenge, int verfahren);
bool pruefeGewichteteSumme(const std::string& ohneArt, int pruefziffer, const std::vector<int>& gewichte);
bool pruefeQuersummenVerfahren(const std::string& ohneArt, int pruefziffer, const std::vector<int>& gewichte);

}  // namespace olvernrules_48_0
