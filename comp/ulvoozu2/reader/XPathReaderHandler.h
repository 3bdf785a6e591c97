#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

#include "comp/ulvoozu2/payload/OZUNutzdatenListe.h"
#include "comp/ulvoozu2/payload/OzuMappedDaten.h"
#include "host/api/HostObjects.h"
#include "util/xml/Transcoding.h"

namespace ulvo::ozu2 {

/// Tells the host how many of `gesamt` bytes are read. `progress` may be null.
void meldeLesefortschritt(plugin2::iface::IProgress* progress, std::size_t gelesen, std::size_t gesamt);

/// Builds the data blocks of one document from the parser's events, and throws ReaderException at the first fault.
/// Names are compared by their local part; namespaces do not count.
class XPathReaderHandler final : public xercesc::DefaultHandler {
public:
    /// Owns none of its arguments. A block goes to `liste` at its end tag. `progress` may be null.
    XPathReaderHandler(OZUNutzdatenListe& liste, const XPathMapping& mapping, xercesc::SAX2XMLReader* reader,
                       bool mehrereNutzdatenbloecke, std::size_t xmlLaenge, plugin2::iface::IProgress* progress);

    int getFehlercode() const { return fehlercode_; }
    /// The offset behind the last start tag before the first block; 0 without a block.
    std::size_t getDatenBeginn() const { return datenBeginn_; }
    /// The offset behind the last end tag inside DatenTeil; 0 without that element.
    std::size_t getDatenEnde() const { return datenEnde_; }

    void setDocumentLocator(const xercesc::Locator* locator) override { locator_ = locator; }
    void startElement(const XMLCh* uri, const XMLCh* localname, const XMLCh* qname,
                      const xercesc::Attributes& attributes) override;
    void characters(const XMLCh* chars, XMLSize_t length) override;
    void endElement(const XMLCh* uri, const XMLCh* localname, const XMLCh* qname) override;

    void warning(const xercesc::SAXParseException&) override {}
    void error(const xercesc::SAXParseException& fehler) override { fatalError(fehler); }
    void fatalError(const xercesc::SAXParseException& fehler) override;

private:
    /// What an element is to the reader. The start tag decides it, from the name and the place.
    enum class Rolle {
        ohneBedeutung,
        block,
        header,
        headerFeld,  ///< A child of the header.
        zusatz,
        info,
        tieferImHeader,
        hersteller,
        herstellerFeld,
        nutzdaten,
        feld,
    };

    struct OffenesElement {
        std::string name;
        std::size_t elternPfadLaenge = 0;
        std::size_t textBeginn = 0;
        Rolle rolle = Rolle::ohneBedeutung;
        bool hatInhalt = false;                  ///< Without a text it is a container, not an empty field.
        std::map<std::string, int> kinder = {};  ///< How many it has had of each name.
    };

    /// An element of the transfer format that must not nest and may occur only so often.
    struct Abschnitt {
        static constexpr int beliebigOft = 0;

        std::string_view name;
        int maximum = 1;
        int anzahl = 0;
        bool offen = false;
    };
    enum class Lage { ausserhalb, beginn, innerhalb };

    Rolle beginneElement(const xercesc::Attributes& attributes);
    Rolle beginneImHeader(const xercesc::Attributes& attributes);
    void beendeElement(const OffenesElement& element);
    Lage elementCheck(Abschnitt& abschnitt);
    const OffenesElement& elternElement() const { return elemente_[elemente_.size() - 2]; }

    void readNutzdatenheaderAttribute(const xercesc::Attributes& attributes);
    void readNutzdatenheaderElementAttribute(const std::string& element, const xercesc::Attributes& attributes);
    void readNutzdatenheaderWert(const OffenesElement& element);
    void readHerstellerWert(const std::string& element);

    void leseAttribute(const xercesc::Attributes& attributes);
    void leseAttributwert(const std::string& xpath, const std::string& wert);
    void leseFeldwert(const std::string& xpath, const std::string& text);
    bool speichereBekannt(const std::string& xpath, const std::string& wert);
    void speichereUnbekannt(std::string_view art, const std::string& xpath, const std::string& wert);
    void belasteBudget(std::size_t bytes);

    std::string transkodiere(std::u16string_view text);
    /// The characters of the innermost open element, without those of its children.
    std::string eigenerText();
    std::string position() const;
    void warne(const std::string& meldung) const;
    [[noreturn]] void wirfFehler(int code, const std::string& meldung);
    [[noreturn]] void wirfVerschachtelt(const Abschnitt& abschnitt);
    [[noreturn]] void wirfOhnePosition(int code, const std::string& meldung);

    OZUNutzdatenListe& liste_;
    const XPathMapping& mapping_;
    xercesc::SAX2XMLReader* reader_;
    std::size_t xmlLaenge_;
    plugin2::iface::IProgress* progress_;
    util::xml::Transcoder transcoder_;
    const xercesc::Locator* locator_ = nullptr;

    Abschnitt block_;
    Abschnitt header_{"NutzdatenHeader"};
    Abschnitt hersteller_{"Hersteller"};
    Abschnitt nutzdaten_{"Nutzdaten"};
    std::unique_ptr<OzuMappedDaten> aktuellerBlock_;

    std::vector<OffenesElement> elemente_;  ///< The document itself, then the open elements.
    std::string pfad_;                      ///< The concrete XPath of the innermost one.
    std::size_t budget_;                    ///< How many more bytes of XPaths and tickets the document may cause.
    /// The open elements' own characters, one element's after another's. They stay UTF-16 since the parser may deliver
    /// a surrogate pair in halves.
    std::u16string text_;
    bool imInfo_ = false;
    std::u16string infoText_;  ///< All characters of the open Info element, across child elements.

    int fehlercode_ = 0;
    std::size_t feldZaehler_ = 0;
    std::size_t werteImBlock_ = 0;
    std::size_t datenBeginn_ = 0;
    std::size_t datenEnde_ = 0;
    // Behind the latest start tag and the latest end tag that are dealt with.
    std::size_t startOffset_ = 0;
    std::size_t endOffset_ = 0;
};

}  // namespace ulvo::ozu2
