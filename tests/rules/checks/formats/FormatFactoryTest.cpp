/*
 * Runs one shared table of field types, each with its settings, through FormatProbe, which hands
 * back the format built for them. The first test compares what each format reports about itself
 * with the expectations in the same table row. The second feeds every row the same list of
 * malformed texts, once with empty display settings and once with all of allesUmgestellt, and
 * wants a finding rather than an exception. A row added to the table is therefore covered by both
 * tests at once.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/checks/formats/FormatFactory.h"
#include "tests/support/rules/FormatProbe.h"

namespace olvernrules_48_0::test {
namespace {

// The list carries no length; its end is marked by the null pointer, so that entry has to stay
// last.
constexpr const char* werte[] = {"a", nullptr};

// The name is the expected "Feldtyp" property as well as the label of a failure. For Vordefiniert
// that is the name of the predefined type, so six art 6 rows differ only there, apart from the
// seventh with the long name. Both enumerations share art 1 with String.
constexpr struct {
    Feldtyp typ;
    FormatInfo info;
    int formatArt;
    const char* name;
} formate[] = {
    {Feldtyp::Zahl, {ZahlFormatInfo{.maxWert = "9"}}, 0, "Zahl"},
    {Feldtyp::String, {StringFormatInfo{.muster = "(a|b)+", .fehlertext = "$Feld.Wert$"}}, 1, "String"},
    {Feldtyp::Datum, {DatumFormatInfo{"yyyy-MM-dd", true}}, 2, "Datum"},
    {Feldtyp::Datum, {DatumFormatInfo{"d.M.yyyy", true, 3}}, 2, "Datum"},
    {Feldtyp::Datum, {DatumFormatInfo{"dd.MM", false, 2}}, 2, "Datum"},
    {Feldtyp::DatumBereich, {DatumBereichFormatInfo{"dd.MM", true, "-", 1}}, 3, "DatumBereich"},
    {Feldtyp::Ja, {JaFormatInfo{"X"}}, 4, "Ja"},
    {Feldtyp::JaNein, {JaNeinFormatInfo{"1", "0"}}, 5, "JaNein"},
    {Feldtyp::Vordefiniert, {VordefiniertFormatInfo{.typName = "EMail"}}, 6, "EMail"},
    {Feldtyp::Vordefiniert, {VordefiniertFormatInfo{.typName = "IDNr"}}, 6, "IDNr"},
    {Feldtyp::Vordefiniert, {VordefiniertFormatInfo{.typName = "IBAN"}}, 6, "IBAN"},
    {Feldtyp::Vordefiniert, {VordefiniertFormatInfo{.typName = "BIC"}}, 6, "BIC"},
    {Feldtyp::Vordefiniert, {VordefiniertFormatInfo{.typName = "DATUM_MMJJ"}}, 6, "DATUM_MMJJ"},
    {Feldtyp::Vordefiniert, {VordefiniertFormatInfo{.typName = "DATUM_TTMMJJ"}}, 6, "DATUM_TTMMJJ"},
    {Feldtyp::Vordefiniert,
     {VordefiniertFormatInfo{.typName = "WirtschaftsIdentifikationsnummer"}},
     6,
     "WirtschaftsIdentifikationsnummer"},
    {Feldtyp::Enumeration, {EnumerationFormatInfo{.werte = werte}}, 1, "Enumeration"},
    {Feldtyp::NichtAbgeschlosseneEnumeration,
     {OffeneEnumerationFormatInfo{.maxLaenge = 0}},
     1,
     "NichtAbgeschlosseneEnumeration"},
};

FormatProbe::Einstellungen allesUmgestellt() {
    return {{"DezimalTrenner", ","},           {"WertWahr", "ja"},          {"WertFalsch", "nein"},
            {"KonvertiereEnumerationen", "j"}, {"DatumReihenfolge", "TMJ"}, {"DatumTrenner", "."},
            {"DatumBereichTrenner", "-"},      {"DatumNullenOptional", "j"}};
}

TEST(FormatFactory, MakesAFormatForEveryFieldTypeAndForNothingElse) {
    for (const auto& f : formate) {
        const FormatProbe probe(f.typ, f.info, allesUmgestellt());
        EXPECT_EQ(probe.format().getFormatArt(), f.formatArt) << f.name;
        EXPECT_EQ(probe.eigenschaft("Feldtyp"), f.name);
        EXPECT_FALSE(probe.hat("PfadName")) << f.name;
        // An empty value has to stay empty in both directions. Joining the two results lets one
        // comparison cover both.
        EXPECT_EQ(probe.nachIntern("") + probe.zurDarstellung(""), "") << f.name;
    }
    for (const int code : {-1, 10, 11}) EXPECT_EQ(createFormatDefinition(code, nullptr, nullptr), nullptr);
}

TEST(FormatFactory, EveryFormatReportsJunkInsteadOfThrowing) {
    // Grows from 2 characters in steps of 2 and so stops at exactly 99,998, with a dot at the end.
    std::string vieleLabels = "a@";
    while (vieleLabels.size() < 99'998) vieleLabels += "a.";
    // The text with the embedded NUL needs its explicit length of 3, because a plain literal would
    // end at the NUL. Other entries hold broken UTF-8, digits outside ASCII, or the shape of a
    // date with an impossible day and month.
    const std::vector<std::string> junk = {
        "",
        std::string(99'999, '9'),
        std::string(99'999, '-'),
        vieleLabels,
        "\xFF\xFE",
        "1\xC3",
        std::string("1\0002", 3),
        "١٢٣٤٥٦٧٨٩٠١",
        "..",
        ".-.",
        "99.99.9999",
        "1ä1ä2021",
    };
    for (const auto& f : formate) {
        // With maxLaenge 0 the open enumeration accepts every text here, even the empty one, so
        // its key stays empty while all other formats must name a finding.
        const bool nimmtAlles = f.typ == Feldtyp::NichtAbgeschlosseneEnumeration;
        for (const auto& einstellungen : {FormatProbe::Einstellungen{}, allesUmgestellt()}) {
            FormatProbe probe(f.typ, f.info, einstellungen);
            for (const auto& wert : junk) {
                EXPECT_EQ(probe.key(wert).empty(), nimmtAlles) << f.name << ": " << wert.substr(0, 20);
            }
        }
    }
}

}  // namespace
}  // namespace olvernrules_48_0::test
