/*
 * Checks the generic metadata access, where values are requested by key and returned in a
 * boost::any. Plain keys need no parameter, while fields, containers and annotations are looked up
 * with one. Since the any must be cast to the exact type held, the tests check types as well as
 * values. They also cover what happens when a property is missing, a call is malformed or an owned
 * object is replaced by nothing and destroyed with its data kind.
 */
#include <gtest/gtest.h>

#include "rules/core/meta/MetaDatenartVZApp.h"
#include "tests/support/ThrownMessage.h"
#include "tests/support/rules/Musterart.h"

namespace olvernrules_48_0::test {
namespace {

using Namen = std::vector<std::string>;
using Params = std::vector<boost::any>;

template <class Entity>
Namen namen(const std::vector<const Entity*>& entitaeten) {
    Namen ergebnis;
    for (const Entity* entitaet : entitaeten) ergebnis.push_back(entitaet->getName());
    return ergebnis;
}

const IMetaContainer& container(const std::string& pfad, Variante variante = Variante::Standard) {
    // Dereferences the search result without a check, so the path must exist in the sample data.
    return *suche(musterart(variante), KEY_MetaContainer, pfad);
}

TEST(MetaDatenart, AnswersTheRecordsProperties) {
    const MetaDatenartVZApp meta({.dezimaltrenner = ',',
                                  .datenart = "Art",
                                  .vz = 2021,
                                  .appVersion = "3",
                                  .anwendung = "app",
                                  .version = "3.1",
                                  .branchUrsprung = "ast",
                                  .oXMLRootGroupLevelAsRoot = true,
                                  .oXMLRootElementName = "wurzel",
                                  .oXMLSchemaSpecificationVersion = "v2",
                                  .tqmNamespace = "tqm",
                                  .anhaengeVersion = "1",
                                  .anhaengeNamespace = "anh"},
                                 nullptr, nullptr, nullptr);

    const std::pair<const char*, const char*> texte[] = {
        {"Datenart", "Art"},
        {"VZ", "2021"},
        {"AppVersion", "3"},
        {"Anwendung", "app"},
        {"Version", "3.1"},
        {"BranchUrsprung", "ast"},
        {"oXMLRootElementName", "wurzel"},
        {"oXMLSchemaSpecificationVersion", "v2"},
        {"TQMNamespace", "tqm"},
        {"AnhaengeVersion", "1"},
        {"AnhaengeNamespace", "anh"},
    };
    // The numeric vz is held as text, so the cast to std::string succeeds for every key here. An
    // empty parameter list is accepted for plain keys.
    for (const auto& [key, text] : texte) EXPECT_EQ(boost::any_cast<std::string>(meta.getWertParams(key, {})), text);
    EXPECT_EQ(lies(meta, datenartkey::dezimaltrenner), ',');
    EXPECT_TRUE(lies(meta, datenartkey::oXMLRootGroupLevelAsRoot));
    EXPECT_FALSE(lies(meta, datenartkey::indexFields));
    EXPECT_TRUE(lies(meta, datenartkey::containerListe).empty());
    EXPECT_EQ(meta.getSchluessel().size(), 23U);
    // The lookup by unique name works but is not among the listed keys.
    EXPECT_FALSE(meta.getSchluessel().contains("MetaFeldEindeutig"));

    // The third part is the assessment period only where the data kind is bound to one.
    EXPECT_EQ(meta.getName(), "app_Art_3_48.0.0");
    EXPECT_EQ(musterart().getName(), "test_Muster_2022_48.0.0");
}

TEST(MetaDatenart, StoresNothingForWhatTheRecordLeavesOpen) {
    // Both tables consist of nothing but their empty end entry, and the list of field tables ends
    // with a null pointer.
    const FeldInfo keineFelder[] = {{}};
    const FeldInfo* const tabellen[] = {keineFelder, nullptr};
    const ContainerInfo keineContainer[] = {{}};
    const MetaDatenartVZApp meta({.appVersion = nullptr}, tabellen, keineContainer, nullptr);

    for (const char* key : {"VZ", "AppVersion", "Annotation", "ALL_AnnotatedEntities"}) {
        // A property left open is an empty any, not an any with an empty text. That is why the
        // typed getters below fail with bad_any_cast.
        EXPECT_TRUE(meta.getWert(key).empty()) << key;
    }
    EXPECT_THROW(meta.getMetaDataValidierung()->getVZ(), boost::bad_any_cast);
    EXPECT_THROW(meta.getMetaDataValidierung()->getAppVersion(), boost::bad_any_cast);
    // The last constructor argument is null here, and asking for the table cache then throws.
    EXPECT_THROW(meta.getTableCache(), std::runtime_error);
}

TEST(MetaDatenart, RefusesAReferenceYearOutsideTheCalendar) {
    // Boost's calendar starts in 1400, so the date is already refused while the object is being
    // constructed.
    EXPECT_THROW(MetaDatenartVZApp({.bezugsjahr = 1399}, nullptr, nullptr, nullptr), boost::gregorian::bad_year);
}

TEST(MetaDatenart, FindsFieldsByPathOrUniqueName) {
    const auto& meta = musterart();
    const IMetaFeld* ort = suche(meta, KEY_MetaFeld, "/Kopf/Adresse/Ort");
    ASSERT_NE(ort, nullptr);
    // The general field key takes a path or a unique name and returns the same object for both.
    EXPECT_EQ(suche(meta, KEY_MetaFeld, "Ort"), ort);
    EXPECT_EQ(suche(meta, KEY_MetaFeldUnique, "Ort"), ort);
    EXPECT_NE(suche(musterart(Variante::K58TR), KEY_MetaFeldUnique, "Ort"), nullptr);

    // An unsuccessful search returns an any that holds a null pointer. It is not empty, so the
    // cast works and callers test the pointer.
    EXPECT_EQ(boost::any_cast<const IMetaFeld*>(meta.getWertParams("MetaFeld", {std::string("/Ort")})), nullptr);
    // The unique name key does not accept paths, and the container key does not accept bare names.
    EXPECT_EQ(suche(meta, KEY_MetaFeldUnique, "/Kopf/Adresse/Ort"), nullptr);
    EXPECT_EQ(suche(meta, KEY_MetaContainer, "Kopf"), nullptr);
}

TEST(MetaDatenart, ExplainsAWrongCall) {
    // Must be a std::string, because the any keeps the exact type. The cases further down pass an
    // int or a character pointer and are refused, even though the latter is text too.
    const std::string text;
    const struct {
        const char* key;
        Params params;
        const char* meldung;
    } cases[] = {
        {"MetaFeld", {}, "Anzahl der Parameter muss 1 sein"},
        {"MetaContainer", {text, text}, "Anzahl der Parameter muss 1 sein"},
        {"MetaFeld", {1}, "Falscher Datentyp fuer Parameter (erwartet: std::string als Feldpfad)."},
        {"MetaContainer", {1}, "Falscher Datentyp fuer Parameter (erwartet: std::string als Pfadname)."},
        {"MetaFeldEindeutig", {1}, "Falscher Datentyp fuer Parameter (erwartet: std::string als UniqueName)."},
        {"Annotation", {}, "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 1 sein"},
        {"ALL_AnnotatedEntities",
         {text.c_str()},
         "Falscher Datentyp fuer Parameter (erwartet: std::string als Annotation key)."},
        {"Name", {}, "Unbekannter Schluessel 'Name' beim Zugriff auf die Metadatenschnittstelle."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(thrownMessage([&] { musterart().getWertParams(c.key, c.params); }), c.meldung);

    for (const auto& key : {std::pair{"MetaContainer", "KEY_MetaContainer"},
                            {"MetaFeld", "KEY_MetaFeld"},
                            {"MetaFeldEindeutig", "KEY_MetaFeldUnique"}}) {
        // Without a parameter these keys cannot be answered. The message names the constant, which
        // for MetaFeldEindeutig differs from the key text.
        EXPECT_EQ(thrownMessage([&] { musterart().getWert(key.first); }),
                  std::string("Fuer den Schluessel '") + key.second +
                      "' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams().");
    }
}

TEST(MetaDatenart, LooksUpAnnotationsOnEveryKindOfEntity) {
    const auto& meta = musterart();
    const IMetaFeld& name = *suche(meta, KEY_MetaFeld, "Name");
    const auto annotation = [](const auto& entitaet, const std::string& key) {
        const boost::any wert = entitaet.getWertParams("Annotation", {key});
        // Keeps a missing annotation apart from one with an empty text. Name carries Vertraulich
        // with an empty text, which therefore does not read as "(keine)".
        return wert.empty() ? "(keine)" : boost::any_cast<std::string>(wert);
    };
    EXPECT_EQ(annotation(meta, "Quelle"), "erfunden");
    EXPECT_EQ(annotation(container("/Kopf/Posten"), "Quelle"), "Buchhaltung");
    // Annotations are not collected from children: Posten has this one, its parent Kopf does not.
    EXPECT_EQ(annotation(container("/Kopf"), "Quelle"), "(keine)");
    EXPECT_EQ(annotation(name, "Vertraulich"), "");
    EXPECT_EQ(annotation(name, "Fremd"), "(keine)");

    // The result maps paths to texts, with the empty path standing for the data kind itself. A key
    // that no entity carries gives an empty any and not an empty map.
    EXPECT_EQ(suche(meta, datenartkey::allAnnotatedEntities, "Quelle"),
              (Annotationen{{"", "erfunden"}, {"/Kopf/Name", "Ausweis"}, {"/Kopf/Posten", "Buchhaltung"}}));
    EXPECT_TRUE(meta.getWertParams("ALL_AnnotatedEntities", {std::string("Fremd")}).empty());
}

TEST(MetaDatenart, OwnsItsXmlReaderAndWriter) {
    struct Zaehler final : IXMLReader, IXMLWriter {
        explicit Zaehler(int& zahl) : zerstoert(zahl) {}
        // Counts destructions through a reference, so the count survives the object.
        ~Zaehler() override { ++zerstoert; }
        int& zerstoert;
    };
    // Declared outside the inner block, because it is read after the data kind has been destroyed
    // there.
    int zerstoert = 0;
    {
        MetaDatenartVZApp meta({}, nullptr, nullptr, nullptr);
        EXPECT_EQ(lies(meta, datenartkey::xmlReader), nullptr);
        const IXMLReader* reader = new Zaehler(zerstoert);
        meta.setXMLReader(reader);
        // The data kind takes ownership of both objects, so the test must not delete them. Leaving
        // the block destroys each once, which gives 2.
        meta.setXMLWriter(new Zaehler(zerstoert));
        EXPECT_EQ(lies(meta, datenartkey::xmlReader), reader);
        EXPECT_NE(lies(meta, datenartkey::xmlWriter), nullptr);
    }
    EXPECT_EQ(zerstoert, 2);
}

TEST(MetaContainer, ListsItsMembersInTableOrder) {
    // Only top-level containers are listed here; Adresse and Posten follow from Kopf itself.
    EXPECT_EQ(namen(lies(musterart(), datenartkey::containerListe)), (Namen{"Kopf", "Anlage", "Beiblatt"}));
    EXPECT_EQ(namen(lies(container("/Kopf"), containerkey::containerListe)), (Namen{"Adresse", "Posten"}));
    // The order is that of the table and not alphabetical, which a sorted set of names would hide.
    EXPECT_EQ(namen(lies(container("/Kopf/Posten"), containerkey::felderListe)),
              (Namen{"Betrag", "Art", "Faellig", "Beleg"}));
    // One is declared by name, the other by path.
    EXPECT_EQ(namen(*lies(container("/Kopf/Posten"), containerkey::indexFields)), Namen{"Art"});
    EXPECT_EQ(namen(*lies(container("/Kopf/Posten/Rate"), containerkey::indexFields)), Namen{"RateNr"});
    EXPECT_EQ(container("/Kopf").getSchluessel().size(), 10U);
}

TEST(MetaContainer, KnowsItsBounds) {
    EXPECT_EQ(lies(container("/Kopf/Posten/Rate"), containerkey::maxIndices), (std::vector<long>{1, 5, 3}));
    // The list has one entry for each level from the top, and 0 stands for a level without a
    // maximum. Asked for its own maximum index, the same container has no value at all.
    EXPECT_EQ(lies(container("/Kopf/Adresse"), containerkey::maxIndices), (std::vector<long>{1, 0}));
    EXPECT_EQ(liesOptional(container("/Kopf/Adresse"), containerkey::maxIndex), nullptr);
    EXPECT_EQ(liesOptional(container("/Kopf"), containerkey::maxUsb), nullptr);
    // The bound is held as long, so a cast to int would throw.
    EXPECT_EQ(boost::any_cast<long>(container("/Anlage").getWertParams("MaxUSB", {})), 4);
    // The key exists without an index field too and then holds a null pointer, so the pointer has
    // to be tested before use.
    EXPECT_EQ(lies(container("/Anlage"), containerkey::usbIndexFeld), nullptr);
    EXPECT_EQ(lies(container("/Anlage", Variante::MitUsbIndexFeld), containerkey::usbIndexFeld)->getName(), "AnlageNr");
}

}  // namespace
}  // namespace olvernrules_48_0::test
