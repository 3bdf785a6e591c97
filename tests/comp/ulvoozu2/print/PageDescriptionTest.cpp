/*
 * Chooses the page description for printing from the settings or from a compressed template that
 * is built in. A setting can hold the template itself or name a file, and an empty or unavailable
 * setting leads back to the built-in one. The fixture packs a short text with zlib, and each
 * lookup clears the log first, so the log lines compared belong to the last lookup only.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include "comp/ulvoozu2/print/PageDescription.h"
#include "tests/support/TemporaryDirectory.h"
#include "tests/support/host/FakeHost.h"

namespace ulvo::ozu2::PrintUtils {
namespace {

using plugin2::iface::FactoryId;
using test::LogLines;
using test::Texts;

class PageDescription : public testing::Test {
protected:
    PageDescription() {
        // Passes the buffer's capacity to compress, which overwrites it with the packed size. The
        // 64 bytes must be enough for the 11 packed here, and the resize then cuts off the unused
        // rest.
        uLongf laenge = gepackt.size();
        compress(reinterpret_cast<Bytef*>(gepackt.data()), &laenge, reinterpret_cast<const Bytef*>("eingebettet"), 11);
        gepackt.resize(laenge);
    }

    std::string waehle() {
        host.log.clear();
        // Starts with a wrong value, so a lookup that leaves the output alone is noticed.
        std::string vorlage = "alt";
        EXPECT_TRUE(getPageDescription(&host.context, {gepackt, 11}, vorlage));
        return vorlage;
    }
    // The setting stays in the host, so later calls without an argument see it too.
    std::string waehle(const std::string& einstellung) {
        host.texts["druck.vorlage"] = einstellung;
        return waehle();
    }

    const test::LogLine extern_{2, "ulvo::ozu2::PrintUtils::getPageDescription  Externe Druckvorlage verwendet"};
    std::string gepackt = std::string(64, '\0');
    test::FakeHost host;
};

// A missing setting is logged as an error, an empty one is not; both end with the built-in text.
TEST_F(PageDescription, IsTheEmbeddedOneUnlessTheSettingGivesAText) {
    EXPECT_EQ(waehle(), "eingebettet");
    EXPECT_EQ(host.logged(4),
              Texts{"Die in den Einstellungen uebergebene Druckvorlage konnte nicht ausgelesen werden"});
    EXPECT_EQ(waehle(""), "eingebettet");
    EXPECT_EQ(host.log, LogLines{});

    // Text that starts like XML, even after a blank, is used directly and needs no file system
    // object. The empty setting does ask for one and logs its absence.
    host.removeFactory(FactoryId::dateisystemobjekt);
    EXPECT_EQ(waehle(" <?xml eigene"), " <?xml eigene");
    EXPECT_EQ(host.log, LogLines{extern_});
    EXPECT_EQ(waehle(""), "eingebettet");
    EXPECT_EQ(host.logged(4),
              Texts{"Interner Fehler: Die Klasse 'IFileSystemObject' konnte nicht instanziiert werden"});

    // Without the settings factory the lookup still succeeds, but leaves two errors.
    host.removeFactory(FactoryId::einstellungen);
    EXPECT_EQ(waehle(), "eingebettet");
    EXPECT_EQ(host.logged(4), (Texts{"Factory fuer ULvO-Einstellungen koennen nicht instanziiert werden",
                                     "Kann Objekt fuer ULvO-Einstellungen nicht instanziieren"}));
}

// If the setting names no readable file, its text is taken as the template itself. For a directory
// or a missing file this happens without an error.
TEST_F(PageDescription, IsTheContentOfTheFileThatTheSettingNames) {
    const test::TemporaryDirectory ordner;
    const std::string datei = ordner.write("vorlage.xml");
    host.files[datei] = "aus der Datei";
    EXPECT_EQ(waehle(datei), "aus der Datei");

    for (const std::string& keineDatei : {ordner.path(), ordner / "fehlt.xml"}) {
        EXPECT_EQ(waehle(keineDatei), keineDatei);
        EXPECT_EQ(host.log, LogLines{extern_});
    }

    // The file exists but cannot be read, so an error is logged and the path is returned as the
    // template.
    host.unreadable.insert(datei);
    EXPECT_EQ(waehle(datei), datei);
    EXPECT_EQ(host.logged(4), Texts{"Die Druckvorlage \"" + datei + "\" konnte nicht gelesen werden"});
}

// There is nothing left to fall back on when the built-in data cannot be unpacked, so the result
// is false.
TEST_F(PageDescription, FailsForADamagedEmbeddedTemplate) {
    std::string vorlage;
    EXPECT_FALSE(getPageDescription(&host.context, {"kein zlib", 11}, vorlage));
}

}  // namespace
}  // namespace ulvo::ozu2::PrintUtils
