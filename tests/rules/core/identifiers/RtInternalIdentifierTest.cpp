/*
 * Pins down how identifiers compare, hash, match as patterns and lead to their enclosing group,
 * together with the path and index helpers and the InstanzMenge that numbers them. An index of 0
 * acts as a wildcard in the matching tests. Order and equality must agree with each other, and
 * equal identifiers must hash alike.
 */
#include <algorithm>
#include <stdexcept>

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gtest/gtest.h>

#include "rules/core/identifiers/IndexVektor.h"
#include "rules/core/identifiers/InstanzMenge.h"
#include "rules/core/identifiers/Pfade.h"
#include "rules/core/identifiers/RtInternalIdentifier.h"
#include "tests/support/rules/Instanzen.h"
#include "tests/support/rules/Musterart.h"

namespace olvernrules_48_0::test {
namespace {

using Indizes = std::vector<int>;

// Each neighbour differs in the piece that decides: length of the name, count of indices, Usb
// number, indices, name, semantic index. "Z" comes first despite its nines because its name is
// shortest. A key given as a field precedes a key given as text, and even an empty text ranks
// after none.
std::vector<RtInternalIdentifier> aufsteigend() {
    return {
        instanz("Z", {9, 9}, 9),
        instanz("ZZ", {9}, 9),
        instanz("ZZ", {9, 9}, -2),
        instanz("AA", {1, 1}, 1),
        instanz("ZZ", {1, 1}, 1),
        instanz("AA", {1, 2}, 1),
        instanz("AAA", {-4}),
        mitSchluessel("AAA", {-4}, instanz("K", {1})),
        mitSchluessel("AAA", {-4}, instanz("K", {2})),
        mitSchluessel("AAA", {-4}, ""),
        mitSchluessel("AAA", {-4}, "a"),
    };
}

TEST(RtInternalIdentifier, OrdersByLengthsThenNumbersThenNameThenSemanticIndex) {
    // Two separately built lists make sure that equality and hash depend on content and not on the
    // object.
    const auto links = aufsteigend();
    const auto rechts = aufsteigend();
    const RtInternalIdentifierHash hash;
    for (std::size_t i = 0; i < links.size(); ++i) {
        for (std::size_t k = 0; k < rechts.size(); ++k) {
            EXPECT_EQ(links[i] < rechts[k], i < k) << i << " " << k;
            EXPECT_EQ(links[i] == rechts[k], i == k) << i << " " << k;
        }
        EXPECT_EQ(hash(links[i]), hash(rechts[i]));
    }
}

TEST(RtInternalIdentifier, KeyTextDoesNotTellIdentifiersApart) {
    const RtInternalIdentifier ohne = instanz("F", {1, 2}, 3);
    // This constructor takes the Usb number as the first element, so {3, 1, 2} equals indices {1,
    // 2} with Usb number 3.
    const RtInternalIdentifier mit("F", {3, 1, 2}, "Spalte", {});
    EXPECT_EQ(ohne, mit);
    EXPECT_FALSE(ohne < mit || mit < ohne);
    EXPECT_EQ(RtInternalIdentifierHash()(ohne), RtInternalIdentifierHash()(mit));
}

TEST(RtInternalIdentifier, ReplacingAnIndexDropsTheSemanticIndexButNotTheKeyText) {
    const RtInternalIdentifier id("F", {1, -4, 1}, 2, "Spalte", SemanticIndexSpec("K"));
    // Position 1 is counted without the Usb number and holds the -4 that the key belonged to. Once
    // a real row, 7, stands there, the key "K" has no use.
    EXPECT_EQ(beschreibe(id.mitIndex(1, 7)), "F[1,7,1]@2->Spalte");
}

TEST(RtInternalIdentifier, FillsWildcardsUnlessTheInstancesContradictEachOther) {
    const RtInternalIdentifier muster = instanz("F", {1, 0}, 0);
    // The name and the surplus third index of the other instance do not matter; only 4 and the Usb
    // number 3 are taken over.
    EXPECT_EQ(muster.konkretisiere(instanz("G", {1, 4, 7}, 3)), instanz("F", {1, 4}, 3));
    EXPECT_EQ(muster.konkretisiere(instanz("F", {0, 0}, 0)), muster);
    // The fixed 1 contradicts 2. The following lines fail because an index is lacking and because
    // the Usb numbers 2 and 3 differ.
    EXPECT_FALSE(muster.konkretisiere(instanz("F", {2, 4}, 3)));
    EXPECT_FALSE(muster.konkretisiere(instanz("F", {1}, 3)));
    EXPECT_FALSE(instanz("F", {1}, 2).konkretisiere(instanz("F", {1}, 3)));
}

TEST(RtInternalIdentifier, PatternCoversInstancesOfItsNameAndDepth) {
    const RtInternalIdentifier muster = instanz("F", {1, 0}, 0);
    EXPECT_TRUE(muster.passtZu(instanz("F", {1, 3}, 5)));
    // The wildcard counts only on the side of the pattern: an instance with 0 where the pattern
    // has 1 is not covered.
    for (const auto& id :
         {instanz("F", {2, 3}, 5), instanz("F", {1, 3, 1}, 5), instanz("G", {1, 3}, 5), instanz("F", {0, 3}, 5)}) {
        EXPECT_FALSE(muster.passtZu(id)) << beschreibe(id);
    }
    EXPECT_FALSE(instanz("F", {0}, 1).passtZu(instanz("F", {1}, 2)));
}

TEST(RtInternalIdentifier, OneCoversAWildcardWhereOnlyOneInstanceExists) {
    const RtInternalIdentifier muster = instanz("Betrag", {1, 1, 1});
    // With the metadata at hand, 1 covers 0 on levels that allow a single instance. The middle
    // level is the row of Posten, which can repeat, so a 0 there means more than row 1.
    EXPECT_TRUE(muster.passtZu(instanz("Betrag", {0, 1, 0}), *musterValidierung()));
    EXPECT_FALSE(muster.passtZu(instanz("Betrag", {1, 0, 1}), *musterValidierung()));
    // /Kopf/Adresse takes no index, so the second index of Ort is its own row.
    EXPECT_TRUE(instanz("Ort", {1, 1}).passtZu(instanz("Ort", {0, 0}), *musterValidierung()));
}

TEST(RtInternalIdentifier, EnclosingGroupKeepsAtLeastOneIndex) {
    // One index is dropped with the last path step, but the last remaining index stays: "/A/B"
    // with {2} leads to "/A" with {2}. A path of one step has no enclosing group.
    EXPECT_EQ(instanz("F", {2, 3, 4}, 5).getUebergeordnet("/A/B/F"), instanz("/A/B", {2, 3}, 5));
    EXPECT_EQ(instanz("/A/B", {2}).getUebergeordnet("/A/B"), instanz("/A", {2}));
    EXPECT_FALSE(instanz("/A", {2}).getUebergeordnet("/A"));
}

TEST(Pfade, CutAtSteps) {
    // The number is that of the last step kept, counted from 0; one past the end gives the whole
    // path.
    EXPECT_EQ(getPfadPraefix("/A/Bb/C", 0), "/A");
    EXPECT_EQ(getPfadPraefix("/A/Bb/C", 1), "/A/Bb");
    EXPECT_EQ(getPfadPraefix("/A/Bb/C", 2), "/A/Bb/C");
    EXPECT_EQ(getPfadPraefix("/A/Bb/C", 9), "/A/Bb/C");
    EXPECT_EQ(getUebergeordnetenPfad("Name"), "Name");
    EXPECT_EQ(getErsterPfadSchritt("/Aa/B"), "Aa");
    EXPECT_EQ(getErsterPfadSchritt("/Aa"), "Aa");
}

TEST(IndexVektor, SubRangesClipOrPad) {
    const Indizes werte{5, 6, 7};
    EXPECT_EQ(subVector(werte, 1, 10), (Indizes{6, 7}));
    EXPECT_EQ(subVector(werte, 0, -1), Indizes{});
    // The end is exclusive and may lie beyond the vector: positions 1 to 4 give 6, 7 and two
    // zeros. Starting exactly at the end gives an empty result without padding, and starting
    // behind it throws.
    EXPECT_EQ(copySubRange(werte, 1, 5), (Indizes{6, 7, 0, 0}));
    EXPECT_EQ(copySubRange(werte, 3, 5), Indizes{});
    EXPECT_THROW(copySubRange(werte, 4, 5), std::invalid_argument);
    EXPECT_THROW(copySubRange(werte, 2, 1), std::invalid_argument);
}

TEST(IndexVektor, ComparesTailsAndParsesLists) {
    EXPECT_TRUE(gleichAb({1, 2, 3}, {9, 2, 3}, 1));
    EXPECT_FALSE(gleichAb({1, 2, 3}, {9, 2, 3}, 0));
    // A start at the end leaves nothing to compare and counts as unequal, as do vectors of
    // different lengths.
    EXPECT_FALSE(gleichAb({1, 2}, {1, 2}, 2));
    EXPECT_FALSE(gleichAb({1, 2}, {1, 2, 3}, 0));
    EXPECT_EQ(parseIntListe("-2,1,30"), (Indizes{-2, 1, 30}));
    EXPECT_THROW(parseIntListe("1,,2"), boost::bad_lexical_cast);
}

TEST(InstanzMenge, GivesItsIdentifiersBackInTheirOrder) {
    const auto erwartet = aufsteigend();
    InstanzMenge menge;
    // Inserting in reverse makes the insertion numbers run against the order, so the sorted result
    // cannot come about by accident.
    std::for_each(erwartet.rbegin(), erwartet.rend(), [&](const auto& id) { EXPECT_TRUE(menge.insert(id).neu); });

    std::vector<RtInternalIdentifier> sortiert;
    for (const std::size_t nummer : menge.sortierteNummern()) sortiert.push_back(menge[nummer]);
    EXPECT_EQ(sortiert, erwartet);
}

TEST(InstanzMenge, KeepsItsNumbersWhileItGrows) {
    // Remainder and quotient by 7 make each n distinct: 15 becomes "B" with {1, 2}.
    const auto id = [](int n) { return instanz(n % 2 == 0 ? "A" : "B", {n % 7, n / 7}); };
    InstanzMenge menge;
    // Numbers are given out from 0 in order of insertion and must stay the same through all later
    // growth, since callers use them to index the set.
    for (int n = 0; n < 5000; ++n) ASSERT_EQ(menge.insert(id(n)).nummer, n);
    for (int n = 0; n < 5000; ++n) {
        ASSERT_EQ(menge.find(id(n)), n);
        ASSERT_FALSE(menge.insert(id(n)).neu);
    }
    // {0, 0} belongs to n = 0, which is even and was stored under "A"; the same indices under "B"
    // must not be found.
    EXPECT_FALSE(menge.contains(instanz("B", {0, 0})));
    EXPECT_FALSE(menge.contains(instanz("A", {0})));
}

}  // namespace
}  // namespace olvernrules_48_0::test
