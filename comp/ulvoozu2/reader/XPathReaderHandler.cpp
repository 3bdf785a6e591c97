/*
 * Turns the parser's events into data blocks in one pass. A start tag extends the current path,
 * puts the element on a stack and settles its role from its name and the sections that are open;
 * characters gather in one shared buffer. The end tag acts on the role, for instance by storing a
 * header entry or a field value in the current block, and then path and buffer are cut back to the
 * parent's. A finished block moves to the list. Faults are thrown as ReaderException, which ends
 * the parse, while unexpected header entries are merely logged.
 */
#include "comp/ulvoozu2/reader/XPathReaderHandler.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/util/XMLString.hpp>

#include "comp/ulvoozu2/Logging.h"
#include "comp/ulvoozu2/ResultCodes.h"
#include "comp/ulvoozu2/reader/ReaderException.h"
#include "util/StringUtils.h"

namespace ulvo::ozu2 {
namespace {

using xercesc::Attributes;

constexpr std::uint32_t phaseEinlesen = 10;
constexpr std::size_t felderJeFortschritt = 128;
constexpr XMLCh schemaInstanceNamespace[] = u"http://www.w3.org/2001/XMLSchema-instance";

/// Every value is looked up, and an unknown one stored, under its whole XPath, so one long name above many small
/// elements would cost its length many times over. So would a long ticket, which the host copies for every value that
/// becomes a finding. The XPaths of real fields are some 20 times as long as their XML at most.
constexpr std::size_t budgetSockel = std::size_t{1} << 20;
// A document of 1,000 bytes may thus cause 1,048,576 + 32,000 = 1,080,576 bytes.
constexpr std::size_t budgetJeByte = 32;

std::string meldungVon(std::string_view operation, const std::string& text) {
    return std::string("ulvo::ozu2::XPathReaderHandler::").append(operation).append(": ").append(text);
}

std::string zeileUndSpalte(XMLFileLoc zeile, XMLFileLoc spalte) {
    return "Zeile " + std::to_string(zeile) + " (Spalte " + std::to_string(spalte) + ")";
}

}  // namespace

void meldeLesefortschritt(plugin2::iface::IProgress* progress, std::size_t gelesen, std::size_t gesamt) {
    if (progress == nullptr) return;
    progress->report(phaseEinlesen, static_cast<std::uint32_t>(gelesen), static_cast<std::uint32_t>(gesamt));
}

// elemente_ starts with one nameless entry for the document, so the root element has a parent too,
// which counts it and is still there after the last pop.
XPathReaderHandler::XPathReaderHandler(OZUNutzdatenListe& liste, const XPathMapping& mapping,
                                       xercesc::SAX2XMLReader* reader, bool mehrereNutzdatenbloecke,
                                       std::size_t xmlLaenge, plugin2::iface::IProgress* progress)
    : liste_(liste),
      mapping_(mapping),
      reader_(reader),
      xmlLaenge_(xmlLaenge),
      progress_(progress),
      transcoder_(util::xml::createTranscoder(util::xml::encodingKindUtf8)),
      block_{"Nutzdatenblock", mehrereNutzdatenbloecke ? Abschnitt::beliebigOft : 1},
      elemente_(1),
      budget_(budgetSockel + budgetJeByte * xmlLaenge) {}

void XPathReaderHandler::startElement(const XMLCh* /*uri*/, const XMLCh* localname, const XMLCh* /*qname*/,
                                      const Attributes& attributes) {
    std::string name = transkodiere(localname);
    // Counts per name and parent, from 1: the second B below /A[1] gets the path /A[1]/B[2].
    const int index = ++elemente_.back().kinder[name];
    const std::size_t elternPfadLaenge = pfad_.size();
    pfad_.append(1, '/').append(name).append(1, '[').append(std::to_string(index)).append(1, ']');

    // The element has to be on the stack before its role is chosen, since beginneElement reads its
    // name and its parent from there.
    elemente_.push_back({std::move(name), elternPfadLaenge, text_.size()});
    elemente_.back().rolle = beginneElement(attributes);
    // Updated last, so that beginneElement still sees the offset behind the previous start tag,
    // where the data part begins.
    startOffset_ = reader_->getSrcOffset();
}

void XPathReaderHandler::characters(const XMLCh* chars, XMLSize_t length) {
    text_.append(chars, length);
    if (imInfo_) infoText_.append(chars, length);
}

void XPathReaderHandler::endElement(const XMLCh* /*uri*/, const XMLCh* /*localname*/, const XMLCh* /*qname*/) {
    // Has to come first: it still needs the element's path and text, which the next lines cut off.
    beendeElement(elemente_.back());
    pfad_.resize(elemente_.back().elternPfadLaenge);
    text_.resize(elemente_.back().textBeginn);
    elemente_.pop_back();
    elemente_.back().hatInhalt = true;
    // Updated last, because beendeElement takes the old value as the end of DatenTeil, which
    // leaves the closing tag of DatenTeil itself out.
    endOffset_ = reader_->getSrcOffset();
}

void XPathReaderHandler::fatalError(const xercesc::SAXParseException& fehler) {
    wirfOhnePosition(resultcode::xmlFehlerhaft, zeileUndSpalte(fehler.getLineNumber(), fehler.getColumnNumber()) +
                                                    " : " + transkodiere(fehler.getMessage()));
}

// Asks from the outside in. The header is checked before Nutzdaten, so a NutzdatenHeader inside
// Nutzdaten is refused and not read as a field. Hersteller is looked for only inside the header,
// so below Nutzdaten that name is an ordinary field.
XPathReaderHandler::Rolle XPathReaderHandler::beginneElement(const Attributes& attributes) {
    const Lage zumBlock = elementCheck(block_);
    if (zumBlock == Lage::ausserhalb) return Rolle::ohneBedeutung;
    if (zumBlock == Lage::beginn) {
        aktuellerBlock_ = std::make_unique<OzuMappedDaten>(mapping_);
        if (datenBeginn_ == 0) datenBeginn_ = startOffset_;
        return Rolle::block;
    }

    const Lage zumHeader = elementCheck(header_);
    if (zumHeader == Lage::innerhalb) return beginneImHeader(attributes);
    if (zumHeader == Lage::beginn) {
        if (elternElement().rolle != Rolle::block) wirfVerschachtelt(header_);
        readNutzdatenheaderAttribute(attributes);
        return Rolle::header;
    }

    const Lage zuDenNutzdaten = elementCheck(nutzdaten_);
    if (zuDenNutzdaten == Lage::ausserhalb) return Rolle::ohneBedeutung;
    if (zuDenNutzdaten == Lage::beginn) return Rolle::nutzdaten;
    leseAttribute(attributes);
    return Rolle::feld;
}

// Hersteller and what lies in it are split off first, so their attributes are not looked at.
// Zusatz counts only as a child of the header, and Info only as a child of Zusatz.
XPathReaderHandler::Rolle XPathReaderHandler::beginneImHeader(const Attributes& attributes) {
    const Lage zumHersteller = elementCheck(hersteller_);
    if (zumHersteller == Lage::beginn) return Rolle::hersteller;
    if (zumHersteller == Lage::innerhalb) return Rolle::herstellerFeld;

    const std::string& name = elemente_.back().name;
    readNutzdatenheaderElementAttribute(name, attributes);
    if (elternElement().rolle == Rolle::header) return name == "Zusatz" ? Rolle::zusatz : Rolle::headerFeld;
    if (elternElement().rolle != Rolle::zusatz || name != "Info") return Rolle::tieferImHeader;
    imInfo_ = true;
    infoText_.clear();
    return Rolle::info;
}

void XPathReaderHandler::beendeElement(const OffenesElement& element) {
    switch (element.rolle) {
        case Rolle::ohneBedeutung:
            if (element.name == "DatenTeil") datenEnde_ = endOffset_;
            break;
        case Rolle::block:
            // Charged at the end, when the ticket and the number of values are known: a ticket of
            // 40 bytes and 500 values cost 20,000. If this throws, the block does not reach the
            // list.
            belasteBudget(aktuellerBlock_->getNutzdatenTicket().size() * std::exchange(werteImBlock_, 0));
            liste_.add(std::move(aktuellerBlock_));
            block_.offen = false;
            // These three are counted per block, but blocks per document, so block_.anzahl is
            // kept.
            header_.anzahl = hersteller_.anzahl = nutzdaten_.anzahl = 0;
            break;
        case Rolle::header:
            header_.offen = false;
            break;
        case Rolle::headerFeld:
        case Rolle::tieferImHeader:
            readNutzdatenheaderWert(element);
            break;
        case Rolle::zusatz:
            break;
        case Rolle::info:
            aktuellerBlock_->addText(transkodiere(infoText_));
            imInfo_ = false;
            break;
        case Rolle::hersteller:
            hersteller_.offen = false;
            break;
        case Rolle::herstellerFeld:
            readHerstellerWert(element.name);
            break;
        case Rolle::nutzdaten:
            nutzdaten_.offen = false;
            break;
        case Rolle::feld:
            leseFeldwert(pfad_, eigenerText());
            // Reports at the 1st, 129th and 257th field, and so on.
            if (feldZaehler_++ % felderJeFortschritt == 0) meldeLesefortschritt(progress_, startOffset_, xmlLaenge_);
            break;
    }
}

// Tells where the newest element lies relative to a section, and opens and counts the section when
// the element starts it. It must therefore run at most once per section and start tag;
// beendeElement closes the section again. With a maximum of 1, a second Nutzdaten in one block
// raises anzahl to 2 and ends in zuVieleNutzdaten.
XPathReaderHandler::Lage XPathReaderHandler::elementCheck(Abschnitt& abschnitt) {
    const std::string& name = elemente_.back().name;
    if (name != abschnitt.name) return abschnitt.offen ? Lage::innerhalb : Lage::ausserhalb;
    if (std::exchange(abschnitt.offen, true)) wirfVerschachtelt(abschnitt);
    if (++abschnitt.anzahl <= abschnitt.maximum || abschnitt.maximum == Abschnitt::beliebigOft) return Lage::beginn;

    if (name == block_.name) {
        wirfFehler(resultcode::sammeldatenNichtErlaubt,
                   "Mehr als ein Nutzdatenblock gefunden. Sammeldaten sind bei dieser Datenart nicht erlaubt.");
    }
    wirfFehler(name == nutzdaten_.name ? resultcode::zuVieleNutzdaten : resultcode::xmlFehlerhaft,
               meldungVon("elementCheck", "Zu viele Elemente: " + name));
}

void XPathReaderHandler::readNutzdatenheaderAttribute(const Attributes& attributes) {
    for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
        const std::string attribut = transkodiere(attributes.getLocalName(i));
        if (attribut == "version") {
            aktuellerBlock_->setNutzdatenHeaderVersion(transkodiere(attributes.getValue(i)));
        } else {
            warne(meldungVon("readNutzdatenheaderAttribute",
                             "Unerwartetes Attribut: " + attribut + " in Nutzdatenheader"));
        }
    }
}

// Warns once per attribute, not per element, so an unexpected element without attributes causes no
// warning here.
void XPathReaderHandler::readNutzdatenheaderElementAttribute(const std::string& element, const Attributes& attributes) {
    constexpr std::string_view operation = "readNutzdatenheaderElementAttribute";
    const bool istEmpfaenger = element == "Empfaenger" && elternElement().rolle == Rolle::header;
    for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
        const std::string attribut = transkodiere(attributes.getLocalName(i));
        if (!istEmpfaenger) {
            // The name is written out again for each attribute, so a long name with many
            // attributes has to be paid for.
            belasteBudget(element.size());
            warne(meldungVon(operation, "Unerwartetes Element: " + element));
        } else if (attribut == "id") {
            aktuellerBlock_->setEmpfaengerId(transkodiere(attributes.getValue(i)));
        } else {
            warne(meldungVon(operation, "Unerwartetes Attribut: " + attribut + " im Element: Empfaenger"));
        }
    }
}

// A known name counts only as a direct child of the header. Deeper down the same name falls
// through to the warning and sets nothing in the block.
void XPathReaderHandler::readNutzdatenheaderWert(const OffenesElement& element) {
    const auto ist = [&](std::string_view name) { return element.rolle == Rolle::headerFeld && element.name == name; };
    if (ist("NutzdatenTicket")) {
        aktuellerBlock_->setNutzdatenTicket(eigenerText());
    } else if (ist("Empfaenger")) {
        aktuellerBlock_->setEmpfaenger(eigenerText());
    } else if (ist("DatenLieferant")) {
        aktuellerBlock_->setDatenLieferant(eigenerText());
    } else {
        warne(meldungVon("readNutzdatenheaderWert", "Unerwartetes Element: " + element.name + " in Nutzdatenheader"));
    }
}

// Elements at any depth inside Hersteller come here, so, unlike in the header, a nested
// ProduktName is taken as well.
void XPathReaderHandler::readHerstellerWert(const std::string& element) {
    if (element == "ProduktName") {
        aktuellerBlock_->setProduktName(eigenerText());
    } else if (element == "ProduktVersion") {
        aktuellerBlock_->setProduktVersion(eigenerText());
    } else {
        warne(meldungVon("readHerstellerWert", "Unerwartetes Element: " + element + " in Hersteller"));
    }
}

void XPathReaderHandler::leseAttribute(const Attributes& attributes) {
    // True for the first child of Nutzdaten, since an earlier sibling would have set hatInhalt at
    // its end tag. On a later sibling, version is stored like other attributes.
    const bool istDatenart = elternElement().rolle == Rolle::nutzdaten && !elternElement().hatInhalt;
    for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
        if (xercesc::XMLString::equals(attributes.getURI(i), schemaInstanceNamespace)) continue;
        const std::string attribut = transkodiere(attributes.getLocalName(i));
        const std::string wert = transkodiere(attributes.getValue(i));
        if (istDatenart && attribut == "version") {
            aktuellerBlock_->setDatenartVersion(wert);
            // The empty element of some other kind must not pass for a request without fields.
            if (mapping_.hatFelderUnter(pfad_)) elemente_.back().hatInhalt = true;
        } else {
            leseAttributwert(pfad_ + "/@" + attribut, wert);
            // The element then passes for a container: if its path is unknown and it has no text,
            // no empty field is stored for it.
            elemente_.back().hatInhalt = true;
        }
    }
}

void XPathReaderHandler::leseAttributwert(const std::string& xpath, const std::string& wert) {
    if (!speichereBekannt(xpath, wert)) speichereUnbekannt("Attribut", xpath, wert);
}

// A known path is stored even with empty text. An unknown A that holds a B and line breaks is
// dropped as a container, while an unknown A with nothing in it is stored as an empty field.
void XPathReaderHandler::leseFeldwert(const std::string& xpath, const std::string& text) {
    if (speichereBekannt(xpath, text)) return;
    const bool nurBehaelter = elemente_.back().hatInhalt && text.find_first_not_of(util::whiteSpace) == text.npos;
    if (!nurBehaelter) speichereUnbekannt("Feld", xpath, text);
}

// Field and attribute values, known or not, pass through here first, so this is where the path is
// charged and the value counted for the ticket's charge at the end of the block.
bool XPathReaderHandler::speichereBekannt(const std::string& xpath, const std::string& wert) {
    belasteBudget(xpath.size());
    ++werteImBlock_;
    try {
        return aktuellerBlock_->addWertZuXPath(xpath, wert);
    } catch (const InvalidXPathSyntax& fehler) {
        wirfOhnePosition(resultcode::xmlFehlerhaft, fehler.what());
    }
}

void XPathReaderHandler::speichereUnbekannt(std::string_view art, const std::string& xpath, const std::string& wert) {
    log(loglevel::debug, "Unbekanntes ", art, " \"", xpath, "\" in Zeile ", locator_->getLineNumber(), " und Spalte ",
        locator_->getColumnNumber(), " gefunden.");
    aktuellerBlock_->addWert(OZUIdentifier(xpath, false), wert);
}

void XPathReaderHandler::belasteBudget(std::size_t bytes) {
    // Compared before subtracting, since the unsigned budget would wrap: with 100 bytes left, a
    // charge of 100 leaves 0 and one of 101 is refused.
    if (bytes > budget_) {
        wirfFehler(resultcode::xmlFehlerhaft,
                   "Die Pfade der Elemente oder das Nutzdatenticket sind im Verhaeltnis zum Dokument zu lang");
    }
    budget_ -= bytes;
}

// ASCII is the same in UTF-8, so it is copied unit by unit; a single character from U+0080 on
// sends the whole text through the transcoder, whose failure ends the reading as a fault of the
// document.
std::string XPathReaderHandler::transkodiere(std::u16string_view text) {
    if (std::ranges::all_of(text, [](char16_t zeichen) { return zeichen < 0x80; })) return {text.begin(), text.end()};
    try {
        return util::xml::transcode(text.data(), text.size(), transcoder_, util::xml::onerror::raise);
    } catch (const std::runtime_error& fehler) {
        wirfFehler(resultcode::xmlFehlerhaft, fehler.what());
    }
}

// Has to run before endElement cuts text_. If A holds x, then a child with y, then z, text_ goes
// from x to xy, back to x and on to xz, so A gets xz.
std::string XPathReaderHandler::eigenerText() {
    return transkodiere(std::u16string_view(text_).substr(elemente_.back().textBeginn));
}

std::string XPathReaderHandler::position() const {
    if (locator_ == nullptr) return {};
    return zeileUndSpalte(locator_->getLineNumber(), locator_->getColumnNumber()) + ": ";
}

void XPathReaderHandler::warne(const std::string& meldung) const {
    log(loglevel::warning, position(), meldung);
}

void XPathReaderHandler::wirfFehler(int code, const std::string& meldung) {
    wirfOhnePosition(code, position() + meldung);
}

void XPathReaderHandler::wirfVerschachtelt(const Abschnitt& abschnitt) {
    wirfFehler(resultcode::xmlFehlerhaft, meldungVon("elementCheck", "Element " + std::string(abschnitt.name) +
                                                                         " darf nicht verschachtelt werden"));
}

// The faults that the other methods raise all end here, so getFehlercode and the exception give
// the same code.
void XPathReaderHandler::wirfOhnePosition(int code, const std::string& meldung) {
    fehlercode_ = code;
    throw ReaderException(code, meldung);
}

}  // namespace ulvo::ozu2
