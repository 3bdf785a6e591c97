#pragma once

#include <string>

#include "rules/checks/formats/FormatDefinitionDatum.h"

namespace olvernrules_48_0 {

struct DatumBereichFormatInfo;

/// Two fully known dates of one pattern with a separator between them, the second not before the first.
class FormatDefinitionDatumBereich final : public FormatDefinitionDatum {
public:
    explicit FormatDefinitionDatumBereich(const DatumBereichFormatInfo& info);

    int check(FormatPruefKontext& kontext, const IMetaDataValidierung* meta) const override;
    int getFormatArt() const override { return formatart::datumBereich; }
    std::string konvertiere(const std::string& wert, const DarstellungsInformation* darstellung, bool zurDarstellung,
                            IDefdatenSteuernummer* defdaten) const override;
    /// Orders by the start alone.
    int vergleiche(const std::string& a, const std::string& b) const override;
    const char* getFormatPlatzhalter() const override;

    /// The separator of the internal form.
    const std::string& getTrenner() const { return trenner_; }
    /// Which bound moves to a neighbouring year when a range without years runs over New Year. Never null.
    const int* getGrenzModus() const { return &grenzModus_; }

private:
    std::string trenner_;
    int grenzModus_;
};

}  // namespace olvernrules_48_0
