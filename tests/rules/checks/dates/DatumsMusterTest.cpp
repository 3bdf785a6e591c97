#include <gtest/gtest.h>

#include "rules/checks/dates/DatumsMuster.h"
#include "tests/support/ThrownMessage.h"
#include "tests/support/rules/Zeitpunkt.h"

namespace olvernrules_48_0 {
namespace {

using boost::posix_time::ptime;
using test::zeitpunkt;

TEST(DatumsMuster, ReadsAndWritesByPattern) {
    const struct {
        const char* muster;
        const char* text;
        ptime wert;
        const char* geschrieben;
    } cases[] = {
        {"dd.MM.yyyy", "29.02.2000", zeitpunkt(2000, 2, 29), "29.02.2000"},
        {"d.M.yyyy", "1.2.2020", zeitpunkt(2020, 2, 1), "01.02.2020"},
        {"d.M.", "1.12.", zeitpunkt(1970, 12, 1), "01.12."},
        {"dd·MM·yyyy", "29·02·2000", zeitpunkt(2000, 2, 29), "29·02·2000"},  // a separator of two bytes
        {"d·M·", "1·12·", zeitpunkt(1970, 12, 1), "01·12·"},
        {"yyyyMMdd", "14000102", zeitpunkt(1400, 1, 2), "14000102"},
        {"yyyy", "2020", zeitpunkt(2020, 1, 1), "2020"},
        {"MM(yyyy", "03(2020", zeitpunkt(2020, 3, 1), "03(2020"},
        {"HH:mm", "09:05", zeitpunkt(1970, 1, 1, 9, 5), "09:05"},
        {"yyyy-MM-dd'T'HH:mm:ss", "2020-05-17T10:11:12", zeitpunkt(2020, 5, 17, 10, 11, 12), "2020-05-17T10:11:12"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseDatumGeprueft(c.text, c.muster), c.wert);
        EXPECT_EQ(formatiereDatum(c.wert, c.muster), c.geschrieben);
    }
    EXPECT_EQ(formatiereDatum(zeitpunkt(2020, 2, 1), "-yy"), "1-2-2020");
}

TEST(DatumsMuster, ATextOfAnotherShapeDoesNotFit) {
    const std::string cases[] = {
        "",
        "abc",
        "1.2.2020",
        "01-02-2020",
        "0100202020",
        "01.02.2020\n",
        " 01.02.2020",
        "41.02.2020",
        "01ä02ä2020",
        "01\xFF"
        "02.2020",
        std::string("01.02.2020\0", 11),
        std::string(1'000'000, '1'),
    };
    for (const std::string& text : cases) {
        EXPECT_FALSE(passtZumFormat(text, "dd.MM.yyyy")) << "case " << &text - cases;
        EXPECT_EQ(parseDatum(text, "dd.MM.yyyy"), zeitpunkt(1970, 1, 1));
    }
    EXPECT_FALSE(passtZumFormat("01.02.20", "dd.MM.yy"));
    EXPECT_EQ(thrownMessage([] { parseDatumGeprueft("abc", "dd.MM.yyyy"); }),
              "ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.");
}

TEST(DatumsMuster, AFittingTextMayStillBeOutOfRange) {
    const struct {
        const char* text;
        const char* muster;
    } cases[] = {
        {"31.04.2020", "dd.MM.yyyy"},
        {"29.02.2100", "dd.MM.yyyy"},
        {"15.13.2020", "dd.MM.yyyy"},
        {"00.01.2020", "dd.MM.yyyy"},
        {"01.01.1399", "dd.MM.yyyy"},
        {"29.02", "dd.MM"},
        {"32", "dd"},
        {"24:00", "HH:mm"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(passtZumFormat(c.text, c.muster)) << c.text;
        EXPECT_EQ(
            thrownMessage([&] { parseDatumGeprueft(c.text, c.muster); }),
            "ParserFehler - Die einzelnen Werte fuer Tag, Monat, Jahr, Stunde, Minute und Sekunde sind ungueltig.")
            << c.text;
    }
    EXPECT_THROW(parseDatum("31.04.2020", "dd.MM.yyyy"), boost::gregorian::bad_day_of_month);
}

}  // namespace
}  // namespace olvernrules_48_0
