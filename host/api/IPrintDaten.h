#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/api/INutzdaten.h"
#include "host/api/IProcessingData.h"

namespace ulvo::plugin2::iface {

/// One field instance, as the print engine sees it. Never destroyed through this interface.
class IPrintIdentifier {
public:
    virtual const std::string& getPfad() const = 0;
    virtual const std::vector<int>& getIndizes() const = 0;
    virtual int getUsb() const = 0;
    virtual const std::string& getIndexLieferung() const = 0;

protected:
    ~IPrintIdentifier() = default;
};

/// Walks the values of a data block, which must outlive it.
class IPrintDatenIterator {
public:
    virtual ~IPrintDatenIterator() = default;

    /// Whether the iterator stands on an entry.
    virtual bool hasNext() const = 0;
    virtual void next() = 0;
    /// Owned by the data block.
    virtual const IPrintIdentifier* getIdentifier() const = 0;
    virtual std::string getWert() const = 0;
};

class IPrintArgument;

/// One data block while its PDF is rendered. A `feld` comes from an iterator of the same object.
class IPrintDaten {
public:
    virtual ~IPrintDaten() = default;

    virtual std::string getWert(const IPrintIdentifier* feld) const = 0;
    /// The caller owns the iterator.
    [[nodiscard]] virtual IPrintDatenIterator* createIterator() const = 0;
    virtual std::string getXPath(const IPrintIdentifier* feld) const = 0;
    virtual std::string getSbKz(const IPrintIdentifier* feld) const = 0;
    virtual std::string getFeldtyp(const IPrintIdentifier* feld) const = 0;
    virtual std::string getSbKzErsterTeil(const IPrintIdentifier* feld) const = 0;
    /// The display text of an enumeration value.
    virtual std::string getOberflaechenwert(const std::string& feldPfad, const std::string& wert) const = 0;
    virtual std::string getSonderdruck(const IPrintIdentifier* feld) const = 0;
    virtual std::string getFormat(const IPrintIdentifier* feld) const = 0;
    virtual int getNachkommastellen(const IPrintIdentifier* feld) const = 0;
    virtual std::string getSudaWert(const IPrintIdentifier* feld) const = 0;
    virtual bool isErsteSeiteFeld(const IPrintIdentifier* feld) const = 0;
    virtual bool getFalse() const = 0;
    virtual bool isK58TR() const = 0;
    virtual bool hasSudaDaten() const = 0;
    virtual IProcessingParameters* getProcessingParameters() const = 0;
    virtual IPrintArgument* getPrintArgument() const = 0;
    virtual INutzdatenblock* getNutzdatenblock() const = 0;
    /// Sets `it` to the first instance of `pfad`; false, with `it` unchanged, when that has no entry.
    virtual bool createIteratorAb(const std::string& pfad, std::shared_ptr<IPrintDatenIterator>& it) const = 0;
    virtual bool hasFeld(const std::string& pfad) const = 0;
    /// False, with `pfad` unchanged, for a name that the data kind does not have.
    virtual bool getPfadName(const std::string& feldName, std::string& pfad) const = 0;
    /// Counts from 0.
    virtual unsigned getNutzdatenblockIndex() const = 0;
    virtual unsigned getNutzdatenblockAnzahl() const = 0;
    virtual std::string getProtocolFileName() const = 0;
    virtual void setOhneSbKz(bool ohneSbKz) = 0;
    virtual std::string getFeldWertEindeutig(std::string feldName) const = 0;
};

}  // namespace ulvo::plugin2::iface
