#pragma once

#include <cstddef>
#include <string>

#include "host/api/INutzdaten.h"

namespace ulvo::plugin2::iface {

class IRequestHeader {
public:
    virtual ~IRequestHeader() = default;

    virtual const std::string& getDatenart() const = 0;
    virtual void setEmpfaengerId(const std::string& id) = 0;
    virtual void setEmpfaenger(const std::string& empfaenger) = 0;
};

/// The tax case that a request belongs to.
class ISteuerfall {
public:
    virtual ~ISteuerfall() = default;

    virtual const std::string& getUnterfallart() const = 0;
    /// yyyyMMddhhmmss; empty when the case was not transmitted.
    virtual const std::string& getUebermittlungszeitpunkt() const = 0;
    virtual const std::string& getHersteller() const = 0;
    virtual const std::string& getTestmerker() const = 0;
    virtual const std::string& getHashcode() const = 0;
    virtual const std::string& getVersandart() const = 0;
    virtual bool istSigniert() const = 0;
};

/// What the caller of the host asked for.
class IProcessingParameters {
public:
    /// The `getPdfZiel` of a print into the file `getPdfDateiname`; every other target is no file.
    static constexpr int pdfZielDatei = 0;

    virtual ~IProcessingParameters() = default;

    virtual IRequestHeader& getRequestHeader() = 0;
    virtual const ISteuerfall& getSteuerfall() const = 0;
    virtual bool isMitInfos() const = 0;
    virtual bool isPdfDruck() const = 0;
    virtual bool isMitHinweisen() const = 0;
    virtual bool isVorschau() const = 0;
    virtual bool isTeilpruefung() const = 0;
    virtual const std::string& getPdfDateiname() const = 0;
    virtual const std::string& getFusstext() const = 0;
    virtual int getPdfZiel() const = 0;
    virtual bool isTestfall() const = 0;
};

/// One request, as the host passes it to every operation of a data-processing service. One thread at a time.
class IProcessingData {
public:
    virtual ~IProcessingData() = default;

    virtual const std::string& getXml() const = 0;
    virtual IProcessingParameters& getParameters() = 0;
    /// Null until a payload is set.
    virtual INutzdaten* getNutzdaten() = 0;
    /// The host owns `nutzdaten` from now on. It forgets the former payload without destroying it: that one is the
    /// caller's again.
    virtual void setNutzdaten(INutzdaten* nutzdaten) = 0;
    /// Marks the data blocks inside the text of `getXml`.
    virtual void setDatenbereich(const char* begin, std::size_t length) = 0;
};

}  // namespace ulvo::plugin2::iface
