/*
 * Checks how XPathReader turns an Olvern document into a list of data blocks. lies() puts the XML
 * into the request, runs a new reader over it with the fixture's mapping and returns its code, 0
 * for success; the tests then look at the payload, the log and the byte range kept in the request.
 * Header texts go to named properties of the block, everything else becomes a value under its
 * mapped field or, if it has none, under its XPath. The request stays the same between two reads
 * of a test, so the second read meets the payload of the first.
 */
#include <gtest/gtest.h>

#include "comp/ulvoozu2/payload/OZUNutzdatenListe.h"
#include "comp/ulvoozu2/payload/XPathMapping.h"
#include "comp/ulvoozu2/reader/XPathReader.h"
#include "tests/support/Repeat.h"
#include "tests/support/Transfer.h"
#include "tests/support/XercesEnvironment.h"
#include "tests/support/host/FakeHost.h"
#include "tests/support/host/FakeRequest.h"

namespace ulvo::ozu2 {
namespace {

using namespace test;

constexpr int xmlFehlerhaft = 610301006;

class XPathReaderTest : public testing::Test {
protected:
    XPathReaderTest() {
        // [*] matches a block at any position, [1] only the first element. [%2] hands the position
        // on to the key: the second Jahr is stored under /Art/Jahr with last index 2.
        const std::string art = "/Olvern[1]/DatenTeil[1]/Nutzdatenblock[*]/Nutzdaten[1]/Art[1]";
        mapping.addMapping(art + "/Recht[1]", "/Art/Recht");
        mapping.addMapping(art + "/Recht[1]/@stufe", "/Art/Stufe");
        mapping.addMapping(art + "/Jahre[1]/Jahr[%2]", "/Art/Jahr");
    }

    int lies(std::string xml, bool mehrere = false) {
        // Only the log is emptied here; the payload of an earlier read stays in the request.
        host.log.clear();
        job.xml = std::move(xml);
        return XPathReader(&host.context, mehrere).readOlvernData(job, mapping);
    }
    int liesFelder(const std::string& felder) { return lies(dokument(nutzdatenblock("", element("Art", felder)))); }

    // The cast to a reference throws if a read has left another kind of payload, which fails the
    // test.
    OZUNutzdatenListe& liste() { return dynamic_cast<OZUNutzdatenListe&>(*job.nutzdaten); }
    OZUDaten& block(std::size_t i = 0) { return *liste().at(i); }

    /// "path#last index=value" in key order; the common start of unmapped paths is shortened to "~".
    Texts werte() {
        const std::string start = "/Olvern[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]";
        Texts zeilen;
        for (const auto& [feld, wert] : block().getWerte()) {
            std::string pfad = feld.getPfad();
            if (pfad.starts_with(start)) pfad.replace(0, start.size(), "~");
            zeilen.push_back(pfad + '#' + std::to_string(feld.getIndizes().back()) + '=' + wert);
        }
        return zeilen;
    }

    FakeHost host;
    FakeRequest job;
    XPathMapping mapping{nullptr};
};

TEST_F(XPathReaderTest, ReadsTheHeader) {
    // The blank before 7 belongs to the ticket and must be kept. The second Info consists of a
    // CDATA section, a comment and a character reference, and has to come out as one text, "#!".
    ASSERT_EQ(lies(dokument("<Nutzdatenblock><NutzdatenHeader version='11'><NutzdatenTicket> 7</NutzdatenTicket>"
                            "<Empfaenger id='L'>CS</Empfaenger><Hersteller x='1'><ProduktName>N</ProduktName>"
                            "<ProduktVersion>V</ProduktVersion></Hersteller><DatenLieferant>Müller</DatenLieferant>"
                            "<Zusatz><Info>a</Info><Info><![CDATA[#]]><!---->&#33;</Info></Zusatz>"
                            "</NutzdatenHeader></Nutzdatenblock>")),
              0);
    const OZUDaten& daten = block();
    EXPECT_EQ(
        (Texts{daten.getNutzdatenHeaderVersion(), daten.getNutzdatenTicket(), daten.getEmpfaengerId(),
               daten.getEmpfaenger(), daten.getProduktName(), daten.getProduktVersion(), daten.getDatenLieferant()}),
        (Texts{"11", " 7", "L", "CS", "N", "V", "Müller"}));
    EXPECT_EQ(block().getTexte(), (Texts{"a", "#!"}));
    // The whole log is compared, so the attribute x of Hersteller must pass without a warning.
    EXPECT_EQ(host.log, (LogLines{{2, "{{ Einstieg >>ulvo::ozu2::XPathReader::readOlvernData<<"},
                                  {2, "Das Einlesen der OlvernDaten war erfolgreich."},
                                  {2, "}} Ausstieg >>ulvo::ozu2::XPathReader::readOlvernData<<"}}));
}

TEST_F(XPathReaderTest, WarnsOfWhatAHeaderShouldNotHold) {
    // The line breaks give the unexpected parts different positions. A position lies just behind
    // the tag: the header tag has 28 characters, so column 29 is reported.
    ASSERT_EQ(lies(dokument("<Nutzdatenblock>\n<NutzdatenHeader Umfang='1'>\n<Empfaenger a='1'/>\n<X a='1'/>"
                            "<Hersteller>\n<Y/></Hersteller></NutzdatenHeader></Nutzdatenblock>")),
              0);
    const std::string von = "): ulvo::ozu2::XPathReaderHandler::read";
    // X is reported twice, for its attributes and for its value. None of these warnings makes the
    // read fail.
    EXPECT_EQ(host.logged(3),
              (Texts{"Zeile 2 (Spalte 29" + von +
                         "NutzdatenheaderAttribute: Unerwartetes Attribut: Umfang in Nutzdatenheader",
                     "Zeile 3 (Spalte 20" + von +
                         "NutzdatenheaderElementAttribute: Unerwartetes Attribut: a im Element: Empfaenger",
                     "Zeile 4 (Spalte 11" + von + "NutzdatenheaderElementAttribute: Unerwartetes Element: X",
                     "Zeile 4 (Spalte 11" + von + "NutzdatenheaderWert: Unerwartetes Element: X in Nutzdatenheader",
                     "Zeile 5 (Spalte 5" + von + "HerstellerWert: Unerwartetes Element: Y in Hersteller"}));
}

TEST_F(XPathReaderTest, ElementsDeeperInTheHeaderNeitherReplaceNorHideItsTexts) {
    // The Empfaenger inside Zusatz must not replace F and 1. An Info directly in the header is not
    // collected, and the child element b must not cut the text around it: "#" and "!" stay
    // together.
    ASSERT_EQ(lies(dokument(nutzdatenblock("<Empfaenger id='F'>1</Empfaenger><Info>x</Info><Zusatz>"
                                           "<Empfaenger id='L'>CS</Empfaenger><Info>#<b/>!</Info></Zusatz>"))),
              0);
    EXPECT_EQ(block().getEmpfaengerId() + block().getEmpfaenger(), "F1");
    EXPECT_EQ(block().getTexte(), Texts{"#!"});
}

TEST_F(XPathReaderTest, StoresValuesUnderTheirFieldOrElseTheirXPath) {
    // The version of the first Art becomes a property of the block, those of Jahre and Zweite
    // become ordinary values. Namespace declarations and schemaLocation are not stored.
    ASSERT_EQ(lies(dokument(nutzdatenblock(
                  "",
                  "<Art version='3' xmlns:i='http://www.w3.org/2001/XMLSchema-instance' i:schemaLocation='a b'>"
                  "<Recht stufe='s'> a&amp;<![CDATA[b]]> </Recht>\n<Recht>c</Recht>"
                  "<Jahre version='4'> <Jahr>1</Jahr> <Jahr/> </Jahre><Leer/><Hersteller>h</Hersteller>"
                  "</Art><Zweite version='5'/>"))),
              0);
    EXPECT_EQ(block().getDatenartVersion(), "3");
    // Blanks are kept in an element without children, as in " a&b ", but Jahre gets no value from
    // the blanks between its children. Empty elements are stored with an empty value. The second
    // Recht does not match the mapping and so appears under its XPath.
    EXPECT_EQ(werte(), (Texts{"/Art/Jahr#1=1", "/Art/Jahr#2=", "/Art/Recht#1= a&b ", "/Art/Stufe#1=s",
                              "~/Art[1]/Hersteller[1]#1=h", "~/Art[1]/Jahre[1]/@version#1=4",
                              "~/Art[1]/Leer[1]#1=", "~/Art[1]/Recht[2]#1=c", "~/Zweite[1]/@version#1=5"}));
    EXPECT_TRUE(
        host.hasLogged("Unbekanntes Feld \"/Olvern[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]/Art[1]/"
                       "Recht[2]\" in Zeile 2 und Spalte 17 gefunden."));
    EXPECT_TRUE(host.hasLogged("Unbekanntes Attribut \"/Olvern[1]"));
}

TEST_F(XPathReaderTest, EncodingsAndNamespacesReadAlike) {
    const auto mit = [](const std::string& feld) { return nutzdatenblock("", element("Art", feld)); };
    const std::string utf8 = mit("<Recht>ä€</Recht>");
    // The same two characters in ISO-8859-15, one byte each.
    const std::string latin = mit("<Recht>\xE4\xA4</Recht>");
    const std::string prefixed = mit("<p:Recht xmlns:p='u'>ä€</p:Recht>");
    const struct {
        std::string xml;
        std::string datenbereich;
    } cases[] = {
        {dokument(utf8), utf8},
        {"\xEF\xBB\xBF<?xml version='1.0' encoding='UTF-8'?>" + dokument(utf8), utf8},
        {"<?xml version='1.0' encoding='ISO-8859-15'?>" + dokument(latin), latin},
        {"<Olvern xmlns='u'><Kopf>ä</Kopf><DatenTeil>\n" + prefixed + "\n</DatenTeil><Rest/></Olvern>",
         "\n" + prefixed},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(lies(c.xml), 0) << c.xml;
        EXPECT_EQ(werte(), Texts{"/Art/Recht#1=ä€"}) << c.xml;
        // The range holds the bytes as they came in; the Latin text is not converted, although its
        // value is.
        EXPECT_EQ(job.datenbereich, c.datenbereich);
    }
}

TEST_F(XPathReaderTest, WithoutADataPartTheRangeIsEmpty) {
    // A block counts only inside DatenTeil: before, after or without it the read succeeds, and the
    // range is set but empty.
    for (const char* xml : {"<Olvern><DatenTeil><X/></DatenTeil></Olvern>", "<Olvern><Nutzdatenblock/></Olvern>",
                            "<Olvern><X/><DatenTeil/><Nutzdatenblock/></Olvern>"}) {
        ASSERT_EQ(lies(xml), 0) << xml;
        EXPECT_EQ(job.datenbereich, "") << xml;
    }
}

TEST_F(XPathReaderTest, RefusesABrokenStructure) {
    const std::string check = "): ulvo::ozu2::XPathReaderHandler::elementCheck: ";
    const auto verschachtelt = [&](const std::string& name) {
        return check + "Element " + name + " darf nicht verschachtelt werden";
    };
    const auto imBlock = [](const std::string& inhalt) { return element("Nutzdatenblock", inhalt); };
    // A second block and a second Nutzdaten have codes of their own; other violations give the
    // general one. Umfang as an attribute and Größe as an element are well-formed XML, but the
    // path built from them is not accepted as an XPath.
    const struct {
        std::string bloecke;
        int code;
        std::string meldung;
    } cases[] = {
        {"<Nutzdatenblock/><Nutzdatenblock/>", 610301110,
         "readXml: Zeile 1 (Spalte 54): Mehr als ein Nutzdatenblock gefunden. Sammeldaten sind bei dieser Datenart "
         "nicht erlaubt."},
        {imBlock("<Nutzdaten/><Nutzdaten/>"), 610301109, check + "Zu viele Elemente: Nutzdaten"},
        {nutzdatenblock("", "<NutzdatenHeader/>"), xmlFehlerhaft, check + "Zu viele Elemente: NutzdatenHeader"},
        {nutzdatenblock("<Hersteller/><Hersteller/>"), xmlFehlerhaft, check + "Zu viele Elemente: Hersteller"},
        {nutzdatenblock("", "<Nutzdatenblock/>"), xmlFehlerhaft, verschachtelt("Nutzdatenblock")},
        {nutzdatenblock("", "<Nutzdaten/>"), xmlFehlerhaft, verschachtelt("Nutzdaten")},
        {nutzdatenblock("<Hersteller><Hersteller/></Hersteller>"), xmlFehlerhaft, verschachtelt("Hersteller")},
        {imBlock("<Nutzdaten><NutzdatenHeader/></Nutzdaten>"), xmlFehlerhaft, verschachtelt("NutzdatenHeader")},
        {nutzdatenblock("", "<Art Umfang='1'/>"), xmlFehlerhaft,
         "readXml: Ungueltiger XPath: /Olvern[1]/DatenTeil[1]/"},
        {nutzdatenblock("", "<Größe/>"), xmlFehlerhaft, "Nutzdaten[1]/Größe[1]"},
        {"\n</X>", xmlFehlerhaft, "ulvo::ozu2::XPathReader::readXml: Zeile 2 (Spalte 3) : "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lies(dokument(c.bloecke)), c.code) << c.bloecke;
        EXPECT_TRUE(host.hasLogged(c.meldung)) << testing::PrintToString(host.logged(4));
        EXPECT_TRUE(host.hasLogged("ist fehlgeschlagen. Fehlercode: " + std::to_string(c.code)));
    }
    // After a failure the range stays unset, unlike the empty range of a document without data.
    EXPECT_FALSE(job.datenbereich);
}

TEST_F(XPathReaderTest, AFailureLeavesTheFinishedBlocksInPlaceOfTheFormerPayload) {
    // The ticket goes into the XML unescaped, so that "&" makes the third block malformed.
    const auto mitTicket = [](const char* ticket) {
        return nutzdatenblock(element("NutzdatenTicket", ticket) + "<Hersteller/>");
    };
    ASSERT_EQ(lies(dokument(mitTicket("alt"))), 0);
    EXPECT_EQ(lies(dokument(mitTicket("1") + mitTicket("2") + mitTicket("&")), true), xmlFehlerhaft);
    // The former block "alt" is gone, and the two blocks finished before the error are there
    // although the read failed.
    ASSERT_EQ(liste().size(), 2u);
    EXPECT_EQ(block(0).getNutzdatenTicket() + block(1).getNutzdatenTicket(), "12");
    EXPECT_EQ(host.logged(3), Texts{"ulvo::ozu2::XPathReader::readOlvernData: Der uebergebene Nutzdatenbereich ist "
                                    "nicht leer, er wird vor dem Einlesen geloescht!"});
}

TEST_F(XPathReaderTest, ReportsProgressEvery128Fields) {
    // 200 fields give a report at the first and at the 129th; the next would be due at the 257th.
    ASSERT_EQ(liesFelder(element("Jahre", repeat("<Jahr/>", 200))), 0);
    const auto laenge = static_cast<std::uint32_t>(job.xml.size());
    // Reports give the position behind the element, hence the 7 characters of the tag.
    const auto erstes = static_cast<std::uint32_t>(job.xml.find("<Jahr/>") + 7);
    EXPECT_EQ(host.progress,
              (std::vector<ProgressReport>{
                  {10, 0, laenge}, {10, erstes, laenge}, {10, erstes + 128 * 7, laenge}, {10, laenge, laenge}}));

    // Progress is optional: without its factory the read must still succeed.
    host.removeFactory(plugin2::iface::FactoryId::fortschritt);
    EXPECT_EQ(liesFelder("<Recht/>"), 0);
}

TEST_F(XPathReaderTest, AValueLongerThanTheParsersBufferStaysWhole) {
    // Each emoji has four bytes in UTF-8, so the value is 2,400,001 bytes long. The x in front
    // shifts them by one, so that a buffer with a size divisible by four ends inside a character.
    const std::string wert = 'x' + repeat("😀", 600'000);
    ASSERT_EQ(liesFelder(element("Recht", wert)), 0);
    // EXPECT_EQ would print the whole text on a failure.
    EXPECT_TRUE(werte() == Texts{"/Art/Recht#1=" + wert});
}

TEST_F(XPathReaderTest, RefusesHostileDocuments) {
    const std::string gueltig =
        dokument(nutzdatenblock("<Empfaenger id='L'>ä</Empfaenger>", "<Art><Recht>1</Recht></Art>"));
    // Each shortened form is missing at least the last character and so is not well-formed. The
    // two bytes are inserted behind every position in turn, up to the very end; neither a zero
    // byte nor 0xFF may occur in UTF-8 XML.
    for (std::size_t at = 0; at < gueltig.size(); ++at) {
        EXPECT_EQ(lies(gueltig.substr(0, at)), xmlFehlerhaft) << at;
        for (const char byte : {'\0', '\xFF'}) {
            EXPECT_EQ(lies(std::string(gueltig).insert(at + 1, 1, byte)), xmlFehlerhaft) << at;
        }
    }
    // The document type alone is enough for a refusal; the entity is not even used.
    EXPECT_EQ(lies("<!DOCTYPE Olvern [<!ENTITY e SYSTEM 'file:///etc/passwd'>]>" + gueltig), xmlFehlerhaft);
    // Every element is well-formed here, so it is the depth of 20,000 levels that is refused.
    EXPECT_EQ(liesFelder(repeat("<a>x", 20'000) + repeat("</a>", 20'000)), xmlFehlerhaft);
    // The path of each child repeats the name of 10,000 characters, about ten million for 1000
    // children, though the document itself is small.
    EXPECT_EQ(liesFelder(element(std::string(10'000, 'n'), repeat("<a/>", 1000))), xmlFehlerhaft);
}

TEST_F(XPathReaderTest, ManySmallUnknownElementsAreReadForTheRulesToReport) {
    // Number alone is no reason to refuse. Each element has its own position in the XPath, so none
    // replaces another and all 100,000 are stored.
    ASSERT_EQ(liesFelder(repeat("<a/>", 100'000)), 0);
    EXPECT_EQ(block().getWerte().size(), 100'000u);
}

}  // namespace
}  // namespace ulvo::ozu2
