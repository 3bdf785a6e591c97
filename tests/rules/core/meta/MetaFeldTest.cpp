/*
 * Exercises the metadata object of a form field: which keys it answers, with which C++ type, and
 * how it checks and converts values. Fields come from two sources: feld() fetches one by name from
 * the shared sample data kind, while EinFeld builds a table around a single row written in the
 * test itself. Questions go through getWert() or getWertParams(), which wrap the answer in a
 * boost::any, or through lies() with a typed key. Expectations that vary by field sit in tables,
 * and the loops over them mostly print the field or case that failed.
 */
#include <gtest/gtest.h>

#include "rules/checks/formats/DarstellungsInformation.h"
#include "rules/core/meta/MetaFeld.h"
#include "rules/core/values/ValidType.h"
#include "tests/support/ThrownMessage.h"
#include "tests/support/rules/FakeDefdatenSteuernummer.h"
#include "tests/support/rules/Musterart.h"

namespace olvernrules_48_0::test {
namespace {

using Einstellungen = std::map<std::string, std::string>;

// Hands out a reference that some tests keep beyond the call, so the field has to outlive whatever
// musterValidierung() returns.
const IMetaFeld& feld(const std::string& name) {
    return musterValidierung()->getMetaFeld(name);
}

/// A data kind of one field in /A[2]/B[3].
class EinFeld {
public:
    // The empty second element ends the row table. Members are built in the order of their
    // declaration: tabellen_ stores the address of felder_ and meta_ is handed tabellen_, so
    // moving meta_ further up would give it a table that is not filled yet.
    explicit EinFeld(const FeldInfo& zeile) : felder_{zeile, {}}, meta_({}, tabellen_, container_, nullptr) {}

    // Searches by the row's own path on each call, so the row needs a pfadName.
    const IMetaFeld& operator*() const { return *meta_.findeFeld(felder_[0].pfadName); }

private:
    // Groups with their maximum number of rows, ended by an empty entry. They supply the leading
    // numbers of the maxIndices answer.
    static constexpr ContainerInfo container_[] = {{"/A", 2}, {"/A/B", 3}, {}};
    const FeldInfo felder_[2];
    const FeldInfo* const tabellen_[2] = {felder_, nullptr};
    const MetaDatenartVZApp meta_;
};

constexpr FormatInfo nurZiffern{StringFormatInfo{.muster = "[0-9]+"}};

TEST(MetaFeld, AnswersItsRowWithTheTypesThatCallersCastTo) {
    // uniqueName and the last part of the path differ, so an answer taken from the wrong one shows
    // up: "Name" has to be C, cut from /A/B/C.
    const EinFeld f({.validierung = 7,
                     .uniqueName = "Eindeutig",
                     .pfadName = "/A/B/C",
                     .maxZeile = 4,
                     .feldtyp = Feldtyp::String,
                     .format = &nurZiffern,
                     .formatKennzeichen = "f",
                     .sonderdruck = "s",
                     .eingefuegtKennzeichen = "e",
                     .ersteSeiteFeld = true,
                     .vordruckZeilennummer = "12",
                     .hierarchyLevel4UsbMapping = 2});

    const std::pair<const char*, const char*> texte[] = {
        {"Name", "C"},
        {"UniqueName", "Eindeutig"},
        {"PfadName", "/A/B/C"},
        {"Feldtyp", "String"},
        {"FormatKennzeichen", "f"},
        {"Sonderdruck", "s"},
        {"EingefuegtKennzeichen", "e"},
        {"VordruckZeilennummer", "12"},
    };
    // any_cast does not convert: it throws unless the any holds exactly a std::string, so an
    // answer stored as const char* would fail here even with the right characters.
    for (const auto& [key, text] : texte) EXPECT_EQ(boost::any_cast<std::string>((*f).getWertParams(key, {})), text);
    // The integer answers do not share one type. MaxZeile is a long and the next two are int;
    // changing either makes the casts of callers throw.
    EXPECT_EQ(boost::any_cast<long>((*f).getWert("MaxZeile")), 4);
    EXPECT_EQ(boost::any_cast<int>((*f).getWert("Validierung")), 7);
    EXPECT_EQ(boost::any_cast<int>((*f).getWert("HierarchyLevel4UsbMapping")), 2);
    // The row sets no decimal separator, yet the key still answers, with a single char.
    EXPECT_EQ(boost::any_cast<char>((*f).getWert("DezimalTrenner")), '.');
    // One maximum per level: 2 from /A, 3 from /A/B and 4 from the row's own maxZeile.
    EXPECT_EQ(lies(*f, feldkey::maxIndices), (std::vector<long>{2, 3, 4}));
    EXPECT_TRUE(lies(*f, feldkey::ersteSeiteFeld));
    EXPECT_FALSE(lies(*f, feldkey::transientField));
    // Properties that the row leaves out come back as empty containers or a null pointer, not as
    // an exception.
    EXPECT_TRUE(lies(*f, feldkey::sbKz).empty());
    EXPECT_TRUE(lies(*f, feldkey::enumerationCategoryValues).empty());
    EXPECT_EQ(lies(*f, feldkey::indexFieldRequired4SbKzQuery), nullptr);

    EXPECT_EQ((*f).getSchluessel().size(), 34U);
    for (const char* key :
         {"InterneNr", "EnumerationFreitextBezeichnung", "SbKzRepetition1", "Annotation", "WertWahr"}) {
        // These keys are accepted but have no value for this field, which gives an empty any. A
        // caller has to test for that before casting.
        EXPECT_TRUE((*f).getWert(key).empty()) << key;
    }
    // A key that is not defined throws, which sets it apart from the empty answers above.
    EXPECT_THROW((*f).getWert("MaxIndex"), SchluesselNichtDefiniertException);
}

TEST(MetaFeld, RefusesARowWithoutAFieldType) {
    // The exception comes out of the constructor, before any lookup of the field.
    EXPECT_THROW(EinFeld({0, "C", "/A/C", 1, Feldtyp::TabellenEnde}), std::invalid_argument);
}

TEST(MetaFeld, ReportsLengthsInCharacters) {
    const struct {
        const char* name;
        int min, max;
    } cases[] = {
        {"Name", 1, 20},  // the check enforces 2
        {"Notiz", 1, 200}, {"Farbe", 3, 4}, {"Land", 2, 2},        {"Beruf", 1, 10},
        {"Summe", 4, 16},  {"Tag", 10, 10}, {"Verheiratet", 4, 5}, {"IdNr", 11, 11},
    };
    for (const auto& c : cases) {
        // Lengths follow from the format: Tag, for example, is written TT.MM.JJJJ and so has
        // exactly ten characters.
        EXPECT_EQ(lies(feld(c.name), feldkey::minLaenge), c.min) << c.name;
        EXPECT_EQ(lies(feld(c.name), feldkey::maxLaenge), c.max) << c.name;
    }

    // The umlauts take two bytes each in UTF-8. Counted in bytes the texts would measure 6 and 4,
    // giving 4 as minimum and 6 as maximum instead of 3 and 4.
    static constexpr const char* werte[] = {"äöü", "abcd", nullptr};
    constexpr FormatInfo umlaute{EnumerationFormatInfo{.werte = werte}};
    const EinFeld f({0, "C", "/A/C", 1, Feldtyp::Enumeration, &umlaute});
    EXPECT_EQ(lies(*f, feldkey::minLaenge), 3);
    EXPECT_EQ(lies(*f, feldkey::maxLaenge), 4);
}

TEST(MetaFeld, AnswersThePropertiesOfItsFormat) {
    EXPECT_EQ(lies(feld("Summe"), feldkey::nachkommastellen), 2);
    EXPECT_EQ(lies(feld("Tag"), feldkey::format), "TT.MM.JJJJ");
    EXPECT_EQ(lies(feld("Art"), feldkey::sValue), "Lohn");
    EXPECT_EQ(lies(feld("Land"), feldkey::enumerationWerte), (std::vector<std::string>{"DE", "FR", "CH"}));
    // Two nested maps: the enumeration value first, then the category, which leads to the text.
    EXPECT_EQ(lies(feld("Farbe"), feldkey::enumerationCategoryValues).at("blau").at("Ton"), "kalt");
    // An enumeration without categories answers with an empty map.
    EXPECT_TRUE(lies(feld("Land"), feldkey::enumerationCategoryValues).empty());
    EXPECT_EQ(lies(feld("Farbe"), feldkey::fehlertext), "$Feld$ ist keine Farbe.");
    EXPECT_NE(lies(feld("Art"), feldkey::fehlertext), "");  // has none of its own: the catalogue's
}

TEST(MetaFeld, GivesTheLengthsOfADisplayForm) {
    // With optional zeros a day and a month may shrink to one digit: 1/1/2024 has 8 characters and
    // 24/12/2021 has 10. A period joins two such dates with one separator, hence 8 + 1 + 8 = 17
    // and 10 + 1 + 10 = 21.
    const Einstellungen ohneNullen{
        {"DatumTrenner", "/"}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "TMJ"}, {"DatumNullenOptional", "j"}};
    const struct {
        const char* name;
        Einstellungen einstellungen;
        int min, max;
    } cases[] = {
        {"Bestaetigt", {}, 1, 1},
        {"Bestaetigt", {{"WertWahr", "gewiß"}}, 5, 5},
        {"Verheiratet", {{"WertWahr", "jawohl"}}, 5, 6},
        {"Verheiratet", {{"WertWahr", "ja"}, {"WertFalsch", "nein"}}, 2, 4},
        {"Tag", ohneNullen, 8, 10},
        {"Zeitraum", ohneNullen, 17, 21},
        {"Name", {{"WertWahr", "ja"}}, 1, 20},
    };
    // A replaced truth value changes only its own side: with "jawohl" for true, the internal
    // "false" still counts with 5, so the range is 5 to 6. "gewiß" counts as 5 characters although
    // it has 6 bytes, and Name ignores the setting altogether.
    for (const auto& c : cases) {
        DarstellungsEinstellungen einstellungen;
        for (const auto& [key, wert] : c.einstellungen) einstellungen.setWert(key, wert);
        // The display settings travel as the one optional parameter, and the any must hold a
        // DarstellungsInformation itself, not the settings alone.
        const std::vector<boost::any> params{DarstellungsInformation('.', einstellungen, 2000)};
        EXPECT_EQ(boost::any_cast<int>(feld(c.name).getWertParams("MinLaenge", params)), c.min) << c.name;
        EXPECT_EQ(boost::any_cast<int>(feld(c.name).getWertParams("MaxLaenge", params)), c.max) << c.name;
    }
    EXPECT_EQ(thrownMessage([] { feld("Tag").getWertParams("MinLaenge", {1}); }),
              "Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation).");
    // Both the number and the type of these parameters are wrong; the message shows that the
    // number is checked first.
    EXPECT_EQ(thrownMessage([] {
                  feld("Name").getWertParams("MaxLaenge", {1, 2});
              }),
              "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein");
}

// A lookup that finds nothing gives an empty text and does not throw, whether a row is out of
// range, an index is missing or the index value is unknown.
TEST(MetaFeld, FindsSbKzTextsByRowOrByIndexValue) {
    const struct {
        const char* name;
        std::vector<int> indizes;
        const char* indexWert;
        const char* sbKz;
    } cases[] = {
        {"Anzahl", {1, 3}, "", "103"},
        {"Anzahl", {1, 2}, "", ""},
        {"Anzahl", {1, 6}, "", ""},
        {"Anzahl", {3}, "", ""},
        {"Anzahl", {1, 3}, "Lohn", ""},
        {"Betrag", {1, 5, 1}, "Miete", "202"},  // the value's position counts, not the row
        {"Betrag", {1, 2, 1}, "Lohn", "201"},
        {"Betrag", {1, 0, 1}, "Lohn", ""},
        {"Betrag", {1, 1, 1}, "Zins", ""},
        {"Betrag", {1, 1, 1}, "Fremd", ""},
        {"Betrag", {1, 1, 1}, "", ""},
    };
    // For Betrag the index value replaces the row number: "Miete" leads to 202 from row 5, and
    // "Lohn" to 201 from row 2. Row 0 still finds nothing, and neither does an empty index value.
    // Anzahl shows the reverse: a value given to it spoils a lookup that works without one. The
    // printed number is the position in the table.
    for (const auto& c : cases) EXPECT_EQ(feld(c.name).getSbKz(c.indizes, c.indexWert), c.sbKz) << &c - cases;
    EXPECT_EQ(feld("Anzahl").getSbKzEintrag({1, 1}, "").first, "10");
}

TEST(MetaFeld, PutsTheIndexValueOnItsGroupsLevelEvenBelowAGroupWithoutMaximum) {
    // /A holds /A/O, which has no "MaxIndex" and so takes no index; /A/O/L [4] is keyed by Kz.
    static constexpr const char* kennungen[] = {"x", "y", "z", nullptr};
    static constexpr FormatInfo kennung{EnumerationFormatInfo{.werte = kennungen}};
    // Each key holds a single number, the one for /A/O/L.
    static constexpr SbKzZeile zeilen[] = {{{1}, "w", "w1"}, {{2}, "w", "w2"}};
    static constexpr FeldInfo felder[] = {
        {.validierung = 0,
         .uniqueName = "Kz",
         .pfadName = "/A/O/L/Kz",
         .feldtyp = Feldtyp::Enumeration,
         .format = &kennung,
         .indexField = true},
        {.validierung = 1,
         .uniqueName = "W",
         .pfadName = "/A/O/L/W",
         .feldtyp = Feldtyp::String,
         .format = &nurZiffern,
         .indexFieldRequired4SbKzQuery = "Kz",
         .anzahlSbKz = 2,
         .sbKz = zeilen},
        {},
    };
    static constexpr const FeldInfo* tabellen[] = {felder, nullptr};
    // A maximum of 0 marks the group that takes no index.
    static constexpr ContainerInfo container[] = {{"/A", 1}, {"/A/O", 0}, {"/A/O/L", 4, "Kz"}, {}};
    const MetaDatenartVZApp meta({}, tabellen, container, nullptr);
    const IMetaFeld& w = *meta.findeFeld("/A/O/L/W");

    // /A/O adds no number: 1 is for /A, 4 for /A/O/L and the last 1 for the field itself. Counting
    // path levels instead would put the index value one place too far to the right.
    EXPECT_EQ(lies(w, feldkey::maxIndices), (std::vector<long>{1, 4, 1}));
    // "y" is the second identifier, so the 3 in the middle becomes 2 and the row {2} is found. "x"
    // becomes 1 in the same way, while "z" becomes 3, for which there is no row.
    EXPECT_EQ(w.getSbKz({1, 3, 1}, "y"), "w2");
    EXPECT_EQ(w.getSbKz({1, 3, 1}, "x"), "w1");
    EXPECT_EQ(w.getSbKz({1, 3, 1}, "z"), "");
}

TEST(MetaFeld, IgnoresTheLevelsThatShareOneSbKz) {
    // Level 0, the row of /A, is the one that does not matter for the code.
    constexpr std::int32_t ebenen[] = {0};
    constexpr SbKzZeile zeilen[] = {{{1, 3}, "a", "alt"}, {{2, 3}, "b", "unerreichbar"}, {{1, 3}, "c", "neu"}};
    const EinFeld f({.uniqueName = "C",
                     .pfadName = "/A/B/C",
                     .feldtyp = Feldtyp::String,
                     .format = &nurZiffern,
                     .anzahlSbKzRepetition1 = 1,
                     .sbKzRepetition1 = ebenen,
                     .anzahlSbKz = 3,
                     .sbKz = zeilen});
    // The ignored level is looked up as 1, so {2, 3} turns into {1, 3} and the row keyed {2, 3} is
    // never hit. Two rows share the key {1, 3}, and the later one wins.
    EXPECT_EQ((*f).getSbKz({2, 3, 1}, ""), "neu");
}

TEST(MetaFeld, ValidatesASingleValue) {
    const auto validiere = [](const char* name, const std::string& wert) {
        // The value goes in as a std::string inside the parameter list; the calls at the end of
        // this test show what other types do.
        return feld(name).getWertParams(MetaFeld::KEY_Validierung, {wert});
    };
    // The outcome has three shapes: a bool for a valid value, an exception for an invalid one, and
    // a ValidType when the check cannot be carried out. Callers must look at the type before they
    // cast.
    EXPECT_TRUE(boost::any_cast<bool>(validiere("Summe", "1.50")));
    EXPECT_EQ(thrownMessage([&] { validiere("Summe", "1,50"); }),
              "Der Wert '1,50' ist fuer das Feld '/Kopf/Summe' nicht gueltig.");
    EXPECT_EQ(boost::any_cast<ValidType>(validiere("Steuernummer", "1")), ValidType::FALSE);  // no tax-office data

    EXPECT_EQ(thrownMessage([] { feld("Name").getWertParams("Validierung", {}); }),
              "Unerwarteter Fehler beim Aufruf des internen Schluessels MetaFeld::KEY_Validierung.");
    // The first parameter has to be a std::string and the second, if present, a pointer to the
    // tax-office data. The second is checked even for Name, which is no tax number.
    EXPECT_THROW(feld("Name").getWertParams("Validierung", {1}), boost::bad_any_cast);
    EXPECT_THROW(feld("Name").getWertParams("Validierung", {std::string("ab"), 1}), boost::bad_any_cast);
}

TEST(MetaFeld, ConvertsBetweenInternalAndDisplayForm) {
    const Einstellungen anzeige{{"DezimalTrenner", ","},           {"WertWahr", "ja"},          {"WertFalsch", "nein"},
                                {"KonvertiereEnumerationen", "j"}, {"DatumReihenfolge", "JMT"}, {"DatumTrenner", "/"},
                                {"DatumBereichTrenner", "-"}};
    const struct {
        const char *name, *intern, *darstellung;
    } cases[] = {
        {"Summe", "-1.50", "-1,50"},         {"Verheiratet", "false", "nein"},         {"Land", "CH", "Schweiz"},
        {"Tag", "24.12.2021", "2021/12/24"}, {"Anhang", "zu lang\r\n", "zu lang\r\n"},
    };
    for (const auto& c : cases) {
        // The third argument gives the direction: true leads from the internal to the display
        // form, false back. Each row must survive both ways, including the line break at the end
        // of Anhang.
        EXPECT_EQ(feld(c.name).convert(c.intern, &anzeige, true, nullptr), c.darstellung);
        EXPECT_EQ(feld(c.name).convert(c.darstellung, &anzeige, false, nullptr), c.intern);
    }
    // Even without settings the text is not passed through untouched: for this field the carriage
    // return before the line feed is dropped.
    EXPECT_EQ(feld("Notiz").convert("a\r\nb", nullptr, false, nullptr), "a\nb");

    // A value is checked in the form that it is said to have.
    EXPECT_THROW(feld("Summe").convert("1,50", &anzeige, true, nullptr), FormalUngueltigException);
    // The point is right internally but wrong in a display form that uses a comma.
    EXPECT_THROW(feld("Summe").convert("1.50", &anzeige, false, nullptr), FormalUngueltigException);
    EXPECT_EQ(thrownMessage<FormalUngueltigException>([] { feld("Kuerzel").convert("x", nullptr, true, nullptr); }),
              "Der Wert 'x' ist mit der gegebenen Darstellungsinformation formal ungueltig: 'x' in $/[]/Kuerzel[1]$ "
              "ist kein Kürzel.");

    const Einstellungen falsch{{"DezimalTrenner", ";"}};
    // The value itself is valid here; the separator is what gets refused, with an exception type
    // of its own.
    EXPECT_THROW(feld("Summe").convert("1.50", &falsch, true, nullptr), UngueltigeDarstellungsInformationException);
}

TEST(MetaFeld, ChecksAndConvertsATaxNumberWithTheGivenTaxOfficeData) {
    FakeDefdatenSteuernummer dienst;
    // boost::any remembers the static type. Passing &dienst directly would store a pointer to the
    // fake class, and the cast to the interface pointer would fail.
    IDefdatenSteuernummer* const defdaten = &dienst;
    const IMetaFeld& steuernummer = feld("Steuernummer");
    const std::string intern = "9181081508155";
    EXPECT_TRUE(boost::any_cast<bool>(steuernummer.getWertParams("Validierung", {intern, defdaten})));

    const Einstellungen landesform{{"KonvertiereSteuernummer", "j"}};
    // Of 9181081508155 the groups 181, 815 and 08155 reappear; the zero between the first two is
    // left out, and converting back has to restore it.
    EXPECT_EQ(steuernummer.convert(intern, &landesform, true, defdaten), "181/815/08155@91");
    EXPECT_EQ(steuernummer.convert("181/815/08155@91", &landesform, false, defdaten), intern);
    // A changed last digit, a missing group and a number that is far too short all end in the same
    // exception type.
    for (const char* falsch : {"181/815/08154@91", "181/815@91", "1@77"}) {
        EXPECT_THROW(steuernummer.convert(falsch, &landesform, false, defdaten), FormalUngueltigException) << falsch;
    }
}

TEST(MetaFeld, RefusesToConvertAnInvalidValueWhoseErrorTextIsEmpty) {
    // This row has no error text. An empty message must therefore not be taken as a sign that the
    // value passed.
    const EinFeld f({0, "C", "/A/C", 1, Feldtyp::String, &nurZiffern});
    EXPECT_THROW((*f).convert("x", nullptr, false, nullptr), FormalUngueltigException);
}

}  // namespace
}  // namespace olvernrules_48_0::test
