#pragma once

#include <map>
#include <memory>
#include <string>

#include "comp/ulvoozu2/payload/OZUDaten.h"
#include "host/api/IPrintDaten.h"

namespace olvernrules_48_0 {
class IMetaFeld;
class IXQValidator;
}  // namespace olvernrules_48_0

namespace ulvo::ozu2 {

/// One data block as the print engine reads it. Lives for the rendering of that block, on one thread.
///
/// A question about a field without meta data is logged and answered with "", 0 or false.
class PrintDaten final : public plugin2::iface::IPrintDaten {
public:
    using IPrintArgument = plugin2::iface::IPrintArgument;
    using IPrintDatenIterator = plugin2::iface::IPrintDatenIterator;
    using IPrintIdentifier = plugin2::iface::IPrintIdentifier;
    using IProcessingParameters = plugin2::iface::IProcessingParameters;

    /// Borrows what it is given. With a validator it puts the rows of `block` into print order (`ordneZeilen`), which
    /// stays so afterwards; without one there are no meta data.
    PrintDaten(OZUDaten& block, unsigned index, unsigned anzahl, const olvernrules_48_0::IXQValidator* validator,
               IProcessingParameters* parameter, std::string pdfName, IPrintArgument* printArgument);

    std::string getWert(const IPrintIdentifier* feld) const override;
    [[nodiscard]] IPrintDatenIterator* createIterator() const override;
    std::string getXPath(const IPrintIdentifier* feld) const override;
    std::string getSbKz(const IPrintIdentifier* feld) const override;
    std::string getFeldtyp(const IPrintIdentifier* feld) const override;
    std::string getSbKzErsterTeil(const IPrintIdentifier* feld) const override;
    /// `wert` itself when there is no such text.
    std::string getOberflaechenwert(const std::string& feldPfad, const std::string& wert) const override;
    std::string getSonderdruck(const IPrintIdentifier* feld) const override;
    std::string getFormat(const IPrintIdentifier* feld) const override;
    /// -1 for a field whose type has none.
    int getNachkommastellen(const IPrintIdentifier* feld) const override;
    std::string getSudaWert(const IPrintIdentifier* feld) const override;
    bool isErsteSeiteFeld(const IPrintIdentifier* feld) const override;
    bool getFalse() const override { return false; }
    bool isK58TR() const override;
    bool hasSudaDaten() const override { return block_.getSudaDaten().size() > 0; }
    IProcessingParameters* getProcessingParameters() const override { return parameter_; }
    IPrintArgument* getPrintArgument() const override { return printArgument_; }
    plugin2::iface::INutzdatenblock* getNutzdatenblock() const override { return &block_; }
    bool createIteratorAb(const std::string& pfad, std::shared_ptr<IPrintDatenIterator>& it) const override;
    bool hasFeld(const std::string& pfad) const override;
    bool getPfadName(const std::string& feldName, std::string& pfad) const override;
    unsigned getNutzdatenblockIndex() const override { return index_; }
    unsigned getNutzdatenblockAnzahl() const override { return anzahl_; }
    std::string getProtocolFileName() const override { return pdfName_; }
    void setOhneSbKz(bool ohneSbKz) override { ohneSbKz_ = ohneSbKz; }
    /// The value of the field's first instance. Throws `print2::AbortPrintException` for an unknown name.
    std::string getFeldWertEindeutig(std::string feldName) const override;

    const std::string& getPfad(const IPrintIdentifier* feld) const { return feld->getPfad(); }

private:
    const olvernrules_48_0::IMetaFeld* findeMetaFeld(const std::string& pfad) const;
    /// Null also while SbKz are switched off.
    const olvernrules_48_0::IMetaFeld* findeSbKzFeld(const IPrintIdentifier& feld) const;
    /// The value that selects among the SbKz of `feld`; "" when they depend on no index field.
    std::string getSbKzIndexWert(const olvernrules_48_0::IMetaFeld& metaFeld, const IPrintIdentifier& feld) const;
    WertMap::const_iterator findeErsteInstanz(const std::string& pfad) const;

    OZUDaten& block_;
    unsigned index_;
    unsigned anzahl_;
    const IMetaDatenartVZApp* meta_;
    IProcessingParameters* parameter_;
    IPrintArgument* printArgument_;
    std::string pdfName_;
    bool ohneSbKz_ = false;
    std::map<std::string, std::string> optionen_{{"KonvertiereEnumerationen", "j"}};
};

}  // namespace ulvo::ozu2
