#pragma once

#include <array>
#include <optional>
#include <string>

#include "rules/checks/formats/FeldMuster.h"
#include "rules/checks/formats/FormatEigenschaften.h"
#include "rules/checks/formats/IFormatDefinition.h"

namespace olvernrules_48_0 {

struct ZahlFormatInfo;

/// The format of plain numbers and of money amounts, which differ in the wording of their messages.
class FormatDefinitionZahl final : public IFormatDefinition {
public:
    explicit FormatDefinitionZahl(const ZahlFormatInfo& info);

    int check(FormatPruefKontext& kontext, const IMetaDataValidierung* meta) const override;
    const boost::any* getWert(const std::string& schluessel) const override { return eigenschaften_.finde(schluessel); }
    std::string getNullwert(const IMetaDataValidierung* meta,
                            const DarstellungsEinstellungen& einstellungen) const override;
    int getFormatArt() const override { return formatart::zahl; }
    std::string konvertiere(const std::string& wert, const DarstellungsInformation* darstellung, bool zurDarstellung,
                            IDefdatenSteuernummer* defdaten) const override;
    int vergleiche(const std::string& a, const std::string& b) const override;

    bool isNegativErlaubt() const { return negativErlaubt_; }

private:
    bool negativErlaubt_;
    FormatEigenschaften eigenschaften_;
};

}  // namespace olvernrules_48_0
