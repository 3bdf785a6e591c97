#include <gtest/gtest.h>

#include "rules/checks/dates/DatumBereich.h"
#include "rules/checks/dates/DatumDarstellungsOptionen.h"
#include "rules/checks/formats/DarstellungsEinstellungen.h"
#include "tests/support/ThrownMessage.h"

namespace olvernrules_48_0 {
namespace {

struct Datumsform {
    const char* trenner = "null";
    const char* bereichTrenner = "null";
    const char* reihenfolge = "null";
    const char* nullenOptional = "null";
};

constexpr Datumsform OHNE{};
constexpr Datumsform ISO{"-", "/", "JMT", "n"};
constexpr Datumsform DEUTSCH{".", "-", "TMJ", "j"};
constexpr Datumsform KOMPAKT{"", "-", "MTJ"};
/// Separators of more than one byte.
constexpr Datumsform MITTELPUNKT{"·", "–", "TMJ", "j"};

DatumDarstellungsOptionen optionen(const Datumsform& form) {
    DarstellungsEinstellungen einstellungen;
    einstellungen.setWert("DatumTrenner", form.trenner);
    einstellungen.setWert("DatumBereichTrenner", form.bereichTrenner);
    einstellungen.setWert("DatumReihenfolge", form.reihenfolge);
    einstellungen.setWert("DatumNullenOptional", form.nullenOptional);
    return {2023, einstellungen};
}

TEST(DatumDarstellungsOptionen, NamesTheFirstWrongSetting) {
    const char* unvollstaendig =
        "Wenn fuer einen der Schluessel 'DatumTrenner', 'DatumBereichTrenner' oder 'DatumReihenfolge' ein Wert "
        "spezifiziert wird, muss fuer die anderen Schluessel auch ein Wert spezifiziert werden.";
    const struct {
        Datumsform form;
        const char* meldung;
    } cases[] = {
        {{" ", "", "TTM", "ja"}, "Ungueltige Reihenfolge 'TTM' fuer Datumsbestandteile."},
        {{".", "-", "TM"}, "Ungueltige Reihenfolge 'TM' fuer Datumsbestandteile."},
        {{" ", "", "TMJ", "ja"}, "Schluessel 'DatumNullenOptional' hat unzulaessigen Wert 'ja'"},
        {{" ", ""}, "Datumstrenner darf nicht das Leerzeichen sein"},
        {{".-", ""}, "Datumstrenner darf nur ein Zeichen umfassen ('.-')"},
        {{"·.", ""}, "Datumstrenner darf nur ein Zeichen umfassen ('·.')"},
        {{".", ""}, "DatumsBereichtrenner darf nur ein Zeichen umfassen"},
        {{"·", "––"}, "DatumsBereichtrenner darf nur ein Zeichen umfassen"},
        {{"-", "null", "TMJ"}, unvollstaendig},
        {{"-", "/"}, unvollstaendig},
        {{"", "-", "TMJ", "j"}, "DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert."},
        {{"/", "/", "JMT"}, "DatumTrenner und DatumBereichTrenner muessen verschieden sein."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(thrownMessage<UngueltigeDarstellungsInformationException>([&] { optionen(c.form); }), c.meldung);
    }
}

TEST(DatumDarstellungsOptionen, DerivesTheDisplayPatternAndItsLengths) {
    const struct {
        Datumsform form;
        const char* muster;
        const char* darstellung;
        int min;
        int max;
    } cases[] = {
        {OHNE, "dd.MM.yyyy", "dd.MM.yyyy", 10, 10},
        {ISO, "dd.MM", "MM-dd", 5, 5},
        {KOMPAKT, "dd.MM.yyyy", "MMddyyyy", 8, 8},
        {DEUTSCH, "yyyy-MM-dd", "d.M.yyyy", 8, 10},
        {DEUTSCH, "dd.MM", "d.M", 3, 6},
        {MITTELPUNKT, "dd.MM.yyyy", "d·M·yyyy", 8, 10},  // lengths count characters, not bytes
        {{".", "-", "JTM"}, "dd.MM", "dd.MM", 5, 6},
        {{".", "-", "MTJ"}, "dd.MM", "MM.dd", 5, 5},
        {DEUTSCH, "yyyy-MM-dd'T'HH:mm", "yyyy-MM-dd'T'HH:mm", 16, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.darstellung);
        EXPECT_EQ(optionen(c.form).getDarstellungsFormat(c.muster), c.darstellung);
        EXPECT_EQ(optionen(c.form).getMinDatumLaenge(c.muster), c.min);
        EXPECT_EQ(optionen(c.form).getMaxDatumLaenge(c.muster), c.max);
    }
    EXPECT_EQ(optionen(OHNE).getMinDatumBereichLaenge("dd.MM", " - "), 13);
    EXPECT_EQ(optionen(DEUTSCH).getMaxDatumBereichLaenge("dd.MM", " - "), 13);
    EXPECT_EQ(optionen(MITTELPUNKT).getBereichTrennerLaenge("-"), 1);
    EXPECT_EQ(optionen(MITTELPUNKT).getMinDatumBereichLaenge("dd.MM.yyyy", "-"), 17);
    EXPECT_EQ(optionen(MITTELPUNKT).getMaxDatumBereichLaenge("dd.MM.yyyy", "-"), 21);
}

TEST(DatumDarstellungsOptionen, ConvertsDatesBothWaysAndKeepsOpenParts) {
    const struct {
        Datumsform form;
        const char* muster;
        const char* intern;
        const char* darstellung;
    } cases[] = {
        {OHNE, "dd.MM.yyyy", "01.02.2021", "01.02.2021"},
        {ISO, "dd.MM.yyyy", "24.12.2021", "2021-12-24"},
        {ISO, "dd.MM.yyyy", "00.12.2021", "2021-12-00"},
        {KOMPAKT, "yyyy-MM-dd", "0000-00-00", "00000000"},
        {DEUTSCH, "dd.MM.yyyy", "01.02.2021", "01.02.2021"},
        {MITTELPUNKT, "dd.MM.yyyy", "00.12.2021", "00·12·2021"},
        {ISO, "dd.MM.", "24.12.", "12-24"},
        {ISO, "HH:mm", "10:11", "10:11"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(optionen(c.form).zurDarstellung(c.intern, c.muster, true), c.darstellung);
        EXPECT_EQ(optionen(c.form).nachIntern(c.darstellung, c.muster, true), c.intern);
    }
    EXPECT_EQ(optionen(DEUTSCH).nachIntern("1.2.2021", "dd.MM.yyyy", false), "01.02.2021");
    EXPECT_EQ(optionen(MITTELPUNKT).nachIntern("1·2·2021", "dd.MM.yyyy", false), "01.02.2021");
    EXPECT_EQ(optionen(DEUTSCH).nachIntern("24.12.", "dd.MM", false), "24.12");
    EXPECT_THROW(optionen(ISO).zurDarstellung("00.12.2021", "dd.MM.yyyy", false), std::out_of_range);
}

TEST(DatumDarstellungsOptionen, ConvertsEachBoundOfARangeInItsOwnYear) {
    const auto iso = optionen(ISO);
    EXPECT_EQ(iso.bereichZurDarstellung("01.11 - 29.02", "dd.MM", " - ", &grenzmodus::ENDE_IM_FOLGEJAHR),
              "11-01/02-29");
    EXPECT_EQ(iso.bereichNachIntern("11-01/02-29", "dd.MM", " - ", &grenzmodus::ENDE_IM_FOLGEJAHR), "01.11 - 29.02");
    EXPECT_THROW(iso.bereichNachIntern("11-01/02-29", "dd.MM", "-", &grenzmodus::ANFANG_IM_VORJAHR), std::out_of_range);

    const auto mittelpunkt = optionen(MITTELPUNKT);
    EXPECT_EQ(mittelpunkt.bereichZurDarstellung("01.11-29.02", "dd.MM", "-", &grenzmodus::ENDE_IM_FOLGEJAHR),
              "01·11–29·02");
    EXPECT_EQ(mittelpunkt.bereichNachIntern("1·11–29·2", "dd.MM", "-", &grenzmodus::ENDE_IM_FOLGEJAHR), "01.11-29.02");
}

}  // namespace
}  // namespace olvernrules_48_0
