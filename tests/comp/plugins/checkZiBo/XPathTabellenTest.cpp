/*
 * Checks that the XPath tables lead from a place in the transmitted XML back to the right field
 * and row. The expectation comes from the meta data of the generated validators, not from the
 * tables, so a field that a table lacks makes the test fail. Most places can be derived from the
 * field's path; the exceptions are listed by hand.
 */
#include <map>

#include <gtest/gtest.h>

#include "comp/plugins/checkZiBo/XPathTabellen.h"
#include "generated/SpezRechtAntrag/SpezRechtAntrag.h"
#include "generated/SpezRechtFreischaltung/SpezRechtFreischaltung.h"
#include "generated/SpezRechtListe/SpezRechtListe.h"
#include "generated/SpezRechtStorno/SpezRechtStorno.h"
#include "generated/SpezRechtTeilnahme/SpezRechtTeilnahme.h"
#include "rules/core/meta/Schluessel.h"

namespace ulvo::zibo {
namespace {

using namespace olvernrules_48_0;

/// /A/B gives A[1]/B[1].
std::string gespiegelt(const std::string& pfad) {
    // The leading slash is dropped because the caller's prefix ends with one. Each further slash
    // closes a name with its index, and the last name gets its own at the end. An empty path makes
    // `substr` throw.
    std::string xpath;
    for (const char c : pfad.substr(1)) xpath += c == '/' ? "[1]/" : std::string(1, c);
    return xpath + "[1]";
}

// Looks up the fields of one container and then calls itself for the containers inside it, so
// nested fields are reached at any depth.
void erwarteAlleFelder(const ozu2::XPathMapping& mapping, const IMetaContainer& container) {
    // The repeated fields, at their second row. Every other field's place mirrors its path.
    const std::map<std::string, std::string> zweiteZeile{
        {"/SpezRechtAntrag/Veranlagungszeitraum/Veranlagungsjahre/Jahr",
         "SpezRechtAntrag[1]/Veranlagungszeitraum[1]/Veranlagungsjahre[1]/Jahr[2]"},
        {"/SpezRechtListe/Suchkriterien/DateninhaberIdNr",
         "SpezRechtListe[1]/Suchkriterien[1]/Dateninhaber[1]/DateninhaberIdNr[2]"},
        {"/SpezRechtListe/Suchkriterien/AntragsStatus",
         "SpezRechtListe[1]/Suchkriterien[1]/AntragsStatus[1]/AntragsStatus[2]"},
    };
    for (const IMetaFeld* metaFeld : lies(container, containerkey::felderListe)) {
        const std::string& pfad = lies(*metaFeld, feldkey::pfadName);
        const bool wiederholt = zweiteZeile.contains(pfad);
        // The block index 3 differs from 1 on purpose of the check: the expected identifier below
        // has 1 in its first place, so the block's position must not leak into it.
        const std::string xpath = "/Olvern[1]/DatenTeil[1]/Nutzdatenblock[3]/Nutzdaten[1]/" +
                                  (wiederholt ? zweiteZeile.at(pfad) : gespiegelt(pfad));
        ozu2::OZUIdentifier feld;
        EXPECT_TRUE(mapping.findeIdentifier(xpath, feld)) << xpath;
        // The second index is the row: `Jahr[2]` has to give {1, 2}, a field that is not repeated
        // {1, 1}.
        EXPECT_EQ(feld, ozu2::OZUIdentifier(pfad, {1, wiederholt ? 2 : 1})) << xpath;
    }
    for (const IMetaContainer* kind : lies(container, containerkey::containerListe)) erwarteAlleFelder(mapping, *kind);
}

TEST(XPathTabellen, GiveEveryFieldOfEveryKindItsPlace) {
    // The validators are temporaries and gone before the loop starts, so the test relies on their
    // meta data outliving them.
    const std::pair<const XPathTabelle*, const IMetaDatenartVZApp*> arten[] = {
        {&xpathtabelle::spezRechtAntrag, ulvo_spezrechtantrag_3::XQValidator_ulvo_spezrechtantrag_3().getMeta()},
        {&xpathtabelle::spezRechtFreischaltung,
         ulvo_spezrechtfreischaltung_1::XQValidator_ulvo_spezrechtfreischaltung_1().getMeta()},
        {&xpathtabelle::spezRechtListe, ulvo_spezrechtliste_3::XQValidator_ulvo_spezrechtliste_3().getMeta()},
        {&xpathtabelle::spezRechtStorno, ulvo_spezrechtstorno_3::XQValidator_ulvo_spezrechtstorno_3().getMeta()},
        {&xpathtabelle::spezRechtTeilnahme,
         ulvo_spezrechtteilnahme_1::XQValidator_ulvo_spezrechtteilnahme_1().getMeta()},
    };
    for (const auto& [tabelle, meta] : arten) {
        const auto mapping = createXPathMapping(*tabelle, meta);
        // Has to stop the test, since the next line dereferences the mapping.
        ASSERT_TRUE(mapping) << tabelle->element;
        // Starts at the first top-level container; `at` throws if the meta data has none.
        erwarteAlleFelder(*mapping, *lies(*meta, datenartkey::containerListe).at(0));
    }
}

TEST(XPathTabellen, GiveNoMappingWithoutMetaData) {
    // The same table gives a mapping in the test above, so the null meta data is what prevents it
    // here.
    EXPECT_FALSE(createXPathMapping(xpathtabelle::spezRechtStorno, nullptr));
}

}  // namespace
}  // namespace ulvo::zibo
