#pragma once

#include <string>

#include "rules/checks/formats/FormatEigenschaften.h"
#include "rules/checks/formats/IFormatDefinition.h"

namespace olvernrules_48_0 {

struct DatumFormatInfo;

/// A date or time in a pattern such as "dd.MM.yyyy". The field may admit zeros for parts that are not known.
class FormatDefinitionDatum : public IFormatDefinition {
public:
    explicit FormatDefinitionDatum(const DatumFormatInfo& info);

    int check(FormatPruefKontext& kontext, const IMetaDataValidierung* meta) const override;
    const boost::any* getWert(const std::string& schluessel) const override { return eigenschaften_.finde(schluessel); }
    int getFormatArt() const override { return formatart::datum; }
    std::string konvertiere(const std::string& wert, const DarstellungsInformation* darstellung, bool zurDarstellung,
                            IDefdatenSteuernummer* defdaten) const override;
    int vergleiche(const std::string& a, const std::string& b) const override;

    /// The pattern of the internal form.
    virtual const std::string& getDatumFormat() const { return muster_; }
    /// Where this format's messages name the required form.
    virtual const char* getFormatPlatzhalter() const;

    /// Whether parts of a date may be left open.
    bool isTeilbekannt() const;

private:
    std::string muster_;
    FormatEigenschaften eigenschaften_;
};

}  // namespace olvernrules_48_0
