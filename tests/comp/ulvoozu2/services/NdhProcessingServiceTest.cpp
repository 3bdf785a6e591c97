#include <gtest/gtest.h>

#include "comp/ulvoozu2/services/NdhProcessingService.h"
#include "tests/support/Repeat.h"
#include "tests/support/Transfer.h"
#include "tests/support/XercesEnvironment.h"
#include "tests/support/host/FakeDefdatenService.h"
#include "tests/support/host/FakeHost.h"
#include "tests/support/host/FakeRequest.h"
#include "tests/support/host/FakeResultCollector.h"

namespace ulvo::ozu2 {
namespace {

using namespace test;

constexpr int xmlFehlerhaft = 610301006;
constexpr char anCs[] = "<Empfaenger id='L'>CS</Empfaenger>";

class NdhProcessingServiceTest : public testing::Test {
protected:
    int lies(std::string xml, const char* maxBloecke = "1") {
        host.log.clear();
        job.xml = std::move(xml);
        return NdhProcessingService({{"allowMultipleData", maxBloecke}}, nullptr).readNutzdaten(job);
    }

    /// The code of `process`, and the id type and recipient that the request has after it.
    std::string verarbeite(NdhProcessingService& service, const std::string& header) {
        FakeRequest request(dokument(nutzdatenblock(header)));
        EXPECT_EQ(service.readNutzdaten(request), 0);
        const int rc = service.process(request, defdaten, ergebnis);
        const FakeRequestHeader& gesetzt = request.parameters.header;
        return std::to_string(rc) + ' ' + gesetzt.empfaengerId.value_or("-") + ' ' + gesetzt.empfaenger.value_or("-");
    }

    FakeHost host;
    FakeRequest job;
    FakeDefdatenService defdaten;
    FakeResultCollector ergebnis;
};

TEST_F(NdhProcessingServiceTest, HandsTheCheckedRecipientToTheRequestAsAState) {
    const struct {
        const char* typ;
        const char* header;
        const char* ausgang;
    } cases[] = {
        {"C", "<Empfaenger id='&#76;'>C&#83;</Empfaenger>", "0 L CS"},
        {"C", "<Empfaenger id='L'><![CDATA[C]]><!--&#;-->S</Empfaenger>", "0 L CS"},
        {"C", "<Empfaenger id='L'><b>CS</b></Empfaenger>", "610001869 - -"},
        {"C", "<Empfaenger id='L'/>", "610001869 - -"},
        {"C", "<Empfaenger id='L'> CS</Empfaenger>", "610001869 - -"},
        {"F", "<Empfaenger id='F'>9198</Empfaenger>", "0 L BY"},
        {"F", "<Empfaenger id='F'>9199</Empfaenger>", "610001038 - -"},
        {"X", "<Empfaenger id='F'>2</Empfaenger>", "610001038 - -"},
        {"X", "<Empfaenger id='?'>2</Empfaenger>", "0 L 2"},
    };
    for (const auto& c : cases) {
        host.log.clear();
        NdhProcessingService service({{"validReceiver", c.typ}}, nullptr);
        EXPECT_EQ(verarbeite(service, c.header), c.ausgang) << c.header;
        EXPECT_EQ(host.hasLogged("Konnte kein Bundesland"), std::string(c.ausgang).starts_with("610001038"));
    }
    EXPECT_TRUE(ergebnis.empty());
}

TEST_F(NdhProcessingServiceTest, AFixedRecipientIsReportedButTheHeadersIsChecked) {
    NdhProcessingService fest({{"validReceiver", "C"}}, nullptr, "F", "1113");
    EXPECT_EQ(verarbeite(fest, anCs), "0 L BE");
    EXPECT_EQ(verarbeite(fest, "<Empfaenger id='L'>BE</Empfaenger>"), "610001869 - -");

    job.xml = dokument(nutzdatenblock(anCs));
    ASSERT_EQ(fest.readNutzdaten(job), 0);
    job.nutzdaten->dump();
    EXPECT_EQ(host.logged(2),
              Texts{"EmpfaengerData: Empfaenger = 1113, EmpfaengerId = F, NDH-Empfaenger = CS, NDH-EmpfaengerId = L"});

    NdhProcessingService halb({{"validReceiver", "C"}}, nullptr, "", "1113");
    EXPECT_EQ(verarbeite(halb, anCs), "0 L CS");
}

TEST_F(NdhProcessingServiceTest, CannotProcessBeforeReading) {
    EXPECT_EQ(NdhProcessingService({}, nullptr).process(job, defdaten, ergebnis), 610001032);
    EXPECT_EQ(host.logged(4), Texts{"Es liegen keine passenden Empfaenger-Daten zum Uebertragen vor"});
}

TEST_F(NdhProcessingServiceTest, CountsTheBlocks) {
    const std::string erster = nutzdatenblock(anCs);
    const std::string leer = "<Nutzdatenblock/>";
    const struct {
        const char* maximum;
        std::string bloecke;
        int code;
    } cases[] = {
        {"1", erster, 0},
        {"1", erster + leer, 610301110},
        {"1", erster + "</DatenTeil><DatenTeil>" + leer, 610301110},
        {"1", nutzdatenblock(anCs, leer), 610301110},
        {"2", erster + leer, 0},
        {"2", erster + leer + leer, 610301115},
        {"4294967295", erster + leer + leer, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(lies(dokument(c.bloecke), c.maximum), c.code) << c.bloecke;
}

TEST_F(NdhProcessingServiceTest, FindsAForbiddenInfoHoweverItIsWritten) {
    const auto mitInfo = [&](const std::string& info) {
        const std::string zusatz = element("Zusatz", "<Info/>" + element("Info", info));
        return lies(dokument(nutzdatenblock(anCs) + nutzdatenblock("<Zusatz/>" + zusatz)), "2");
    };
    for (const char* info :
         {"#!", "<![CDATA[#!]]>x", "<!--c-->#<?p?>!", "&#35;&#x21;", "#!<![CDATA[&]]>", "<b>#!</b>"}) {
        EXPECT_EQ(mitInfo(info), xmlFehlerhaft) << info;
        EXPECT_TRUE(host.hasLogged("Zusatz/Info-Elements mit der Zeichenfolge \"#!\".")) << info;
    }
    for (const char* info : {"#", "!#", " #!", "<!--#!-->", "&amp;#35;!", "<![CDATA[&#;]]>"}) {
        EXPECT_EQ(mitInfo(info), 0) << info;
    }
}

TEST_F(NdhProcessingServiceTest, SaysWhyAHeaderCannotBeRead) {
    const std::string gueltig = dokument(nutzdatenblock(anCs));
    const std::string einlesen = "Fehler beim Einlesen der XML-Daten: ";
    const struct {
        std::string xml;
        int code;
        std::string meldung;
    } cases[] = {
        {dokument(nutzdatenblock("")), 610001869, "Empfaenger-Element konnte im NutzdatenHeader nicht gefunden werden"},
        {dokument(nutzdatenblock("<Empfaenger xmlns:id='L'>CS</Empfaenger>")), 610001869,
         "Empfaenger id-Attribut konnte im NutzdatenHeader nicht gefunden werden"},
        {dokument(nutzdatenblock("<Empfaenger id='L'><b/><!--&#;--></Empfaenger>")), xmlFehlerhaft,
         "nicht zulaessig bei /Olvern[1]/DatenTeil[1]/Nutzdatenblock[1]/NutzdatenHeader[1]/Empfaenger[1]"},
        {"<?xml version='1.0' encoding='ISO-8859-15'?>" + gueltig, xmlFehlerhaft, einlesen + "Falsches Encoding"},
        {"<!DOCTYPE Olvern [<!ENTITY e 'x'>]>" + gueltig, xmlFehlerhaft, einlesen},
        {gueltig.substr(0, gueltig.size() - 1), xmlFehlerhaft, einlesen},
        {gueltig + '\0', xmlFehlerhaft, einlesen},
        {dokument(nutzdatenblock(anCs, repeat("<a>", 20'000) + repeat("</a>", 20'000))), xmlFehlerhaft, einlesen},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lies(c.xml), c.code) << c.meldung;
        EXPECT_TRUE(host.hasLogged(c.meldung)) << testing::PrintToString(host.log);
    }
    EXPECT_EQ(job.nutzdaten, nullptr);
}

}  // namespace
}  // namespace ulvo::ozu2
