/*
 * Checks the interface through which validation code asks about fields and containers of a data
 * kind. Fields can be named by unique name or path, but not every question accepts both, and the
 * tests pin down which does. Unknown names split the questions into two groups: some answer with a
 * neutral value, others throw with a message. The sample data kind supplies the expected values,
 * and its variants switch single properties.
 */
#include <gtest/gtest.h>

#include "rules/checks/formats/IFormatDefinition.h"
#include "tests/support/ThrownMessage.h"
#include "tests/support/rules/Musterart.h"

namespace olvernrules_48_0::test {
namespace {

using Namen = std::set<std::string>;

TEST(MetaDataValidierung, AnswersForTheDataKind) {
    const IMetaDataValidierung& meta = *musterValidierung();
    EXPECT_EQ(meta.getAnwendung() + " " + meta.getDatenart() + " " + meta.getVZ() + " " + meta.getAppVersion() + " " +
                  meta.getVersion(),
              "test Muster 2022 7 1.0");
    EXPECT_EQ(meta.getVZJahr(), 2022);
    EXPECT_EQ(*meta.getBezugszeitpunkt(), boost::posix_time::ptime({2022, 1, 1}));
    EXPECT_TRUE(meta.hatIndexFields());
    EXPECT_TRUE(meta.isNichtK58TR());
    EXPECT_FALSE(musterValidierung(Variante::K58TR)->isNichtK58TR());
    // The list stays empty although index fields exist; the variant with a copy index field is the
    // one that fills it.
    EXPECT_TRUE(meta.getFeldnamenListe()->empty());
    EXPECT_EQ(*musterValidierung(Variante::MitUsbIndexFeld)->getFeldnamenListe(), std::vector<std::string>{"AnlageNr"});

    const MetaDatenartVZApp ungebunden({.vz = 2021}, nullptr, nullptr, nullptr);
    // Setting vz alone does not determine the year: 2021 is given, yet 2000 is answered.
    EXPECT_EQ(ungebunden.getMetaDataValidierung()->getVZJahr(), 2000);
}

TEST(MetaDataValidierung, TranslatesBetweenPathsAndUniqueNames) {
    const IMetaDataValidierung& meta = *musterValidierung();
    EXPECT_EQ(meta.getPfadName("Ort"), "/Kopf/Adresse/Ort");
    EXPECT_EQ(meta.getPfadName("/Kopf/Adresse"), "/Kopf/Adresse");
    EXPECT_EQ(meta.getUniqueName("/Kopf/Adresse/Ort"), "Ort");
    EXPECT_EQ(meta.getUniqueName("Ort"), "Ort");
    // The argument is a temporary that is gone after this statement. The reference must therefore
    // point into the metadata and not back to the argument.
    const std::string& ueberlebtDasArgument = meta.getUniqueName("/Kopf/Posten/Rate");
    EXPECT_EQ(ueberlebtDasArgument, "/Kopf/Posten/Rate");

    const struct {
        const char* name;
        bool feld, eindeutig, container;
    } cases[] = {
        {"Name", true, true, false},   {"/Kopf/Name", true, false, false}, {"/Kopf", false, false, true},
        {"Kopf", false, false, false}, {"", false, false, false},
    };
    // A field is recognized by name and by path, but only the name counts as unique. Containers
    // are known by path alone, so "Kopf" is nothing at all.
    for (const auto& c : cases) {
        EXPECT_EQ(meta.isFeld(c.name), c.feld) << c.name;
        EXPECT_EQ(meta.isEindeutig(c.name), c.eindeutig) << c.name;
        EXPECT_EQ(meta.isContainer(c.name), c.container) << c.name;
    }
}

TEST(MetaDataValidierung, AnswersForFieldsAndContainers) {
    const IMetaDataValidierung& meta = *musterValidierung();
    EXPECT_EQ(meta.getMaxIndices("Beleg"), (std::vector<long>{1, 5, 2}));
    // Adresse has no maximum index of its own and adds no entry, so three path steps give two
    // bounds.
    EXPECT_EQ(meta.getMaxIndices(meta.getMetaFeld("/Kopf/Adresse/Ort")), (std::vector<long>{1, 1}));
    EXPECT_EQ(meta.getContainerMaxIndices("/Kopf/Posten"), (std::vector<long>{1, 5}));
    EXPECT_EQ(meta.getValidierung("Einnahme"), 26);
    EXPECT_EQ(meta.getNummer("Einnahme"), 4);
    EXPECT_EQ(meta.getUsbEbene("Einnahme"), 4);
    EXPECT_EQ(meta.getUsbEbene("/Beiblatt"), 2);
    // The value -2 marks a field that does not lie in a numbered form.
    EXPECT_EQ(meta.getUsbEbene("Name"), -2);
    EXPECT_EQ(meta.getFormatDefinition("Tag")->getFormatArt(), formatart::datum);
    EXPECT_TRUE(meta.isIndexField("Art"));
    EXPECT_FALSE(meta.isIndexField("Betrag"));
    EXPECT_TRUE(meta.isExplicitlyMandatory("/Kopf/Posten/Rate/RateNr"));
    EXPECT_FALSE(meta.isExplicitlyMandatory("Art"));
    // Comparing addresses shows that both ways lead to the same field object, not to a copy.
    EXPECT_EQ(meta.getIndexFields("/Kopf/Posten")->at(0), &meta.getMetaFeld("Art"));
    // Only direct children are listed, containers by path and fields by unique name. RateNr is
    // absent because it belongs to Rate.
    EXPECT_EQ(meta.getContainerListe("/Kopf/Posten"),
              (Namen{"/Kopf/Posten/Rate", "Art", "Beleg", "Betrag", "Faellig"}));
    EXPECT_EQ(meta.getUnterContainer("/Kopf"), (Namen{"/Kopf/Adresse", "/Kopf/Posten"}));
}

TEST(MetaDataValidierung, HasAnAnswerOrAMessageForAnUnknownName) {
    const IMetaDataValidierung& meta = *musterValidierung();
    EXPECT_FALSE(meta.isIndexField("X"));
    EXPECT_FALSE(meta.isExplicitlyMandatory("X"));
    // The format is found by unique name only, so even the path of an existing field gives null.
    EXPECT_EQ(meta.getFormatDefinition("/Kopf/Name"), nullptr);
    EXPECT_EQ(meta.getUsbEbene("X"), -2);
    EXPECT_EQ(meta.getNummer("X"), 0);
    EXPECT_TRUE(meta.getContainerListe("X").empty());

    // The expected type is part of the check: another exception type does not satisfy it.
    const auto meldung = [](auto frage) { return thrownMessage<std::invalid_argument>(frage); };
    // A name with a leading slash is looked up as a container, so the path of a field is refused
    // with the container message.
    EXPECT_EQ(meldung([&] { meta.getPfadName("/Kopf/Name"); }), "Container </Kopf/Name> in Regelmenge nicht definiert");
    EXPECT_EQ(meldung([&] { meta.getIndexFields("X"); }), "Container <X> in Regelmenge nicht definiert");
    EXPECT_EQ(meldung([&] { meta.getUniqueName("X"); }), "Feld <X> in Regelmenge nicht definiert");
    EXPECT_EQ(meldung([&] { meta.getValidierung("/Kopf"); }), "Feld </Kopf> in Regelmenge nicht definiert");
    EXPECT_EQ(meldung([&] { meta.getMetaFeld("X"); }), "The set of fields does not contain <X>.");
}

}  // namespace
}  // namespace olvernrules_48_0::test
