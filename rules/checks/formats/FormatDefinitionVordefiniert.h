#pragma once

#include <string>

#include "rules/checks/formats/FormatEigenschaften.h"
#include "rules/checks/formats/IFormatDefinition.h"
#include "rules/checks/verifiers/FeldtypVordefiniertPruefer.h"

namespace olvernrules_48_0 {

struct VordefiniertFormatInfo;

/// A field of a predefined type, such as an IBAN: turns the answer of the type's verifier into a formal error.
/// The checks throw `std::runtime_error` when there is no type of that name.
class FormatDefinitionVordefiniert final : public IFormatDefinition {
public:
    explicit FormatDefinitionVordefiniert(const VordefiniertFormatInfo& info);
    /// Only an e-mail address is held to the lengths. Zero and all bits set both mean no bound.
    FormatDefinitionVordefiniert(unsigned minLaenge, unsigned maxLaenge, const std::string& typName);

    int check(FormatPruefKontext& kontext, const IMetaDataValidierung* meta) const override;
    const boost::any* getWert(const std::string& schluessel) const override { return eigenschaften_.finde(schluessel); }
    int getFormatArt() const override { return formatart::vordefiniert; }
    std::string konvertiere(const std::string& wert, const DarstellungsInformation* darstellung, bool zurDarstellung,
                            IDefdatenSteuernummer* defdaten) const override;
    int vergleiche(const std::string& a, const std::string& b) const override;

    /// The verifier's verdict on an internal value, unreported: `pruefergebnis::gueltig` or `pruefergebnis::fehler`.
    /// A test identification number counts as an error here.
    int pruefeWert(const std::string& wert, IDefdatenSteuernummer* defdaten) const;

private:
    const std::string& errorKey(unsigned fehlerId) const;

    int minLaenge_;
    int maxLaenge_;
    FeldtypVordefiniertPruefer pruefer_;
    FormatEigenschaften eigenschaften_;
};

}  // namespace olvernrules_48_0
