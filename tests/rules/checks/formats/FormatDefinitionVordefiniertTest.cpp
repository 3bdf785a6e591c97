/*
 * Covers fields whose type is chosen by name, such as IBAN, BIC or tax number, and whose
 * verification is handed to a checker for that type. Each type reports under its own error key.
 * For some types the display form differs from the internal one, and with the setting
 * KonvertiereSteuernummer a value is converted first and then verified. The tax number types work
 * with a service that the tests replace by a fake, whose address is set on the probe before the
 * first check.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "rules/checks/formats/FormatDefinitionVordefiniert.h"
#include "tests/support/rules/FakeDefdatenSteuernummer.h"
#include "tests/support/rules/FormatProbe.h"

namespace olvernrules_48_0::test {
namespace {

// Conversion is switched on for each type built here, so tax numbers have to be entered in display
// form.
FormatProbe vomTyp(const char* typName) {
    return {Feldtyp::Vordefiniert, {VordefiniertFormatInfo{10, 12, typName}}, {{"KonvertiereSteuernummer", "j"}}};
}

TEST(Vordefiniert, ReportsUnderTheKeyOfItsType) {
    const struct {
        const char* typ;
        const char* wert;
        const char* key;
    } cases[] = {
        {"IBAN", "DE89370400440532013000", ""},  // only e-mail addresses are held to the lengths
        {"IBAN", "x", "ungueltigeIBAN"},
        {"BIC", "ABCDXXFF", "ungueltigeBIC"},
        {"DATUM_MMJJ", "x", "ungueltigesDatumMMJJ"},
        {"DATUM_TTMMJJ", "x", "ungueltigesDatumTTMMJJ"},
        {"IDNr", "x", "ungueltigeIDNummer"},
        {"WirtschaftsIdentifikationsnummer", "x", "ungueltigeWirtschaftsIdentifikationsnummer"},
        {"UStIdNr", "x", "ungueltigeUStIDNr"},
        {"deutscheUStIdNr", "x", "ungueltigeDeutscheUStIDNr"},
        {"EMail", "x", "ungueltigeEmail"},
        {"EMail", "abcd@e.de", "stringZuKurz"},
        {"EMail", "abcde@f.de", ""},
        {"EMail", "abcdefgh@i.de", "stringZuLang"},
    };
    for (const auto& c : cases) EXPECT_EQ(vomTyp(c.typ).key(c.wert), c.key) << c.wert;
    // Only the check digits differ from the valid IBAN above, 88 instead of 89, so the message can
    // name the exact cause.
    EXPECT_EQ(vomTyp("IBAN").text("DE88370400440532013000"),
              "Feld '$/F[1]$': Ungültige IBAN: Die Prüfziffernberechnung zur angegebenen IBAN führt zu einer "
              "abweichenden Prüfziffer.");
    // Without lengths in the format, even six characters are enough.
    EXPECT_EQ(FormatProbe(Feldtyp::Vordefiniert, {VordefiniertFormatInfo{.typName = "EMail"}}).key("a@b.de"), "");
}

// The two return values must not be mixed up. For a test number, check() returns 2 and
// pruefeWert() returns 1, whereas a 1 from check() stands for an error. Quiet mode keeps the 2, so
// callers can still tell the cases apart.
TEST(Vordefiniert, TellsATestIdentificationNumberFromAnError) {
    FormatProbe probe = vomTyp("IDNr");
    EXPECT_EQ(probe.key("02476291358"), "testIDNummer");
    EXPECT_EQ(probe.check("02476291358"), 2);
    EXPECT_EQ(probe.check("02476291358", true), 2);
    EXPECT_EQ(probe.check("02476291357"), 1);

    const auto& format = probe.format<FormatDefinitionVordefiniert>();
    EXPECT_EQ(format.pruefeWert("02476291358", nullptr), 1);
    EXPECT_EQ(format.pruefeWert("86095742719", nullptr), 0);
}

// An unknown type name does not fail when the probe is built; the exception comes once the type is
// needed.
TEST(Vordefiniert, RefusesAnUnknownTypeOnlyWhenUsed) {
    FormatProbe probe = vomTyp("Postleitzahl");
    EXPECT_THROW(probe.check("12345"), std::runtime_error);
    EXPECT_THROW(probe.format<FormatDefinitionVordefiniert>().pruefeWert("12345", nullptr), std::runtime_error);
    EXPECT_THROW(FeldtypVordefiniertPruefer("Postleitzahl").getErrorKey(1), std::runtime_error);
}

// The first two types have a display form of their own, the others look the same in both. The
// mistyped value differs from the display form in one character, so it reaches the verification of
// its content and is not refused for its layout.
TEST(Vordefiniert, ChecksTheDisplayFormOnlyWhenTheSettingAsksForIt) {
    const struct {
        const char* typ;
        const char* key;
        const char* intern;
        const char* darstellung;
        const char* vertippt;
    } cases[] = {
        {"Steuernummer", "ungueltigeSteuernummer", "9181081508155", "181/815/08155@91", "181/815/08154@91"},
        {"EinheitswertAktenzeichen", "ungueltigesEinheitswertAktenzeichen", "1121081508157", "2181508157@BE",
         "2181508156@BE"},
        {"Bundessteuernummer", "ungueltigeBundessteuernummer", "9116081508157", "9116081508157", "9116081508156"},
        {"Bundesfinanzamtsnummer", "ungueltigeBundesfinanzamtsnummer", "9181", "9181", "9182"},
        {"Laenderkuerzel", "ungueltigesLaenderkuerzel", "BY", "BY", "BX"},
    };
    // Lives outside the loop because the probes keep only its address.
    FakeDefdatenSteuernummer dienst;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typ);
        FormatProbe mit = vomTyp(c.typ);
        mit.defdaten = &dienst;
        EXPECT_EQ(mit.key(c.darstellung), "");
        EXPECT_EQ(mit.key(c.vertippt), c.key);
        EXPECT_EQ(mit.nachIntern(c.darstellung), c.intern);
        EXPECT_EQ(mit.zurDarstellung(c.intern), c.darstellung);

        // Without the setting, the internal form is what the user enters and sees.
        FormatProbe ohne(Feldtyp::Vordefiniert, {VordefiniertFormatInfo{.typName = c.typ}});
        ohne.defdaten = &dienst;
        EXPECT_EQ(ohne.key(c.intern), "");
        EXPECT_EQ(ohne.zurDarstellung(c.intern), c.intern);
    }
}

// A value that cannot be converted never reaches the verifier as a valid number, yet it must still
// produce a finding, and only one. Quiet mode returns the error without recording it.
TEST(Vordefiniert, ReportsAFailedConversionOnceWithItsOwnMessage) {
    FakeDefdatenSteuernummer dienst;
    FormatProbe steuernummer = vomTyp("Steuernummer");
    steuernummer.defdaten = &dienst;
    EXPECT_EQ(steuernummer.key("181@91"), "ungueltigeSteuernummer");
    EXPECT_EQ(steuernummer.text("181@91"), "Feld '$/F[1]$': Sie haben eine ungültige Steuernummer angegeben.");
    EXPECT_EQ(steuernummer.check("181@91", true), 1);
    EXPECT_TRUE(steuernummer.ergebnis.befunde.empty());

    FormatProbe aktenzeichen = vomTyp("EinheitswertAktenzeichen");
    aktenzeichen.defdaten = &dienst;
    // Valid as an internal form, so the finding cannot be the verifier's.
    EXPECT_EQ(aktenzeichen.text("1121081508157"), "Sie haben ein ungültiges Aktenzeichen angegeben.");
}

// The setting leaves an IBAN as it is. An empty value is answered with an explanation in the
// second part of the result, even with null for both pointers.
TEST(Vordefiniert, ConvertsNeitherAnIbanNorAnEmptyValue) {
    EXPECT_EQ(vomTyp("IBAN").zurDarstellung("DE89370400440532013000"), "DE89370400440532013000");
    EXPECT_EQ(FeldtypVordefiniertPruefer("IBAN").konvertiere("", nullptr, true, nullptr).second,
              "Wert mit der Laenge 0 wird nicht konvertiert.");
}

}  // namespace
}  // namespace olvernrules_48_0::test
