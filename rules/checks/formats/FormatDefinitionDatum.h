#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "rules/checks/dates/Teilbekanntheit.h"
#include "rules/checks/formats/FormatEigenschaften.h"
#include "rules/checks/formats/IFormatDefinition.h"

namespace boost::posix_time {
class ptime;
}

namespace olvernrules_48_0 {

class TeilbekanntesDatum;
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
    bool isTeilbekannt() const { return teilbekanntheit_ != Teilbekanntheit::Bekannt; }

protected:
    /// Reports the catalogue text, which names `darstellungsFormat` as the required form.
    int melde(const char* errorKey, int runtimeFormalError, const std::string& darstellungsFormat,
              FormatPruefKontext& kontext) const;
    /// Nothing when the text is no date of its pattern.
    static std::optional<boost::posix_time::ptime> liesZeitpunkt(const TeilbekanntesDatum& datum);
    /// Whether the field demands a year from 1900 on, and this one is earlier.
    bool istZuFrueh(const boost::posix_time::ptime& zeitpunkt) const;
    /// Sets the properties: `format` is the pattern of the whole value.
    void beschreibe(const char* feldtyp, const std::string& format, std::size_t laenge);

private:
    std::string muster_;
    bool zusatzPruefung_;
    Teilbekanntheit teilbekanntheit_;
    FormatEigenschaften eigenschaften_;
};

}  // namespace olvernrules_48_0
