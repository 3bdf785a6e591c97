/*
 * Checks the free functions that read bounds, numbers, formats and properties from the metadata,
 * including their answers for names that lack them.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "rules/core/iteration/MetaZugriff.h"
#include "rules/core/meta/IMetaDataValidierung.h"
#include "rules/core/meta/IMetaFeld.h"
#include "tests/support/rules/Musterart.h"

namespace olvernrules_48_0::test {
namespace {

TEST(MetaZugriff, AnswersTheBoundsOfAField) {
    const IMetaDataValidierung& meta = *musterValidierung();
    // A unique name, a field path and a container path all lead to the same number.
    for (const char* name : {"Quelle", "/Anlage/Quelle", "/Anlage"})
        EXPECT_EQ(getIdentifierNummer(name, meta), 4) << name;
    EXPECT_EQ(getMaxIndex("Beleg", 1, meta), 5);
    // Beleg has three levels, 0 to 2, so these are the first values outside on either side.
    for (const int ebene : {-1, 3}) EXPECT_THROW(getMaxIndex("Beleg", ebene, meta), std::out_of_range);
}

TEST(MetaZugriff, ANameWithoutFormatHasNoNumberTableOrDefault) {
    const IMetaDataValidierung& meta = *musterValidierung();
    // A container has no format, and the functions answer with false or an empty text instead of
    // throwing.
    EXPECT_FALSE(isZahlFeld("/Kopf", meta));
    EXPECT_EQ(getTabellenWert(meta, "/Kopf", "DE", "Waehrung"), "");
    EXPECT_EQ(getStandardwert("/Kopf", meta), "");
}

TEST(MetaZugriff, ReadsPropertiesWithTheTypesTheyAreHeldIn) {
    // The getters share one signature, which lets a single loop call them all.
    for (const auto lies : {getAnhaengeNamespace, getAnhaengeVersion, getTQMNamespace, getoXMLRootElementName,
                            getoXMLSchemaSpecificationVersion}) {
        EXPECT_EQ(lies(musterart()), "");
    }
    EXPECT_FALSE(isoXMLRootGroupLevelAsRoot(musterart()));
    EXPECT_FALSE(isTransientField(musterValidierung()->getMetaFeld("Name")));
}

}  // namespace
}  // namespace olvernrules_48_0::test
