#include <gtest/gtest.h>

#include "comp/ulvoozu2/services/SelectListService.h"
#include "tests/support/host/FakeHost.h"
#include "tests/support/rules/MetaValidator.h"

namespace ulvo::ozu2 {
namespace {

using namespace olvernrules_48_0;
using olvernrules_48_0::test::MetaValidator;

constexpr const char* werte[] = {"z", "a&b", "", nullptr};
constexpr FormatInfo offen{OffeneEnumerationFormatInfo{.maxLaenge = 10, .werte = werte}};
constexpr FormatInfo offenOhneWerte{OffeneEnumerationFormatInfo{.maxLaenge = 10}};
constexpr FormatInfo text{StringFormatInfo{}};
constexpr FeldInfo felder[] = {
    {0, "b", "/W/b", 1, Feldtyp::NichtAbgeschlosseneEnumeration, &offen},
    {1, "c", "/W/c", 1, Feldtyp::String, &text},
    {2, "a", "/W/tief/a", 1, Feldtyp::NichtAbgeschlosseneEnumeration, &offenOhneWerte},
    {},
};
constexpr const FeldInfo* tabellen[] = {felder, nullptr};
constexpr ContainerInfo container[] = {{"/W", 1}, {"/W/tief"}, {}};

std::string liste(const std::string& feld, bool mitWerten) {
    return "\t<AuswahlListe>\r\n\t\t<Feldkennung>" + feld + "</Feldkennung>\r\n" +
           (mitWerten ? "\t\t<ListenElement>z</ListenElement>\r\n\t\t<ListenElement>a&amp;b</ListenElement>\r\n"
                        "\t\t<ListenElement/>\r\n"
                      : "") +
           "\t</AuswahlListe>\r\n";
}

std::string dokument(const std::string& listen) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
           "<UlvoGetAuswahlListen xmlns=\"http://www.olvern.example/UlvoXML/1.0/UlvoGetAuswahlListen\">\r\n" +
           listen + "</UlvoGetAuswahlListen>";
}

TEST(SelectListService, ListsTheOpenEnumerationsByName) {
    const struct {
        bool k58tr;
        const char* feld;
        int code;
        std::string xml;
        const char* log = "";
    } cases[] = {
        {false, "", 0, dokument(liste("a", false) + liste("b", true))},
        {true, "", 0, dokument(liste("/W/b", true) + liste("/W/tief/a", false))},
        {false, "/W/b", 0, dokument(liste("/W/b", true))},
        {false, "c", 610001008, "", "Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden."},
        {false, "d", 610001008, "", "Keine Informationen zu Feld d gefunden."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.feld);
        const ulvo::test::FakeHost host;
        const MetaDatenartVZApp meta({.k58tr = c.k58tr}, tabellen, container, nullptr);

        std::string xml;
        EXPECT_EQ(SelectListService(MetaValidator(meta), nullptr).getSelectList(c.feld, xml), c.code);
        EXPECT_EQ(xml, c.xml);
        EXPECT_TRUE(host.hasLogged(c.log));
    }
}

}  // namespace
}  // namespace ulvo::ozu2
